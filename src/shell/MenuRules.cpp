/*
 * Changes menu items in the shell's state and in the window together, and decides which of them
 * the game's state allows. The setters go through Update, which edits the stored item state and
 * hands it to the window; the group operations are loops over those setters. MenuOpened works out
 * the Undo and rules panel items only when their menu opens, so play need not refresh them.
 */
#include "shell/MenuRules.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Refusals.h"
#include "shell/AppState.h"

namespace quorvane {

namespace {
// Changes one field and passes on the whole state, so the item's other fields keep their values.
// Writing to the window directly would leave app.menus behind, and the next change would bring the
// old value back.
template <typename Change> void Update(AppState& app, MenuItem item, Change change) {
    MenuItemState& state = app.menus[IndexOf(item)];
    change(state);
    app.Menus().ApplyItemState(item, state);
}
} // namespace

bool UndoEnabled(const GameState& state) {
    return state.PlayerHand.SelectedCount > 0 || state.ActedThisTurn;
}

// An option missing from this list would not, when it is the only one on, enable the panel's menu
// item.
bool RulesPanelHasContent(const Rules& r) {
    return r.AceMustBeLow || r.Deal7Cards || r.BestOf7Rounds || r.ScoreBase5 || r.DiscardToGoOut
        || r.MeldLastDiscard || r.BornToMeld || r.Persian
        || r.RestrictMelds != MeldRestriction::None || r.TwoClubs || r.QueenSpades || r.FourOfAKind
        || r.GoingOut;
}

// NoRulesPanel wins: with it set the item stays disabled whatever rules are on.
bool RulesBonusesEnabled(const Preferences& prefs) {
    return RulesPanelHasContent(prefs.rules) && !prefs.NoRulesPanel;
}

void SetItemEnabled(AppState& app, MenuItem item, bool enabled) {
    Update(app, item, [enabled](MenuItemState& s) { s.enabled = enabled; });
}

void SetItemVisible(AppState& app, MenuItem item, bool visible) {
    Update(app, item, [visible](MenuItemState& s) { s.visible = visible; });
}

void SetItemChecked(AppState& app, MenuItem item, bool checked) {
    Update(app, item, [checked](MenuItemState& s) { s.checked = checked; });
}

void SetItemCaption(AppState& app, MenuItem item, const std::string& caption) {
    Update(app, item, [&caption](MenuItemState& s) { s.caption = caption; });
}

void ResetMenus(AppState& app) {
    app.menus = InitialMenuStates();
    // The cast relies on the items being numbered from 0 without gaps, in the order of app.menus.
    for (std::size_t i = 0; i < MenuItemCount; ++i)
        app.Menus().ApplyItemState(static_cast<MenuItem>(i), app.menus[i]);
}

void EnableRoundCommands(AppState& app, bool enabled) {
    for (MenuItem item : RoundCommands())
        SetItemEnabled(app, item, enabled);
}

void EnableTopMenus(AppState& app, bool enabled) {
    for (MenuItem menu : TopMenus())
        SetItemEnabled(app, menu, enabled);
}

void SetSwapCardsEnabled(AppState& app, bool enabled) {
    SetItemEnabled(app, MenuItem::menuSwitch, enabled);
}

void SetMusicPlaying(AppState& app, bool playing) {
    SetItemEnabled(app, MenuItem::menuMusicNowPlaying, playing);
    SetItemVisible(app, MenuItem::menuPopPlaying, playing);
}

void ShowDiscardItem(AppState& app, CardCode card) {
    // The caption is set before the item is shown, so the previous card's name does not appear.
    // For 0 the old caption stays on the hidden item.
    if (card != 0)
        SetItemCaption(
            app, MenuItem::menuDiscard, Compose(QV_TR("Menus", "Discard %1"), { CardName(card) }));
    SetItemVisible(app, MenuItem::menuDiscard, card != 0);
    SetItemVisible(app, MenuItem::discdummy, card != 0);
}

void MenuOpened(const GameContext& ctx, AppState& app, MenuItem menu) {
    // CommandsBlocked is worked out afresh whenever a command asks for it, so there is no stored
    // value to bring up to date here; only the items that follow the table are.
    if (menu == MenuItem::menuEdit)
        SetItemEnabled(app, MenuItem::menuPlayerUndo, UndoEnabled(ctx.state));
    else if (menu == MenuItem::menuView)
        SetItemEnabled(app, MenuItem::menuRulesBonuses, RulesBonusesEnabled(ctx.prefs));
}

void PopupOpened(GameContext& ctx) {
    if (!ctx.flow.Busy)
        ShowRefusal(ctx, RefusalCode::None);
}

bool PopupDiscardAccepted(const GameContext& ctx) {
    return !ctx.flow.Busy;
}

} // namespace quorvane
