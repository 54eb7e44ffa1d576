/*
 * Turns table keys into focus moves or into the same presses the mouse makes. Key splits them:
 * moving keys go through MoveFocus and SetFocus, while acting keys go to Press, which tries the
 * Start button, then the sort icon, then the place in focus. The stored focus can fall behind the
 * game, so it is passed through KeepFocus against the current state whenever it is read or set.
 * The context, profile, app and interaction are held by reference and must outlive this object.
 */
#include "shell/TableKeys.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "shell/Commands.h"
#include "shell/StatusBarCommands.h"
#include "table/StatusBarLayout.h"
#include "table/TableInteraction.h"

namespace quorvane {

TableKeys::TableKeys(
    GameContext& ctx, PlayerProfile& profile, AppState& app, TableInteraction& interaction)
    : ctx_(ctx)
    , profile_(profile)
    , app_(app)
    , interaction_(interaction) { }

// Works out the adjusted focus without storing it, so focus_ itself may stay out of date until the
// next SetFocus.
TableFocus TableKeys::Focus() const {
    return KeepFocus(ctx_.state, focus_);
}

void TableKeys::SetFocus(const TableFocus& focus) {
    // The old focus must be read before focus_ is overwritten. Listeners are told only if the two
    // differ, so a move that ends where it began passes silently.
    const TableFocus before = Focus();
    focus_ = KeepFocus(ctx_.state, focus);
    if (focusMoved && !(focus_ == before))
        focusMoved(focus_);
}

void TableKeys::Key(TableKey key) {
    const TableFocus focus = Focus();
    switch (key) {
    case TableKey::Next:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Next));
        return;
    case TableKey::Previous:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Previous));
        return;
    case TableKey::Left:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Left));
        return;
    case TableKey::Right:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Right));
        return;
    case TableKey::Up:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Up));
        return;
    case TableKey::Down:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Down));
        return;
    case TableKey::Home:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::First));
        return;
    case TableKey::End:
        SetFocus(MoveFocus(ctx_.state, focus, FocusMove::Last));
        return;
    // Enter, Space, Discard, the two card-moving keys and Sort come through here to Press.
    default:
        break;
    }
    // The focus stays on its card through what the press does (a sort, a take, a discard).
    focus_ = focus;
    Press(key, focus);
    SetFocus(focus_);
}

// The order of the checks matters. Start and Sort are handled before the table's busy check
// because PressStatusBar applies its own rules to them.
void TableKeys::Press(TableKey key, const TableFocus& focus) {
    const bool enter = key == TableKey::Enter || key == TableKey::Space;
    if (enter && ctx_.flow.WaitingForStart) {
        // The Start button of the status bar.
        const StatusPress press = PressStatusBar(ctx_, StatusStartButton, false);
        if (press.held == StatusStartButton) {
            ClearRefusalOnClick(ctx_, false);
            StartButtonPressed(ctx_, app_);
        }
        // While a start is awaited, Enter and Space end here even if the Start button did not take
        // hold, so they cannot fall through to the card in focus.
        return;
    }
    if (key == TableKey::Sort) {
        // The sort icon's left click: the other sort order, the hand sorted by it.
        const StatusPress press = PressStatusBar(ctx_, SortIcon, false);
        // With the sort locked the press is ignored, held stays 0 and nothing runs. RunStatusIcon
        // only reports that the hand needs drawing, so the redraw is done here, and only when a
        // round is on.
        if (press.held == SortIcon
            && RunStatusIcon(ctx_, profile_, app_, SortIcon, false).playerHand)
            ctx_.ports.view.RedrawHand(SideCode::Player);
        return;
    }
    // While the table is held every key that acts is refused as a press on the area is.
    const TableArea area = focus.place == FocusPlace::Stock ? TableArea::DeckBox
        : focus.place == FocusPlace::Discards               ? TableArea::DiscardArea
        : focus.place == FocusPlace::Melds                  ? TableArea::MeldArea
                                                            : TableArea::PlayerArea;
    // Both the hand and the bare table are asked about as the player's area. This check must come
    // before the switch, so that a refused key neither acts nor rings the bell there.
    if (interaction_.RefusedWhileBusy(area))
        return;
    switch (focus.place) {
    case FocusPlace::Stock:
        // Only Enter and Space act on the stock. Discard and the card-moving keys ring the bell,
        // as does a press while the deck box is disabled.
        if (enter && Enabled(TableArea::DeckBox))
            interaction_.ClickStock();
        else
            Bell(ctx_);
        return;
    case FocusPlace::Discards:
        if (enter && Enabled(TableArea::DiscardArea))
            interaction_.ClickDiscard(focus.index);
        else
            Bell(ctx_);
        return;
    case FocusPlace::Hand: {
        if (!Enabled(TableArea::PlayerArea)) {
            Bell(ctx_);
            return;
        }
        const Hand& hand = ctx_.state.PlayerHand;
        if (enter) {
            interaction_.ClickHandCard(focus.index);
        } else if (key == TableKey::Discard) {
            interaction_.DiscardHandCard(focus.index);
        } else if (key == TableKey::MoveLeft || key == TableKey::MoveRight) {
            const int direction = key == TableKey::MoveLeft ? -1 : 1;
            int target = focus.index + direction;
            // Empty slots are stepped over. With 11 slots, a card in slot 4, slot 5 empty and a
            // card in 6, moving right tries 5, then stops at 6. The range is tested first, so
            // HasCard is never asked about a slot outside 1 to SlotCount.
            while (target >= 1 && target <= hand.SlotCount && !hand.HasCard(target))
                target += direction;
            // Running off either end means there is no card to move past, and the key does
            // nothing: from slot 1, moving left gives target 0.
            if (target >= 1 && target <= hand.SlotCount)
                interaction_.MoveHandCard(focus.index, target);
        }
        return;
    }
    case FocusPlace::Melds:
        if (enter && Enabled(TableArea::MeldArea))
            interaction_.ClickMeld(focus.index);
        else
            Bell(ctx_);
        return;
    case FocusPlace::Table:
        // A click on the table lays a new meld; the table takes clicks only with cards selected.
        if (key == TableKey::Enter && Enabled(TableArea::Table))
            interaction_.ClickTable();
        else
            Bell(ctx_);
        return;
    }
}

} // namespace quorvane
