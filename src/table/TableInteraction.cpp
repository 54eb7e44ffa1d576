/*
 * Turns mouse gestures and keyboard commands on the table into game actions. Press notes the area,
 * the position and, in source_, what was taken hold of; Move makes a drag of it once the pointer
 * has gone far enough; Release ends the gesture in Drop, Click or RightClick and clears it with
 * Reset. The keyboard's methods skip the gesture and call the same game actions. Moves and
 * releases that arrive while a move is still being processed are parked and worked off in Move's
 * loop.
 */
#include "table/TableInteraction.h"

#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "game/Messages.h"
#include "game/Refusals.h"
#include "game/SoundEvents.h"
#include "game/TurnActions.h"
#include "table/HandLayout.h"
#include "table/MeldLayout.h"
#include "table/TableDisplay.h"
#include "table/TableLayout.h"

#include <cstdlib>

namespace quorvane {

namespace {
constexpr int DragThreshold = 3; // pixels either way before a press becomes a drag
constexpr int ClickTolerance = 1; // a release this close to the press on the pile is a click

bool Is(const TablePoint& at, TableArea area) {
    return at.area && *at.area == area;
}

// Only these areas answer with a refusal while the game is busy; RefusedWhileBusy lets the others
// pass.
bool TakesPresses(TableArea area) {
    return area == TableArea::DeckBox || area == TableArea::DiscardArea
        || area == TableArea::PlayerArea || area == TableArea::MeldArea;
}
} // namespace

TableInteraction::TableInteraction(GameContext& ctx, const TableDisplay& display)
    : ctx_(ctx)
    , display_(display) { }

// The quorvane:: prefix is needed, as the plain name would find this member, which hides the free
// function. The same holds for DiscardAt and MeldAt below.
int TableInteraction::HandSlotAt(int x, int y, bool forDrop) const {
    return quorvane::HandSlotAt(x, y, forDrop ? HitMode::Drop : HitMode::Card, display_.playerHand,
        ctx_.state.PlayerHand, ctx_.prefs.StaggerHand, display_.cardWidth);
}

// Measured over all slots of the hand at the current step. A hand card dropped beyond this edge is
// set aside, if none is yet.
bool TableInteraction::RightOfHand(int x) const {
    const HandLayout& layout = display_.playerHand;
    const int slots = ctx_.state.PlayerHand.SlotCount;
    return x > layout.offset + RowWidth(slots, layout.fit.step, display_.cardWidth - 1);
}

int TableInteraction::DiscardAt(int x) const {
    return quorvane::DiscardAt(x, ctx_.state.DiscardCount, display_.discardStep);
}

int TableInteraction::MeldAt(int x, int y) const {
    return quorvane::MeldAt(x, y, ctx_.state.Melds, display_.melds, display_.cardWidth);
}

CardCode TableInteraction::MeldCardAt(int x, int y) const {
    const MeldTable& melds = ctx_.state.Melds;
    if (melds.MeldCount == 0
        || x > MeldAreaWidth(display_.melds, melds.MeldCount, display_.cardWidth))
        return 0;
    const int m = MeldAt(x, y);
    if (m <= 0)
        return 0;
    const Meld& meld = melds[m];
    // Keeps the division below from dividing by zero while no row step is set.
    const int step = display_.melds.rowStep > 0 ? display_.melds.rowStep : 1;
    // Each card shows a strip one step high and the last one its whole face, so anything further
    // down counts as the last card. With a step of 18 and 3 cards, y = 20 gives 1 + 1 = 2, and y =
    // 200 gives 12, cut to 3. A y above the area counts as the first row.
    const int k = std::min(meld.Count, 1 + std::max(0, y) / step);
    return k >= 1 ? meld[k] : 0;
}

// Forgets what is held, but not the pressed area or the flags that skip a release. The keyboard's
// methods call it first, so a card held by the mouse is let go before they act.
void TableInteraction::Reset() {
    source_ = Source::None;
    liftedSlot_ = 0;
    pressedDiscard_ = 0;
    dragActive_ = false;
}

// pointer_ changes only when the view is told, so it holds the last code sent. While the auto
// player runs, neither changes.
void TableInteraction::SetPointer(PointerCode code) {
    if (code == pointer_ || ctx_.autoPlay.AutoPlayerRunning)
        return;
    pointer_ = code;
    ctx_.ports.view.SetPointer(static_cast<int>(code));
}

void TableInteraction::Press(const TablePoint& at, MouseButton button, bool alt) {
    Reset();
    ignoreRelease_ = false;
    // Every press starts a gesture of its own: a release never matches an earlier press. A
    // press on a disabled area is the window's, as it is beside every area.
    pressArea_ = at.enabled ? at.area : std::nullopt;
    if (!at.area)
        return;
    const TableArea area = *at.area;
    pressX_ = at.x;
    pressY_ = at.y;
    GameState& s = ctx_.state;

    // Asked before the enabled test, so a press on a disabled area is still answered while the
    // game is busy. The release belonging to it must then do nothing.
    if (RefusedWhileBusy(area)) {
        ignoreRelease_ = true;
        return;
    }
    if (!at.enabled)
        return;

    // Stands before the button test below, which would turn the right button away.
    if (area == TableArea::MeldArea && (button == MouseButton::Right || alt)) {
        ShowMeldTip(at);
        return;
    }
    // With ConfirmDiscard on, another button may still note the hand card under it, but only the
    // left one sets source_, so only the left one can drag.
    if (button != MouseButton::Left
        && !(area == TableArea::PlayerArea && ctx_.prefs.ConfirmDiscard))
        return;

    switch (area) {
    case TableArea::DeckBox:
        // An empty stock leaves nothing to drag, yet its release still counts: Click passes it on
        // to TakeStock. When PressStock says no, the release is skipped instead, so one press does
        // not get two answers.
        if (PressStock())
            source_ = s.StockEmpty() ? Source::None : Source::Stock;
        else
            ignoreRelease_ = true;
        break;
    case TableArea::DiscardArea:
        pressedDiscard_ = DiscardAt(at.x);
        if (pressedDiscard_ > 0)
            source_ = Source::Discards;
        break;
    case TableArea::PlayerArea:
        liftedSlot_ = HandSlotAt(at.x, at.y, false);
        if (liftedSlot_ > 0 && button == MouseButton::Left)
            source_ = Source::Hand;
        break;
    default:
        break;
    }
}

// True means the press was refused and already answered, by a message in the opponent's turn and
// by the bell otherwise; the caller only has to stop.
bool TableInteraction::RefusedWhileBusy(TableArea area) {
    if (!(ctx_.flow.Busy || ctx_.autoPlay.AutoPlayerRunning) || !TakesPresses(area))
        return false;
    if (ctx_.state.Phase == TurnPhase::OpponentTurn)
        ShowRefusal(ctx_, RefusalCode::WaitForYourTurn);
    else
        Bell(ctx_);
    return true;
}

// True only in a running round while the user has still to take a card. Whether the stock holds
// cards is not asked here.
bool TableInteraction::PressStock() {
    const GameState& s = ctx_.state;
    if (ctx_.flow.WaitingForStart)
        return false;
    if (s.NoRound) {
        if (s.WhoseTurn == SideCode::Opponent) {
            ShowRefusal(ctx_, RefusalCode::WaitForYourTurn);
            if (ctx_.prefs.AutoMouse)
                ctx_.ports.view.PointerToNextAction();
        }
        return false;
    }
    if (s.Phase != TurnPhase::TakeCard) {
        ShowRefusal(ctx_, RefusalCode::DiscardToEndTurn);
        return false;
    }
    return true;
}

// ---- the keyboard's presses ---------------------------------------------------------------------

void TableInteraction::ClickStock() {
    Reset();
    // The busy test comes first and ends the check, so at most one of the two refusals is given.
    if (RefusedWhileBusy(TableArea::DeckBox) || !PressStock())
        return;
    TakeStock(ctx_);
}

void TableInteraction::ClickDiscard(int position) {
    Reset();
    if (RefusedWhileBusy(TableArea::DiscardArea))
        return;
    if (position >= 1 && position <= ctx_.state.DiscardCount)
        PickUpDiscards(ctx_, position);
}

void TableInteraction::ClickHandCard(int slot) {
    Reset();
    if (RefusedWhileBusy(TableArea::PlayerArea))
        return;
    if (ctx_.state.PlayerHand.HasCard(slot))
        ToggleSelect(ctx_, slot);
}

void TableInteraction::ClickMeld(int meld) {
    Reset();
    if (RefusedWhileBusy(TableArea::MeldArea))
        return;
    // A number that fits no meld asks for a new one, as a click beside the melds does.
    MeldCards(ctx_, meld > 0 && meld <= ctx_.state.Melds.MeldCount ? meld : NewMeld);
}

void TableInteraction::ClickTable() {
    Reset();
    MeldCards(ctx_, MeldOnTable);
}

void TableInteraction::DiscardHandCard(int slot) {
    Reset();
    if (RefusedWhileBusy(TableArea::PlayerArea))
        return;
    // Goes the way of a right click, so with ConfirmDiscard on, the menu opens in the discard
    // phase instead of the card being discarded at once.
    if (ctx_.state.PlayerHand.HasCard(slot))
        HandRightClick(slot, false);
}

// Sorting the hand by keyboard asks for no particular phase; only a busy game, an empty slot or a
// target outside the hand stops it.
void TableInteraction::MoveHandCard(int slot, int target) {
    Reset();
    if (RefusedWhileBusy(TableArea::PlayerArea))
        return;
    GameState& s = ctx_.state;
    if (!s.PlayerHand.HasCard(slot) || target < 1 || target > s.PlayerHand.SlotCount
        || target == slot)
        return;
    s.MoveWithinPlayerHand(slot, target);
    ctx_.ports.view.RedrawHand(SideCode::Player);
}

void TableInteraction::Move(const TablePoint& at, bool leftHeld, bool rightHeld, bool alt) {
    // The calls made while a move is processed can lead back in here. Parking the newer event
    // keeps two moves from running inside each other.
    if (inMove_) {
        // Only the newest position counts; a release that arrives meanwhile waits for it.
        pendingMove_ = PendingMove { at, leftHeld, rightHeld, alt };
        return;
    }
    inMove_ = true;
    ProcessMove(at, leftHeld, rightHeld, alt);
    while (pendingMove_ || pendingRelease_) {
        if (pendingMove_) {
            // Copied and cleared before the call, because a further move may be parked while this
            // one runs and would be lost if the clearing came after.
            const PendingMove move = *pendingMove_;
            pendingMove_.reset();
            ProcessMove(move.at, move.leftHeld, move.rightHeld, move.alt);
        } else {
            // Reached only when no move is waiting, so a release is handled after the last known
            // position. inMove_ is still set, and what arrives during the drop is parked for the
            // next turn of the loop.
            const PendingRelease release = *pendingRelease_;
            pendingRelease_.reset();
            ProcessRelease(release.at, release.button, release.alt);
        }
    }
    inMove_ = false;
}

void TableInteraction::ProcessMove(const TablePoint& at, bool leftHeld, bool rightHeld, bool alt) {
    if (ignoreRelease_)
        return;
    if (pressArea_ == TableArea::MeldArea && (rightHeld || (alt && leftHeld))
        && Is(at, TableArea::MeldArea)) {
        ShowMeldTip(at);
        return;
    }
    if (!leftHeld || source_ == Source::None)
        return;
    if (!dragActive_) {
        // The distance counts only inside the pressed area; leaving it starts the drag at once.
        // Pressed at x = 50, x = 53 is still a press and x = 54 a drag.
        const bool local = at.area && at.area == pressArea_;
        const int dx = std::abs(at.x - pressX_);
        const int dy = std::abs(at.y - pressY_);
        if (local && dx <= DragThreshold && dy <= DragThreshold)
            return;
        StartDrag(at);
    }
    if (!ctx_.prefs.NoCardDrag)
        ctx_.ports.view.DragFloat(at.windowX, at.windowY);
    SetPointer(DragPointer(at));
}

void TableInteraction::StartDrag(const TablePoint&) {
    // Set before the preference is looked at: without a floating card the gesture is still a drag,
    // changes the pointer and ends in Drop.
    dragActive_ = true;
    if (ctx_.prefs.NoCardDrag)
        return;
    TableView& view = ctx_.ports.view;
    switch (source_) {
    case Source::Stock:
        view.FloatFromStock(false);
        break;
    case Source::Discards:
        view.FloatFromDiscards(pressedDiscard_);
        break;
    case Source::Hand:
        view.FloatFromHand(liftedSlot_);
        break;
    default:
        break;
    }
}

PointerCode TableInteraction::DragPointer(const TablePoint& at) const {
    switch (source_) {
    case Source::Stock:
        if (Is(at, TableArea::DeckBox))
            return PointerCode::Normal;
        if (Is(at, TableArea::PlayerArea) || Is(at, TableArea::DiscardArea)
            || Is(at, TableArea::MeldArea))
            return PointerCode::Drop;
        return PointerCode::NoDrop;
    case Source::Discards:
        if (Is(at, TableArea::DiscardArea))
            return PointerCode::Drag;
        if (Is(at, TableArea::PlayerArea)
            || (Is(at, TableArea::MeldArea) && MeldAt(at.x, at.y) > 0))
            return PointerCode::Drop;
        return PointerCode::NoDrop;
    case Source::Hand:
        if (Is(at, TableArea::PlayerArea)) {
            // Asked before the slots, in the same order as DropHandCard, so the pointer shows what
            // a drop here would do.
            if (!ctx_.state.PlayerHand.HasSetAside() && RightOfHand(at.x))
                return PointerCode::SetAside;
            const int slot = HandSlotAt(at.x, at.y, true);
            return slot == liftedSlot_ ? PointerCode::Normal : PointerCode::Shift;
        }
        if (Is(at, TableArea::Table) && ctx_.state.Phase == TurnPhase::MeldOrDiscard)
            return PointerCode::Drop;
        return PointerCode::NoDrop;
    default:
        return PointerCode::Normal;
    }
}

void TableInteraction::Release(const TablePoint& at, MouseButton button, bool alt) {
    if (inMove_) {
        pendingRelease_ = PendingRelease { at, button, alt };
        return;
    }
    ProcessRelease(at, button, alt);
}

void TableInteraction::ProcessRelease(const TablePoint& at, MouseButton button, bool alt) {
    HideTip();
    const bool skip = ignoreRelease_ || ignoreNextRelease_;
    // Cleared by each release that gets this far, so a double click costs exactly one release.
    ignoreNextRelease_ = false;
    if (skip) {
        ignoreRelease_ = false;
        Reset();
        return;
    }
    if (!pressArea_) {
        // The window's press: its right button opens the pop-up menu, its left does nothing.
        if (button == MouseButton::Right)
            OpenPopup(0);
        Reset();
        return;
    }
    // Reset has to wait until the end, since Drop and Click still read source_, liftedSlot_ and
    // pressedDiscard_.
    if (dragActive_ && button == MouseButton::Left) {
        SetPointer(PointerCode::Normal);
        Drop(at);
    } else if (button == MouseButton::Right) {
        RightClick(at);
    } else {
        Click(at, alt);
    }
    Reset();
}

// A flag apart from ignoreRelease_, because Press clears that one and would lose the mark.
void TableInteraction::DoubleClick() {
    ignoreNextRelease_ = true;
}

void TableInteraction::Drop(const TablePoint& at) {
    switch (source_) {
    case Source::Stock:
        DropStock(at);
        break;
    case Source::Discards:
        DropDiscards(at);
        break;
    case Source::Hand:
        DropHandCard(at);
        break;
    default:
        break;
    }
}

void TableInteraction::DropStock(const TablePoint& at) {
    TableView& view = ctx_.ports.view;
    view.EndFloat();
    // PressStock lets a drag begin only in the TakeCard phase, so this is a phase that changed
    // during the drag. The drop position then no longer matters.
    if (ctx_.state.Phase != TurnPhase::TakeCard) {
        TakeStock(ctx_);
        return;
    }
    if (Is(at, TableArea::PlayerArea)) {
        TakeStock(ctx_, HandSlotAt(at.x, at.y, true));
    } else if (Is(at, TableArea::DiscardArea)) {
        StockToDiscard(ctx_);
    } else if (Is(at, TableArea::MeldArea) && MeldAt(at.x, at.y) > 0) {
        StockToMeld(ctx_, MeldAt(at.x, at.y));
    } else {
        // Also reached on the stock itself and on the mat with no meld under the point: the card
        // is taken all the same, without a slot chosen for it.
        view.DrawDeck();
        TakeStock(ctx_);
    }
}

void TableInteraction::SpringBack() {
    ctx_.ports.view.EndFloat();
    ctx_.ports.view.DrawDiscardPile();
}

void TableInteraction::DropDiscards(const TablePoint& at) {
    const TurnPhase phase = ctx_.state.Phase;
    if (Is(at, TableArea::DiscardArea)) {
        SpringBack();
        return;
    }
    if (Is(at, TableArea::PlayerArea)) {
        if (phase == TurnPhase::TakeCard) {
            ctx_.ports.view.EndFloat();
            PickUpDiscards(ctx_, pressedDiscard_, HandSlotAt(at.x, at.y, true));
        } else {
            // The cards go back to the pile before the message is shown.
            SpringBack();
            ShowRefusal(ctx_, RefusalCode::DiscardToEndTurn);
        }
        return;
    }
    if (Is(at, TableArea::MeldArea)) {
        const int m = MeldAt(at.x, at.y);
        // The phase is asked before the meld, so the refusal comes even where no meld lies. In the
        // take phase a drop beside the melds just springs back, as discards can be dragged only
        // onto an existing meld.
        if (phase == TurnPhase::MeldOrDiscard) {
            SpringBack();
            ShowRefusal(ctx_, RefusalCode::DiscardToEndTurn);
        } else if (m <= 0) {
            SpringBack();
        } else {
            ctx_.ports.view.EndFloat();
            DiscardToMeld(ctx_, pressedDiscard_, m);
        }
        return;
    }
    SpringBack();
    if (phase == TurnPhase::MeldOrDiscard)
        ShowRefusal(ctx_, RefusalCode::DiscardToEndTurn);
}

void TableInteraction::DropHandCard(const TablePoint& at) {
    GameState& s = ctx_.state;
    TableView& view = ctx_.ports.view;
    const int slot = liftedSlot_;
    const bool meldPhase = s.Phase == TurnPhase::MeldOrDiscard;
    // MeldCards is told only the target and not the card, so the lifted card has to be among the
    // selected ones. A second toggle would take it out again, hence the test.
    auto selectLifted = [&] {
        if (!s.PlayerHand.IsSelected(slot))
            ToggleSelect(ctx_, slot);
    };
    view.EndFloat();

    if (Is(at, TableArea::PlayerArea)) {
        if (!s.PlayerHand.HasSetAside() && RightOfHand(at.x)) {
            s.MoveWithinPlayerHand(slot, -1);
        } else {
            const int target = HandSlotAt(at.x, at.y, true);
            // Dropped on its own slot or on none, the card keeps its place; the redraw below puts
            // it back on show.
            if (target > 0 && target != slot)
                s.MoveWithinPlayerHand(slot, target);
        }
        view.RedrawHand(SideCode::Player);
        return;
    }
    if (meldPhase && Is(at, TableArea::DiscardArea)) {
        if (s.Melds.HasUnfinished())
            ShowRefusal(ctx_, RefusalCode::UnfinishedMeld);
        else
            Discard(ctx_, slot);
        return;
    }
    if (meldPhase && Is(at, TableArea::MeldArea)) {
        selectLifted();
        const int m = MeldAt(at.x, at.y);
        MeldCards(ctx_, m > 0 ? m : NewMeld);
        return;
    }
    if (meldPhase && Is(at, TableArea::Table)) {
        if (s.Melds.HasUnfinished()) {
            view.RedrawHand(SideCode::Player);
            ShowRefusal(ctx_, RefusalCode::UnfinishedMeld);
            return;
        }
        selectLifted();
        MeldCards(ctx_, MeldOnTable);
        return;
    }
    // Reached in the wrong phase or outside the areas handled above. The hand is drawn again with
    // its card, and a user who has not yet taken one is told to.
    view.RedrawHand(SideCode::Player);
    if (s.Phase == TurnPhase::TakeCard)
        ShowRefusal(ctx_, RefusalCode::TakeCardFirst);
}

void TableInteraction::Click(const TablePoint& at, bool alt) {
    // Letting go over another area than the pressed one cancels the click.
    if (!at.area || at.area != pressArea_)
        return;
    switch (*at.area) {
    case TableArea::DeckBox:
        if (source_ == Source::Stock || ctx_.state.StockEmpty())
            TakeStock(ctx_);
        break;
    case TableArea::DiscardArea:
        if (pressedDiscard_ > 0) {
            // A slip of 2 or 3 pixels is too short for a drag and too long for a click: pressed at
            // x = 100, a release at 101 takes the cards, one at 102 only redraws the pile.
            if (std::abs(at.x - pressX_) <= ClickTolerance
                && std::abs(at.y - pressY_) <= ClickTolerance)
                PickUpDiscards(ctx_, pressedDiscard_);
            else
                SpringBack();
        }
        break;
    case TableArea::PlayerArea:
        if (liftedSlot_ > 0) {
            if (alt)
                HandRightClick(liftedSlot_, true);
            else
                ToggleSelect(ctx_, liftedSlot_);
        }
        break;
    case TableArea::MeldArea: {
        const int m = MeldAt(at.x, at.y);
        MeldCards(ctx_, m > 0 ? m : NewMeld);
        break;
    }
    case TableArea::Table:
        MeldCards(ctx_, MeldOnTable);
        break;
    default:
        break;
    }
}

void TableInteraction::RightClick(const TablePoint& at) {
    if (Is(at, TableArea::PlayerArea)) {
        // The slot under the release counts here, not the one noted by the press.
        const int slot = HandSlotAt(at.x, at.y, false);
        if (slot > 0) {
            HandRightClick(slot, false);
            return;
        }
    }
    if (Is(at, TableArea::MeldArea))
        return; // the right button there names meld cards
    OpenPopup(0);
}

// Without ConfirmDiscard the card is discarded at once, if the phase and the melds allow it. With
// it, a right click in the discard phase opens the menu, while an Alt click discards nothing and
// only remembers the card.
void TableInteraction::HandRightClick(int slot, bool viaAlt) {
    GameState& s = ctx_.state;
    const bool confirm = ctx_.prefs.ConfirmDiscard;
    if (confirm && !viaAlt && s.Phase == TurnPhase::MeldOrDiscard) {
        OpenPopup(s.PlayerHand[slot]);
        return;
    }
    if (s.Phase == TurnPhase::TakeCard) {
        ShowRefusal(ctx_, RefusalCode::NoCardTakenYet);
        return;
    }
    if (s.Melds.HasUnfinished()) {
        ShowRefusal(ctx_, RefusalCode::UnfinishedMeld);
        return;
    }
    if (!confirm) {
        Discard(ctx_, slot);
        return;
    }
    const CardCode card = s.PlayerHand[slot];
    // The first Alt click on a card stays silent and a second on the same card shows the hint; one
    // on another card starts over. Cards are compared, not slots, so moving the card within the
    // hand makes no difference.
    if (confirmCard_ != 0 && SameCard(confirmCard_, card))
        ShowRefusal(ctx_, RefusalCode::DoubleClickToDiscard);
    confirmCard_ = card;
}

void TableInteraction::OpenPopup(CardCode discardCard) {
    if (!ctx_.flow.Busy)
        ShowRefusal(ctx_, RefusalCode::None);
    // Card 0 opens the general menu and leaves the slot at 0, so nothing can be discarded from it.
    const int slot = discardCard != 0 ? ctx_.state.PlayerHand.FindCard(discardCard) : 0;
    if (ctx_.ports.view.ShowPopupMenu(discardCard) && slot > 0)
        Discard(ctx_, slot);
}

void TableInteraction::ShowMeldTip(const TablePoint& at) {
    const CardCode card = MeldCardAt(at.x, at.y);
    if (card == 0) {
        HideTip();
        return;
    }
    ctx_.ports.view.ShowTip(" " + CardName(card) + " ", at.x, at.y);
    // The tip follows the pointer with each move, but the name is spoken only when the card
    // changes.
    if (tipCard_ == 0 || !SameCard(tipCard_, card))
        SpeakText(ctx_, CardName(card));
    tipCard_ = card;
}

void TableInteraction::HideTip() {
    if (tipCard_ != 0)
        ctx_.ports.view.HideTip();
    // Forgetting the card lets its name be spoken again when it is next pointed at.
    tipCard_ = 0;
}

} // namespace quorvane
