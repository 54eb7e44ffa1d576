/*
 * Keeps two copies of the menu state in step: the records in ctx.app.menus and what the window
 * shows. The single-item setters all go through Update, which changes the record and then hands it
 * to the window, and the group operations are built on those setters. ResetMenus instead replaces
 * all the records at once and sends them out one by one. The enabling rules are plain functions of
 * the game and the preferences, asked again when the Edit or View menu opens.
 */
#include "shell/MenuRules.h"

#include "game/GameContext.h"
#include "game/Refusals.h"

namespace quorvane {

namespace {
MenuItemState& StateOf(GameContext& ctx, MenuItem item) {
    return ctx.app.menus[IndexOf(item)];
}

// The change edits the stored record in place, so the fields it leaves alone keep their values and
// the window gets a complete state: hiding an item does not lose its caption.
template <typename Change> void Update(GameContext& ctx, MenuItem item, Change change) {
    MenuItemState& state = StateOf(ctx, item);
    change(state);
    ctx.app.Menus().ApplyItemState(item, state);
}
} // namespace

bool UndoEnabled(const GameState& state) {
    return state.PlayerHand.SelectedCount > 0 || state.ActedThisTurn;
}

bool RulesPanelHasContent(const Rules& r) {
    return r.AceMustBeLow || r.Deal7Cards || r.BestOf7Rounds || r.ScoreBase5 || r.DiscardToGoOut
        || r.MeldLastDiscard || r.BornToMeld || r.Persian
        || r.RestrictMelds != MeldRestriction::None || r.TwoClubs || r.QueenSpades || r.FourOfAKind
        || r.GoingOut;
}

bool RulesBonusesEnabled(const Preferences& prefs) {
    // Both conditions must hold: with only TwoClubs on the item is enabled, but NoRulesPanel
    // switches it off again.
    return RulesPanelHasContent(prefs.rules) && !prefs.NoRulesPanel;
}

void SetItemEnabled(GameContext& ctx, MenuItem item, bool enabled) {
    Update(ctx, item, [enabled](MenuItemState& s) { s.enabled = enabled; });
}

void SetItemVisible(GameContext& ctx, MenuItem item, bool visible) {
    Update(ctx, item, [visible](MenuItemState& s) { s.visible = visible; });
}

void SetItemChecked(GameContext& ctx, MenuItem item, bool checked) {
    Update(ctx, item, [checked](MenuItemState& s) { s.checked = checked; });
}

void SetItemCaption(GameContext& ctx, MenuItem item, const std::string& caption) {
    Update(ctx, item, [&caption](MenuItemState& s) { s.caption = caption; });
}

void ResetMenus(GameContext& ctx) {
    ctx.app.menus = InitialMenuStates();
    // The cast relies on record i belonging to the item whose enum value is i.
    for (std::size_t i = 0; i < MenuItemCount; ++i)
        ctx.app.Menus().ApplyItemState(static_cast<MenuItem>(i), ctx.app.menus[i]);
}

void EnableRoundCommands(GameContext& ctx, bool enabled) {
    for (MenuItem item : RoundCommands())
        SetItemEnabled(ctx, item, enabled);
}

void EnableTopMenus(GameContext& ctx, bool enabled) {
    for (MenuItem menu : TopMenus())
        SetItemEnabled(ctx, menu, enabled);
}

void SetSwapCardsEnabled(GameContext& ctx, bool enabled) {
    SetItemEnabled(ctx, MenuItem::menuSwitch, enabled);
}

void SetMusicPlaying(GameContext& ctx, bool playing) {
    SetItemEnabled(ctx, MenuItem::menuMusicNowPlaying, playing);
    SetItemVisible(ctx, MenuItem::menuPopPlaying, playing);
}

void ShowDiscardItem(GameContext& ctx, CardCode card) {
    // With 0 there is no card to name, so the old caption stays on the hidden item until the next
    // card replaces it.
    if (card != 0)
        SetItemCaption(ctx, MenuItem::menuDiscard, "Discard " + CardName(card));
    SetItemVisible(ctx, MenuItem::menuDiscard, card != 0);
    SetItemVisible(ctx, MenuItem::discdummy, card != 0);
}

void MenuOpened(GameContext& ctx, MenuItem menu) {
    // CommandsBlocked is worked out afresh whenever a command asks for it, so there is no stored
    // value to bring up to date here; only the items that follow the table are.
    if (menu == MenuItem::menuEdit)
        SetItemEnabled(ctx, MenuItem::menuPlayerUndo, UndoEnabled(ctx.state));
    else if (menu == MenuItem::menuView)
        SetItemEnabled(ctx, MenuItem::menuRulesBonuses, RulesBonusesEnabled(ctx.prefs));
}

void PopupOpened(GameContext& ctx) {
    if (!ctx.flow.Busy)
        ShowRefusal(ctx, RefusalCode::None);
}

bool PopupDiscardAccepted(const GameContext& ctx) {
    return !ctx.flow.Busy;
}

} // namespace quorvane
