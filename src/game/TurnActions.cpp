/*
 * Carries out the user's side of a turn: taking a card, selecting and melding, discarding, undoing
 * and swapping hands. Control follows the phase: a card is taken in TakeCard, melds and the
 * discard belong to MeldOrDiscard, and the turn then passes to AfterUserTurn or, with an empty
 * hand, to EndRound. Dragging a card onto a meld runs the same take and meld steps in one go. The
 * steps depend on each other through JustTakenCard, MustMeldCard, ActedThisTurn and the undo point
 * in GameState, and through the points pending in ctx.turn.
 */
#include "game/TurnActions.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "game/Messages.h"
#include "game/PlayReports.h"
#include "game/Prompts.h"
#include "game/Refusals.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "game/SoundEvents.h"
#include "game/TurnRules.h"
#include "ports/OpponentPlayer.h"
#include "ports/Sounds.h"
#include "ports/TableView.h"

#include <optional>
#include <vector>

namespace quorvane {

namespace {
// Refuses with the code and reports the action as not carried out.
bool Refuse(GameContext& ctx, RefusalCode code) {
    ShowRefusal(ctx, code);
    return false;
}

bool InPhase(const GameContext& ctx, TurnPhase phase) {
    return ctx.state.Phase == phase;
}

void PlaceCardSound(GameContext& ctx) {
    PlayEventSound(ctx, SoundEvent::PlaceCard);
}

// The round is credited to the configured level when that is higher, or early in the round.
void RaiseRoundSkill(GameContext& ctx) {
    GameState& s = ctx.state;
    // With the credit at 3 and the preference lowered to 2, turn 2 still brings the credit down to
    // 2, while from turn 3 on it stays at 3.
    if (ctx.prefs.OpponentSkill > s.RoundSkill || s.TurnCount < 3)
        s.RoundSkill = ctx.prefs.OpponentSkill;
}

std::vector<CardCode> SelectedCards(const Hand& hand) {
    std::vector<CardCode> cards;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand[slot] != EmptySlot && hand.IsSelected(slot))
            cards.push_back(hand[slot]);
    }
    return cards;
}

// Keeps SelectedCount in step with the flags. Slot 0 and a slot already selected are ignored, so
// callers may pass a search result straight in or select a card twice without counting it twice.
void SelectSlot(Hand& hand, int slot) {
    if (slot > 0 && !hand.IsSelected(slot)) {
        hand.SetSelected(slot, true);
        ++hand.SelectedCount;
    }
}

// Takes the top stock card into the hand; a card headed straight for a meld stays unsorted.
void DrawStockCard(GameContext& ctx, int dropSlot, bool toMeld) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    TableHold hold(ctx);
    // Read before StockNext moves on, because the top of the stock is a different card afterwards.
    const CardCode card = s.StockTop();
    s.JustTakenCard = 0;
    view.EnableSwapCards(false);
    s.PlaceInPlayerHand(card, dropSlot, ctx.prefs.NoPlayerSort);
    ++s.StockNext;
    view.DrawDeck();
    if (!toMeld)
        s.SortPlayerHand(SortMode::Sort, ctx.prefs);
    view.AnimateStockToHand(s.PlayerHand.FindCard(card));
    view.RedrawHand(SideCode::Player);
    PlaceCardSound(ctx);
    PromptForPhase(ctx, TurnPhase::MeldOrDiscard);
    // Saved with the card already in the hand and the stock moved on, so undoing a later meld
    // returns here and does not put the drawn card back.
    s.SaveUndoPoint();
    s.MustMeldCard = 0;
    s.JustTakenCard = 0;
    view.EnableArea(TableArea::PlayerArea, true);
    view.EnableArea(TableArea::DeckBox, true);
    ReportStockTaken(ctx, SideCode::Player, card);
}

// Whether the stock-empty question ended the round instead of the draw.
bool EndRoundOnEmptyStock(GameContext& ctx) {
    // The AutoPlayer is not asked; for it, and after a "no", the caller carries on with its own
    // checks.
    if (!ctx.state.StockExhausted || ctx.autoPlay.AutoPlayerRunning)
        return false;
    if (!AskYesNo(ctx, QV_TR("Messages", "Do you want to end the round?"),
            QV_TR("Messages", "No More Cards"), QV_TR("Speech", "End the round?")))
        return false;
    ctx.state.Phase = TurnPhase::RoundOver;
    EndRound(ctx);
    return true;
}

bool TakeStockCard(GameContext& ctx, int dropSlot, bool toMeld) {
    GameState& s = ctx.state;
    if (InPhase(ctx, TurnPhase::MeldOrDiscard))
        return Refuse(ctx, RefusalCode::DiscardToEndTurn);
    if (!InPhase(ctx, TurnPhase::TakeCard))
        return false;
    if (s.PlayerHand.SelectedCount > 0)
        return Refuse(ctx, RefusalCode::DeselectBeforeDiscard);
    // Asked before the test for an empty stock, so a "no" with nothing left to draw ends in the
    // NoMoreCards refusal below. A "yes" counts as an action carried out, though no card was
    // taken.
    if (EndRoundOnEmptyStock(ctx))
        return true;
    if (s.StockEmpty())
        return Refuse(ctx, RefusalCode::NoMoreCards);
    ShowRefusal(ctx, RefusalCode::None);
    DrawStockCard(ctx, dropSlot, toMeld);
    return true;
}

// Where the play came from. It matters only when the cards fail the meld test: a play from the
// hand explains why, a drag fails silently. The other refusals are shown for both.
enum class MeldSource { Hand, Drag };

bool MeldSelected(GameContext& ctx, int target, MeldSource source) {
    GameState& s = ctx.state;
    Hand& hand = s.PlayerHand;
    const Rules& rules = ctx.prefs.rules;
    TableView& view = ctx.ports.view;
    // MeldOnTable is handled as a new meld from here on; the flag keeps the difference for the
    // unfinished-meld test.
    const bool fromTable = target == MeldOnTable;
    if (fromTable)
        target = NewMeld;

    if (InPhase(ctx, TurnPhase::TakeCard))
        return Refuse(ctx, RefusalCode::TakeCardFirst);
    if (!InPhase(ctx, TurnPhase::MeldOrDiscard))
        return false;
    if (hand.SelectedCount == 0)
        return Refuse(ctx, RefusalCode::NothingSelected);
    // While a meld is unfinished, a new one needs at least three cards, so that no second
    // unfinished meld appears beside it. A play aimed at MeldOnTable is refused whatever its size.
    if (target == NewMeld && s.Melds.HasUnfinished() && (hand.SelectedCount < 3 || fromTable))
        return Refuse(ctx, RefusalCode::UnfinishedMeld);
    // A table full of display columns may free a place by joining a run it showed as two; the
    // joined table is the one the play is tested on, and kept only when the play is made.
    std::optional<MeldTable> joined;
    if (target == NewMeld && s.Melds.Full()) {
        joined = s.Melds;
        if (!JoinSplitRuns(*joined))
            return Refuse(ctx, RefusalCode::NoRoomForMeld);
    }
    const MeldTable& table = joined ? *joined : s.Melds;
    if (rules.DiscardToGoOut) {
        const int left = hand.CardCount - hand.SelectedCount;
        // The play must leave a card that may be discarded. Two or more left always pass, none
        // left fails, and a single one passes unless it is the card just taken from the pile: with
        // five cards and four selected, the fifth decides. JustTakenCard is 0 when no such card
        // restricts the choice.
        bool discardable = left >= 2;
        if (left == 1) {
            for (int slot = 1; slot <= hand.SlotCount; ++slot) {
                if (hand.HasCard(slot) && !hand.IsSelected(slot))
                    discardable = !SameCard(hand[slot], s.JustTakenCard) || s.JustTakenCard == 0;
            }
        }
        if (!discardable)
            return Refuse(ctx, RefusalCode::NoDiscardableCard);
    }
    if (!MayMeld(s, SideCode::Player, rules)) {
        // Unlike the other refusals here, this one also drops the selection, so the hand has to be
        // redrawn.
        hand.ClearSelection();
        view.RedrawHand(SideCode::Player);
        return Refuse(ctx, RefusalCode::NotYetBorn);
    }

    const std::vector<CardCode> cards = SelectedCards(hand);
    const MeldVerdict verdict = TestMeld(cards, target, table, rules);
    if (!verdict.valid) {
        if (source == MeldSource::Hand)
            Refuse(ctx,
                target == NewMeld ? RefusalCode::CardsDoNotMeld
                                  : (cards.size() == 1 ? RefusalCode::CardDoesNotFitMeld
                                                       : RefusalCode::CardsDoNotFitMeld));
        return false;
    }
    if (GoingOutLeavesUnfinishedMeld(table, target, static_cast<int>(cards.size()), hand.CardCount))
        return Refuse(ctx, RefusalCode::GoingOutUnfinished);

    ShowRefusal(ctx, RefusalCode::None);
    // The tests are over and the table may change. The joined table has to go in before ApplyMeld,
    // because the verdict was reached on it.
    if (joined)
        s.Melds = *joined;
    // Tells UndoTurn that there is more to take back than a selection.
    s.ActedThisTurn = true;
    // Count and lone card are read before ApplyMeld alters the meld, since PlayPoints compares the
    // meld before the play with its kind after it. A new meld starts from 0.
    const int countBefore = target == NewMeld ? 0 : s.Melds[target].Count;
    const CardCode loneBefore = countBefore == 1 ? s.Melds[target][1] : 0;
    const int index = ApplyMeld(cards, target, verdict, s.Melds, SideCode::Player);
    const int points = PlayPoints(cards, countBefore, s.Melds[index].Kind, loneBefore, rules);
    // Clears by the selection flags, so the selection may be dropped only after this loop. The
    // cards themselves were copied earlier and remain available for the report.
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand.HasCard(slot) && hand.IsSelected(slot))
            s.RemoveFromPlayerHand(slot);
    }
    s.RoundScore.player += points;
    ctx.turn.LastPlayPoints = points;
    ReportMeld(ctx, SideCode::Player, index, target == NewMeld, cards, points);
    hand.ClearSelection();
    s.SortPlayerHand(SortMode::Sort, ctx.prefs);
    view.RedrawHand(SideCode::Player);
    if (joined)
        view.LayoutMelds(false); // the columns after the joined run have moved
    else
        view.DrawMeld(index);
    PlaceCardSound(ctx);

    // Points are held back until the newest meld has three cards. In the plain count, a lone Ace
    // gives 15, a Two then -12 and a Three 3, so one total of 6 is spoken instead of three
    // confusing amounts. RoundScore has taken each play already; only the display waits.
    ctx.turn.PendingPoints += points;
    if (s.Melds.Newest()->Count >= 3) {
        SpeakText(ctx,
            Compose(QV_TR("Speech", "%1 points."), { std::to_string(ctx.turn.PendingPoints) }));
        ctx.turn.PendingPoints = 0;
        view.RefreshScores();
    }
    view.RefreshHeldValue();
    view.EnableArea(TableArea::Table, false);

    // A meld that uses up the hand ends the round without a discard, so AfterUserTurn is not
    // called.
    if (hand.CardCount == 0) {
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
        return true;
    }
    ShowPrompt(ctx, MeldPhasePrompt(ctx));
    return true;
}
} // namespace

bool TakeStock(GameContext& ctx, int dropSlot) {
    return TakeStockCard(ctx, dropSlot, false);
}

// Positions count from 1 at the bottom of the pile to DiscardCount at the top; the chosen card
// comes up together with every card above it.
bool PickUpDiscards(GameContext& ctx, int position, int dropSlot) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    if (InPhase(ctx, TurnPhase::MeldOrDiscard))
        return Refuse(ctx, RefusalCode::DiscardToEndTurn);
    if (!InPhase(ctx, TurnPhase::TakeCard) || position < 1 || position > s.DiscardCount)
        return false;
    ShowRefusal(ctx, RefusalCode::None);
    TableHold hold(ctx);
    // Saved before anything moves, so an undo can return the cards to the pile; a stock draw saves
    // only after the card is in the hand.
    s.SaveUndoPoint();
    s.ActedThisTurn = true;
    view.EnableSwapCards(false);

    // The number of cards taken: position 6 in a pile of 8 gives 8 - 6 + 1 = 3.
    const int k = s.DiscardCount - position + 1;
    if (k > 1) {
        view.EnableArea(TableArea::Table, true);
        view.EnableArea(TableArea::MeldArea, true);
    }
    // Reaching below the top card obliges the player to meld the chosen one. The top card alone
    // does so only under MeldLastDiscard.
    const bool mustMeld = k > 1 || ctx.prefs.rules.MeldLastDiscard;
    if (mustMeld)
        s.Born.player = true;
    const CardCode chosen = WithOrigin(s.DiscardAt(position), ByPlayer);
    s.JustTakenCard = chosen;
    std::vector<CardCode> taken;
    for (int pos = position; pos <= s.DiscardCount; ++pos) {
        // Dropped cards keep their pile order, one after the other.
        const int drop = dropSlot > 0 ? dropSlot + (pos - position) : 0;
        taken.push_back(WithOrigin(s.DiscardAt(pos), ByPlayer));
        s.PlaceInPlayerHand(taken.back(), drop, ctx.prefs.NoPlayerSort);
    }
    s.SortPlayerHand(SortMode::Sort, ctx.prefs);
    // Shortened only after the loop, which uses the old count as its bound. Taking from position 6
    // leaves 5 cards.
    s.DiscardCount = position - 1;
    view.DrawDiscardPile();
    view.AnimateDiscardsToHand(k == 1 ? s.PlayerHand.FindCard(chosen) : 0);
    if (mustMeld) {
        s.MustMeldCard = chosen;
        s.PlayerHand.ClearSelection();
        // The card that must be melded is selected in advance, and ToggleSelect refuses to
        // deselect it.
        SelectSlot(s.PlayerHand, s.PlayerHand.FindCard(chosen));
    } else {
        s.MustMeldCard = 0;
    }
    view.RedrawHand(SideCode::Player);
    PlaceCardSound(ctx);
    PromptForPhase(ctx, TurnPhase::MeldOrDiscard);
    view.EnableArea(TableArea::PlayerArea, true);
    ReportDiscardsTaken(ctx, SideCode::Player, position, taken);
    return true;
}

// Draws and discards in one step, so the card never enters the hand and the turn ends without the
// meld phase.
bool StockToDiscard(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    if (InPhase(ctx, TurnPhase::MeldOrDiscard))
        return Refuse(ctx, RefusalCode::DiscardToEndTurn);
    if (!InPhase(ctx, TurnPhase::TakeCard))
        return false;
    if (s.StockEmpty())
        return Refuse(ctx, RefusalCode::NoMoreCards);
    ShowRefusal(ctx, RefusalCode::None);
    {
        // The block ends the hold before AfterUserTurn starts the opponent's turn.
        TableHold hold(ctx);
        view.EnableSwapCards(false);
        // Remembered for the two reports, since TurnUpDiscard takes it off the stock.
        const CardCode card = s.StockTop();
        s.TurnUpDiscard();
        // In the trace, a draw and its discard.
        ReportStockTaken(ctx, SideCode::Player, card);
        ReportDiscard(ctx, SideCode::Player, card);
        view.DrawDeck();
        if (!ctx.prefs.QuickDeal) {
            view.AnimateStockToDiscard();
            PlaceCardSound(ctx);
        }
        view.DrawDiscardPile();
        RaiseRoundSkill(ctx);
    }
    AfterUserTurn(ctx);
    return true;
}

bool ToggleSelect(GameContext& ctx, int slot) {
    GameState& s = ctx.state;
    Hand& hand = s.PlayerHand;
    const Rules& rules = ctx.prefs.rules;
    if (InPhase(ctx, TurnPhase::TakeCard))
        return Refuse(ctx, RefusalCode::TakeCardFirst);
    if (!InPhase(ctx, TurnPhase::MeldOrDiscard) || !hand.HasCard(slot))
        return false;
    if (s.MustMeldCard != 0 && SameCard(hand[slot], s.MustMeldCard))
        return Refuse(ctx, RefusalCode::MustMeldCard);
    if (rules.DiscardToGoOut && hand.CardCount == 1 && hand.SelectedCount == 0)
        return Refuse(ctx, RefusalCode::MustDiscardLastCard);
    if (!hand.IsSelected(slot)) {
        // The selection stops at 13 cards.
        if (hand.SelectedCount == 13)
            return Refuse(ctx, RefusalCode::TooManySelected);
        // One card has to stay unselected for the final discard: with five cards and four
        // selected, the fifth is refused.
        if (rules.DiscardToGoOut && hand.CardCount - hand.SelectedCount == 1)
            return Refuse(ctx, RefusalCode::MustDiscardLastCard);
        ShowRefusal(ctx, RefusalCode::None);
        SelectSlot(hand, slot);
    } else {
        ShowRefusal(ctx, RefusalCode::None);
        hand.SetSelected(slot, false);
        --hand.SelectedCount;
    }
    ctx.ports.view.RedrawHandCard(slot);
    // The table accepts a click for a new meld only while something is selected.
    ctx.ports.view.EnableArea(TableArea::Table, hand.SelectedCount > 0);
    ShowPrompt(ctx, MeldPhasePrompt(ctx));
    return true;
}

bool MeldCards(GameContext& ctx, int target) {
    return MeldSelected(ctx, target, MeldSource::Hand);
}

bool CardFitsMeld(const GameContext& ctx, CardCode card, int meld) {
    const MeldTable& melds = ctx.state.Melds;
    if (meld < 1 || meld > melds.MeldCount)
        return false;
    // The same test the meld action makes, so a card let through is never refused there.
    return TestMeld({ card }, meld, melds, ctx.prefs.rules).valid;
}

bool StockToMeld(GameContext& ctx, int meld) {
    GameState& s = ctx.state;
    // In the wrong phase or with no stock left, TakeStock supplies the matching refusal or
    // question.
    if (!InPhase(ctx, TurnPhase::TakeCard) || s.StockEmpty())
        return TakeStock(ctx);
    const CardCode card = s.StockTop();
    // Tested before the draw. A card that does not fit is still drawn into the hand in the
    // ordinary way.
    if (!CardFitsMeld(ctx, card, meld)) {
        if (!TakeStock(ctx))
            return false;
        // Shown after the draw, because a successful draw clears the refusal line. The result is
        // true since a card was taken.
        ShowRefusal(ctx, RefusalCode::StockCardDoesNotFitMeld);
        return true;
    }
    if (!TakeStockCard(ctx, 0, true))
        return false;
    SelectSlot(s.PlayerHand, s.PlayerHand.FindCard(card));
    // Fitting the meld is not enough: MeldSelected can still refuse because of the hand, for
    // instance when DiscardToGoOut would leave nothing to discard.
    if (!MeldSelected(ctx, meld, MeldSource::Drag)) {
        // The card stays in the hand; put it in its sorted place.
        s.PlayerHand.ClearSelection();
        s.SortPlayerHand(SortMode::Sort, ctx.prefs);
        ctx.ports.view.RedrawHand(SideCode::Player);
    }
    return true;
}

bool DiscardToMeld(GameContext& ctx, int position, int meld) {
    GameState& s = ctx.state;
    if (!InPhase(ctx, TurnPhase::TakeCard) || position < 1 || position > s.DiscardCount)
        return PickUpDiscards(ctx, position);
    const CardCode card = s.DiscardAt(position);
    // Tested before the pickup, so a card that does not fit leaves the pile as it was; redrawing
    // shows the dragged card back in its place.
    if (!CardFitsMeld(ctx, card, meld)) {
        ShowRefusal(ctx, RefusalCode::DiscardDoesNotFitMeld);
        ctx.ports.view.DrawDiscardPile();
        return false;
    }
    if (!PickUpDiscards(ctx, position))
        return false;
    // PickUpDiscards has selected the card only if it must be melded; this covers the remaining
    // case.
    SelectSlot(s.PlayerHand, s.PlayerHand.FindCard(card));
    // The outcome is not passed on: the cards have been picked up even if the meld is refused.
    MeldSelected(ctx, meld, MeldSource::Drag);
    return true;
}

bool Discard(GameContext& ctx, int slot) {
    GameState& s = ctx.state;
    Hand& hand = s.PlayerHand;
    TableView& view = ctx.ports.view;
    if (InPhase(ctx, TurnPhase::TakeCard))
        return Refuse(ctx, RefusalCode::NoCardTakenYet);
    if (!InPhase(ctx, TurnPhase::MeldOrDiscard) || !hand.HasCard(slot))
        return false;
    if (s.Melds.HasUnfinished())
        return Refuse(ctx, RefusalCode::UnfinishedMeld);
    const CardCode card = hand[slot];
    // Any selected card blocks the discard; the code shown depends on whether the card being
    // discarded is the one that must be melded.
    if (hand.SelectedCount > 0)
        return Refuse(ctx,
            s.MustMeldCard != 0 && SameCard(card, s.MustMeldCard)
                ? RefusalCode::MustMeldCard
                : RefusalCode::DeselectBeforeDiscard);
    // Whoever drives the turn, the card taken from the pile goes to a meld before any discard.
    if (MustMeldCardHeld(s))
        return Refuse(ctx, RefusalCode::MustMeldCard);
    if (DiscardRefusedAsJustTaken(hand, card, s.JustTakenCard))
        return Refuse(ctx, RefusalCode::DiscardJustTaken);
    // Asked only when a person plays the turn. It is the last way out before anything changes, so
    // a "no" leaves hand and pile as they were.
    if (ctx.prefs.CheckMeldableDiscard && !ctx.autoPlay.AutoPlayerRunning
        && !ctx.autoPlay.AssistantDriving && ctx.ports.opponent.CanMeldCard(ctx, card)) {
        if (!AskYesNo(ctx,
                Compose(
                    QV_TR("Messages", "The %1 is meldable\n\nAre you sure you want to discard it?"),
                    { CardName(card) }),
                QV_TR("Messages", "Quorvane Assistant"), QV_TR("Speech", "You are sure?")))
            return false;
    }

    ShowRefusal(ctx, RefusalCode::None);
    {
        TableHold hold(ctx);
        view.EnableArea(TableArea::PlayerArea, false);
        view.EnableArea(TableArea::Table, false);
        // From here an undo no longer reaches back into the finished turn.
        s.ActedThisTurn = false;
        // Counted up first because the pile is filled from index 1: after 7 cards, the next goes
        // to index 8.
        ++s.DiscardCount;
        s.DiscardPile[static_cast<std::size_t>(s.DiscardCount)] = WithOrigin(card, ByPlayer);
        s.RemoveFromPlayerHand(slot);
        ReportDiscard(ctx, SideCode::Player, card);
        view.RedrawHand(SideCode::Player);
        view.AnimateHandToDiscard(slot);
        PlaceCardSound(ctx);
        // A hand with cards set aside is not sorted again here.
        if (hand.HasSetAside())
            s.DissolveEmptySetAside();
        else
            s.SortPlayerHand(SortMode::Sort, ctx.prefs);
        view.RedrawHand(SideCode::Player);
        RaiseRoundSkill(ctx);
        view.RefreshHeldValue();
        view.DrawDiscardPile();
    }

    if (hand.CardCount > 0) {
        AfterUserTurn(ctx);
    } else {
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
    }
    return true;
}

bool Undo(GameContext& ctx) {
    // The blocking test belongs to the command alone; UndoTurn does not make it, so its callers
    // must know that an undo is allowed at that moment.
    if (ctx.CommandsBlocked()) {
        ctx.ports.sounds.Beep();
        return false;
    }
    return UndoTurn(ctx);
}

bool UndoTurn(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    if (!InPhase(ctx, TurnPhase::TakeCard) && !InPhase(ctx, TurnPhase::MeldOrDiscard))
        return false;
    // A selection by itself is enough to undo. It is only cleared then, and the undo point stays
    // unused.
    if (s.PlayerHand.SelectedCount == 0 && !s.ActedThisTurn)
        return Refuse(ctx,
            InPhase(ctx, TurnPhase::TakeCard) ? RefusalCode::NoCardTakenYet
                                              : RefusalCode::NothingToUndo);
    s.PlayerHand.ClearSelection();
    if (s.ActedThisTurn) {
        s.RestoreUndoPoint();
        s.ActedThisTurn = false;
        ReportUndo(ctx, SideCode::Player);
        // The plays these points came from are gone; left in place, they would be added to the
        // next spoken total.
        ctx.turn.PendingPoints = 0;
        view.LayoutMelds(false);
        view.DrawDeck();
        view.DrawDiscardPile();
        view.RedrawHand(SideCode::Player);
        view.RefreshScores();
        // The phase is looked at again after the restore, since undoing a pickup goes back to
        // before a card was taken, when stock and pile must both accept clicks.
        if (InPhase(ctx, TurnPhase::TakeCard)) {
            view.EnableArea(TableArea::DeckBox, true);
            view.EnableArea(TableArea::DiscardArea, true);
        }
    } else {
        view.RedrawHand(SideCode::Player);
    }
    view.EnableArea(TableArea::Table, false);
    PromptForPhase(ctx, s.Phase);
    return true;
}

bool SwapCards(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    if (ctx.CommandsBlocked()) {
        ctx.ports.sounds.Beep();
        return false;
    }
    // Hands can be exchanged only before a card is taken.
    if (!InPhase(ctx, TurnPhase::TakeCard))
        return false;
    s.SwapHands();
    // The set-aside position described the hand just given away and means nothing for the new one.
    // It is reset before the new hand is sorted.
    s.PlayerHand.SetAsideStart = NoSetAside;
    s.SortOpponentHand(ctx.prefs.SortAceLow);
    view.RedrawHand(SideCode::Opponent);
    s.SortPlayerHand(SortMode::Sort, ctx.prefs);
    view.RedrawHand(SideCode::Player);
    view.RefreshHeldValue();
    ReportSwap(ctx);
    return true;
}

} // namespace quorvane
