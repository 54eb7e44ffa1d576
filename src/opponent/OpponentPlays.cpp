// The opponent's plays on the table: the draw or the take, the plan carried out with pauses and
// remarks, and the discard that ends the turn.
#include "core/Translatable.h"
#include "game/MeldRules.h"
#include "game/Messages.h"
#include "game/PlayReports.h"
#include "game/RoundFlow.h"
#include "game/SoundEvents.h"
#include "opponent/Engine.h"
#include "ports/TableView.h"

#include <algorithm>

namespace quorvane {

namespace {
// Ranks one apart, an ace counting beside a King too.
bool NextInRank(CardCode a, CardCode b) {
    // Suits are not compared, and equal ranks are not neighbours. An ace has rank 1, so it meets a
    // Two by difference and a King (13) by the last two tests.
    const int ra = CardRank(a);
    const int rb = CardRank(b);
    return ra - rb == 1 || rb - ra == 1 || (ra == 1 && rb == 13) || (ra == 13 && rb == 1);
}
} // namespace

// Returns false only when the top discard is not wanted and the stock is empty; PlayTurn then ends
// the round. After a true result PlayTurn sets TakePosition to -1, so a top card taken here is not
// taken a second time, and plans again from the new hand.
bool Engine::ChooseDrawSource() {
    ClearTake();
    const Hand& hand = table.Own;
    bool takeTop = false;
    // Under MeldLastDiscard even a lone top card has to be melded, a take that SearchDiscardTake
    // already weighs, so this plain take applies only without that rule.
    if (!DrawFromStockOnly && !rules.MeldLastDiscard && Skill() >= 3 && hand.CardCount >= 3
        && table.DiscardCount > 0) {
        FillCardGrid(OwnCards, true);
        int weakest = 0;
        bool first = true;
        for (int s = 1; s <= hand.SlotCount; ++s) {
            if (hand[s] == EmptySlot)
                continue;
            const int v = ConnectionValue(hand[s], RawConnection);
            // The flag lets the first real card set the minimum, so no starting value has to be
            // larger than every possible connection value.
            if (first || v < weakest)
                weakest = v;
            first = false;
        }
        const CardCode top = table.DiscardAt(table.DiscardCount);
        const int gain = ConnectionValue(top, RawConnection) - weakest;
        // The top card must beat the weakest held card by more than the margin. At skill 3, a top
        // worth 50 against a weakest of 20 gains exactly 30 and is left; a gain of 31 takes it.
        // From skill 4 the gain must exceed 60.
        takeTop = gain > (Skill() >= 4 ? 60 : 30);
        if (takeTop) {
            TakePosition = table.DiscardCount;
            table.JustTakenCard = top;
        }
    }
    if (!takeTop) {
        if (live.StockEmpty())
            return false;
        const CardCode card = WithOrigin(live.StockTop(), FromStock);
        AppendToLiveHand(card);
        ++live.StockNext;
        // Sorting comes before the animation, because FindCard below must give the slot where the
        // card finally rests.
        live.SortOpponentHand(ctx.prefs.SortAceLow);
        Reseat();
        ReportStockTaken(ctx, SideCode::Opponent, card);
        TableView& view = ctx.ports.view;
        view.DrawDeck();
        if (!ctx.prefs.NoAnimation)
            view.AnimateStockToOpponent(live.OpponentHand.FindCard(card));
        else
            view.BlinkStock();
        PlayEventSound(ctx, SoundEvent::PlaceCard);
        view.RedrawHand(SideCode::Opponent);
        return true;
    }
    // The highlight reads the card from the pile, so it has to come before TakeDiscards removes
    // it.
    HighlightChosenDiscard(live.DiscardCount);
    TakeDiscards();
    return true;
}

void Engine::HighlightChosenDiscard(int position) {
    if (ctx.prefs.NoDiscardHilite && !ctx.autoPlay.AutoPlayerRunning)
        return;
    if (!ctx.prefs.QuickDisplay)
        Delay(ctx, 1000);
    live.LastOpponentCard = live.DiscardAt(position);
    ctx.ports.view.HighlightDiscard(position, true);
    Delay(ctx, ctx.prefs.QuickDisplay ? 100 : 1000);
    ctx.ports.view.HighlightDiscard(position, false);
    // LastOpponentCard otherwise stays set, so that LayCards can highlight the meld that receives
    // the card. A top card that need not be melded is forgotten here. The test needs DiscardCount
    // as it was before the take: with five cards in the pile, position 5 is the top and position 3
    // is a deeper take.
    if (position == live.DiscardCount && (!rules.MeldLastDiscard || ctx.autoPlay.AutoPlayerRunning))
        live.LastOpponentCard = 0;
}

void Engine::TakeDiscards() {
    if (TakePosition < 1 || TakePosition > live.DiscardCount)
        return;
    // What the plan took is now the turn's own constraint.
    live.MustMeldCard = table.MustMeldCard;
    live.JustTakenCard = table.JustTakenCard;
    // The same condition under which SearchDiscardTake sets Born for its trial. It must be tested
    // before the loop below lowers DiscardCount.
    if (TakePosition < live.DiscardCount || rules.MeldLastDiscard)
        live.Born.opponent = true;
    std::vector<CardCode> taken;
    const int count = live.DiscardCount - TakePosition + 1;
    // Cards join the hand from the top down, as in the search's trial, while the list for the
    // report keeps pile order. With 10 cards and TakePosition 8, the hand receives 10, 9, 8, the
    // report gets 8, 9, 10, and count is 3.
    for (int k = live.DiscardCount; k >= TakePosition; --k) {
        const CardCode code = WithOrigin(live.DiscardAt(k), ByPlayer);
        AppendToLiveHand(code);
        taken.insert(taken.begin(), code);
        --live.DiscardCount;
    }
    ReportDiscardsTaken(ctx, SideCode::Opponent, TakePosition, taken);
    TableView& view = ctx.ports.view;
    view.DrawDiscardPile();
    if (!ctx.prefs.NoAnimation) {
        view.AnimateDiscardsToOpponent(count);
        Delay(ctx, ctx.prefs.QuickDisplay ? 100 : 1000);
    }
    live.SortOpponentHand(ctx.prefs.SortAceLow);
    Reseat();
    PlayEventSound(ctx, SoundEvent::PlaceCard);
    view.RedrawHand(SideCode::Opponent);
}

// The caller keeps lead for the whole plan. Its starting text, trailing space included, selects
// the full sentence; the change made here gives later plays the short form.
void Engine::Remark(std::string& lead, int points) {
    if (lead == "I score ")
        SpeakText(ctx, Compose(QV_TR("Speech", "I score %1 points."), { std::to_string(points) }));
    else
        SpeakText(ctx, Compose(QV_TR("Speech", "and another%1"), { std::to_string(points) }));
    lead = "and another";
    PlayEventSound(ctx, SoundEvent::PlaceCard);
}

// Works out the resulting ends on a copy, empties the hand slots, and only then lets ApplyMeld
// change the table. The score is booked from entry.Points, so a play laid in two calls must carry
// its points in just one of them.
void Engine::LayCards(const PlanEntry& entry, int target, const std::vector<CardCode>& cards,
    MeldKind kind, int suit) {
    // The meld as it will stand, for its ends: the first card is the top (an ace there is high),
    // the last the bottom.
    Meld after = target == NewMeld ? Meld {} : live.Melds[target];
    after.Kind = kind;
    for (CardCode c : cards)
        after.Cards[static_cast<std::size_t>(++after.Count)] = c;
    OrderMeldCards(after);
    MeldVerdict verdict;
    verdict.valid = true;
    verdict.Kind = kind;
    verdict.Suit = suit;
    // Queen, King, Ace gives High 14 and Low 12; Three, Two, Ace gives High 3 and Low 1.
    verdict.High = IsAce(after[1]) ? 14 : CardRank(after[1]);
    verdict.Low = CardRank(after[after.Count]);
    // Without this a group of aces would have High 14 and Low 1.
    if (kind == MeldKind::Group)
        verdict.High = verdict.Low;

    // Each card leaves the hand and travels to its place before the meld is written.
    Hand& hand = live.OpponentHand;
    // A new meld has no index yet, so the animation aims one past the last; drawing and reporting
    // use the index ApplyMeld returns.
    const int meldIndex = target == NewMeld ? live.Melds.MeldCount + 1 : target;
    for (CardCode c : cards) {
        const int slot = hand.FindCard(c);
        if (!ctx.prefs.NoAnimation)
            ctx.ports.view.AnimateOpponentCardToMeld(slot, meldIndex);
        if (slot > 0) {
            hand[slot] = EmptySlot;
            ++hand.EmptyCount;
            hand.RecountCards();
        }
    }
    const int written = ApplyMeld(cards, target, verdict, live.Melds, SideCode::Opponent);
    live.RoundScore.opponent += entry.Points;
    ctx.ports.view.DrawMeld(written);
    ctx.ports.view.RedrawHand(SideCode::Opponent);
    ReportMeld(ctx, SideCode::Opponent, written, target == NewMeld, cards, entry.Points);
    ctx.ports.view.RefreshScores();
    if (!ctx.prefs.QuickDisplay)
        Delay(ctx, 1000);
    // If no meld from the written one onward holds the card, it stays set for the next play. Once
    // found it is cleared, so it is highlighted only once.
    if (live.LastOpponentCard != 0 && !ctx.prefs.NoDiscardHilite) {
        for (int m = written; m <= live.Melds.MeldCount; ++m) {
            const Meld& meld = live.Melds[m];
            bool holds = false;
            for (int i = 1; i <= meld.Count; ++i)
                holds = holds || SameCard(meld[i], live.LastOpponentCard);
            if (holds) {
                ctx.ports.view.HighlightMeld(m);
                live.LastOpponentCard = 0;
                break;
            }
        }
    }
}

void Engine::CarryOutPlan() {
    MergePlan();
    CommitPlan();
    std::string lead = "I score ";
    for (int e = 1; e <= CommittedPlan.LastEntry; ++e) {
        // A stop is noticed only between entries, so a play that has begun is finished and earlier
        // ones stay on the table.
        if (Stopped())
            return;
        const PlanEntry& entry = CommittedPlan[e];
        switch (entry.Kind) {
        case NewGroup:
        case NewLowAceRun:
        case NewRun: {
            // A table full of display columns may free a place by joining a run shown as two.
            const bool full = live.Melds.Full();
            // This break leaves the switch, not the loop: the meld is skipped without points or
            // remark, its cards stay in hand, and the next entry follows.
            if (full && !JoinSplitRuns(live.Melds))
                break;
            std::vector<CardCode> cards(
                entry.Cards.begin() + 1, entry.Cards.begin() + 1 + entry.Count);
            // The cast relies on these three entry kinds having the same values as their MeldKind
            // counterparts.
            LayCards(entry, NewMeld, cards, static_cast<MeldKind>(entry.Kind),
                entry.Kind == NewGroup ? GroupSuit : entry.Suit);
            if (full)
                ctx.ports.view.LayoutMelds(false); // the columns after the joined run moved
            Remark(lead, entry.Points);
            break;
        }
        case LayOff: {
            const int target = MeldHolding(entry.Anchor);
            if (target == 0 || entry.Count == 0)
                break; // its meld was held back: the cards stay in hand
            CardCode first = entry.Card(1);
            CardCode second = entry.Count > 1 ? entry.Card(2) : 0;
            // The card next to the anchor must go first. For anchor 9 with cards 7 and 8, the 7 is
            // two away, so they are swapped and the 8 is laid before the 7.
            if (second != 0 && !NextInRank(first, entry.Anchor))
                std::swap(first, second);
            auto lay = [&](const std::vector<CardCode>& cards, CardCode anchor, int points) {
                Meld& meld = live.Melds[target];
                MeldKind kind = meld.Kind;
                // An ace laid at the low end, alone or under the Two laid with it, makes the run
                // ace-low.
                const bool ace = std::any_of(cards.begin(), cards.end(), IsAce);
                // The anchor's rank tells the two ends apart: an ace beside a Two turns the run
                // ace-low, while one beside a King (13) leaves its kind alone.
                if (kind == MeldKind::Run && ace && CardRank(anchor) < 8)
                    kind = MeldKind::LowAceRun;
                PlanEntry part = entry;
                part.Points = points;
                LayCards(part, target, cards, kind, meld.Suit);
            };
            if (second != 0 && !ctx.prefs.NoAnimation) {
                // Points belong to the play as a whole; book them with the first card.
                lay({ first }, entry.Anchor, entry.Points);
                // The first card is now the neighbour, so it serves as anchor. On a run ending in
                // Three, the Two goes down against the Three, then the ace against the Two, which
                // makes the run ace-low.
                lay({ second }, first, 0);
            } else if (second != 0) {
                lay({ first, second }, entry.Anchor, entry.Points);
            } else {
                lay({ first }, entry.Anchor, entry.Points);
            }
            Remark(lead, entry.Points);
            break;
        }
        case DiscardCard: {
            // An imposed discard overrides the planned one if it is in the hand; otherwise the
            // planned card is used. If neither is found, nothing is discarded.
            int slot = ImposedDiscard != 0 ? live.OpponentHand.FindCard(ImposedDiscard) : 0;
            if (slot == 0)
                slot = live.OpponentHand.FindCard(entry.Card(1));
            if (slot == 0)
                break;
            OpponentDiscard(slot);
            // Discarding the last card ends the round, just as a GoOut entry does without a
            // discard.
            if (live.OpponentHand.CardCount == 0)
                live.Phase = TurnPhase::RoundOver;
            break;
        }
        case GoOut:
            live.Phase = TurnPhase::RoundOver;
            break;
        default:
            break;
        }
    }
}

void Engine::OpponentDiscard(int slot) {
    TableView& view = ctx.ports.view;
    Hand& hand = live.OpponentHand;
    view.EnableArea(TableArea::Table, false);
    const CardCode card = WithOrigin(hand[slot], ByOpponent);
    live.DiscardPile[static_cast<std::size_t>(++live.DiscardCount)] = card;
    hand[slot] = EmptySlot;
    ++hand.EmptyCount;
    hand.RecountCards();
    ReportDiscard(ctx, SideCode::Opponent, card);
    PlayEventSound(ctx, SoundEvent::PlaceCard);
    view.AnimateOpponentDiscard(slot);
    view.DrawDiscardPile();
    view.RedrawHand(SideCode::Opponent);
    // With the hand empty the round is over, so the question about an empty stock must not be
    // asked.
    if (hand.CardCount == 0)
        return;
    // Cleared first, so the test below reflects this turn alone; deck and scores are redrawn only
    // if the flag is still false after any call to AskToTakeDiscards.
    live.StockExhausted = false;
    if (live.StockEmpty())
        AskToTakeDiscards(ctx);
    if (!live.StockExhausted) {
        view.DrawDeck();
        view.RefreshScores();
    }
}

} // namespace quorvane
