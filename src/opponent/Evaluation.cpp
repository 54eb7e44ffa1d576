// The card grid, the connection value of a card, the hand penalty and the plan bookkeeping.
#include "core/Utilities.h"
#include "game/Scoring.h"
#include "opponent/Engine.h"
#include "ports/Clock.h"

#include <algorithm>
#include <bit>

namespace quorvane {

// Keeps the working state of a search: which cards a source holds, the seat copied from the game,
// and the plans as they are built, kept and carried over. The grid is shared, so what RunPresent
// and ConnectionValue answer depends on the last fill. A plan starts with ResetPlan, reaches
// BestPlan through SavePlan or KeepPlan, comes back through RestorePlan, and goes to CommittedPlan
// by CommitPlan. A discard still to be rated needs the hand and melds it was planned on, so it is
// settled before the copy or put aside with them for SettleKept.
Engine::Engine(GameContext& context, SkillLevel skill)
    : Engine(context, skill, context.state.WhoseTurn) { }

Engine::Engine(GameContext& context, SkillLevel skill, SideCode side)
    : ctx(context)
    , live(context.state)
    , table(SeatOf(context.state, side))
    , rules(context.prefs.rules)
    , EffectiveSkill(skill) { }

void Engine::Reseat() {
    // The seat is rebuilt whole from the game for the same side, so trial changes still standing
    // on it are lost.
    table = SeatOf(live, table.Side);
}

void Engine::YieldToWindow() {
    if (MayYield)
        ctx.ports.clock.ProcessEvents();
}

int Engine::FillCardGrid(int source, bool clear) {
    if (clear)
        Grid.Clear();
    if (source == OwnCards)
        return Grid.SetSlots(table.Own);
    // A later card of the same rank and suit overwrites the cell's value, yet both are counted in
    // the number returned.
    return ForEachCard(source, [this](CardCode code, int value) {
        const CardKey key = KeyOf(code);
        Grid.Set(key.rank, key.suit, static_cast<std::int16_t>(value));
    });
}

CardSet Engine::CardsOf(int source) const {
    CardSet set;
    ForEachCard(source, [&set](CardCode code, int) {
        const CardKey key = KeyOf(code);
        set.Add(key.rank, key.suit);
    });
    return set;
}

template <typename Record> int Engine::ForEachCard(int source, Record&& sink) const {
    int recorded = 0;
    auto record = [&sink, &recorded](CardCode code, int value) {
        sink(code, value);
        ++recorded;
    };
    auto fromHand = [&](const Hand& hand, int digitFilter) {
        // digitFilter: -1 every card, 1 a non-zero origin digit, 0 a zero one
        for (int slot = 1; slot <= hand.SlotCount; ++slot) {
            const CardCode code = hand[slot];
            if (code == EmptySlot || code == 0)
                continue;
            const bool seen = OriginOf(code) != FromStock;
            if (digitFilter == -1 || (digitFilter == 1) == seen)
                record(code, slot);
        }
    };
    switch (source) {
    case OwnCards:
        fromHand(table.Own, -1);
        break;
    case OwnSeen:
    case OwnUnseen:
        fromHand(table.Own, source == OwnSeen ? 1 : 0);
        break;
    case OtherSeen:
        fromHand(table.Other, 1);
        break;
    case RememberedPile: {
        // With a take at position 7 the pile is read up to card 6; with no take (0) it is read to
        // its end.
        const int end = TakePosition > 0 ? TakePosition - 1 : table.DiscardCount;
        int start = 1;
        // Below skill 4 a long pile is remembered only from its higher positions: with 12 cards,
        // skill 1 starts at card 8 and skills 2 and 3 at card 4. Up to 9 cards are read in full at
        // every level.
        if (Skill() < 4 && end > 9)
            start = Skill() <= 1 ? CInt(end * 2.0 / 3.0) : CInt(end / 3.0);
        for (int p = Larger(start, 1); p <= end; ++p)
            record(table.DiscardAt(p), p);
        break;
    }
    case TableMelds:
    case TableRuns:
        for (int m = 1; m <= table.Melds.MeldCount; ++m) {
            const Meld& meld = table.Melds[m];
            if (source == TableRuns && meld.IsGroup())
                continue;
            // The value holds both the meld and the place in it: the third card of meld 2 is
            // recorded as 203.
            for (int i = 1; i <= meld.Count; ++i)
                record(meld[i], m * 100 + i);
        }
        break;
    case UnseenCards: {
        std::array<bool, MaxDeck + 1> inView {};
        auto see = [&inView](CardCode code) {
            const int n = NumberOf(code);
            if (n >= 1 && n <= MaxDeck)
                inView[static_cast<std::size_t>(n)] = true;
        };
        const Hand& own = table.Own;
        for (int slot = 1; slot <= own.SlotCount; ++slot) {
            if (own[slot] != EmptySlot)
                see(own[slot]);
        }
        const Hand& other = table.Other;
        for (int slot = 1; slot <= other.SlotCount; ++slot) {
            const CardCode c = other[slot];
            if (c != EmptySlot && OriginOf(c) != FromStock) // taken from the pile in view
                see(c);
        }
        for (int p = 1; p <= table.DiscardCount; ++p)
            see(table.DiscardAt(p));
        for (int m = 1; m <= table.Melds.MeldCount; ++m) {
            for (int i = 1; i <= table.Melds[m].Count; ++i)
                see(table.Melds[m][i]);
        }
        // What is left after marking is recorded under its card number, so hidden cards of the
        // other side and stock cards come out alike.
        for (int n = 1; n <= table.DeckSize && n <= MaxDeck; ++n) {
            if (!inView[static_cast<std::size_t>(n)])
                record(CodeOf(n), n);
        }
        break;
    }
    default:
        break;
    }
    return recorded;
}

int Engine::ConnectionValue(CardCode card, ConnectionMode mode) const {
    return ConnectionIn(Grid.Present(), card, mode);
}

int Engine::HandPenalty() const {
    return HeldValue(table.Own, rules);
}

bool Engine::LowAceWanted(int suit) const {
    // Any one of these conditions is enough for every suit; failing them all, only clubs can still
    // want the ace low, and only under the TwoClubs rule.
    if (Skill() <= 1 || table.Other.CardCount <= 5 || table.TurnCount >= 20)
        return true;
    return suit == Clubs && rules.TwoClubs;
}

bool Engine::RunPresent(int suit, int lowRank) const {
    // The ace is stored at rank 1 only, so the run above the queen must look there for its top
    // card. A lowRank of 13 or 0 falls through to false.
    if (lowRank == 12)
        return rules.AceHighAllowed() && Grid.Has(12, suit) && Grid.Has(13, suit)
            && Grid.Has(1, suit);
    if (lowRank == 1)
        return rules.AceLowAllowed() && Grid.Has(1, suit) && Grid.Has(2, suit) && Grid.Has(3, suit);
    return lowRank >= 2 && lowRank <= 11 && Grid.Has(lowRank, suit) && Grid.Has(lowRank + 1, suit)
        && Grid.Has(lowRank + 2, suit);
}

void Engine::ResetPlan() {
    pendingDiscard_ = {};
    Plan.Clear();
    Plan.Header().Card(5) = static_cast<CardCode>(table.Side);
}

void Engine::SavePlan() {
    // The postponed rating must come before the copy, or BestPlan would keep the random pick.
    SettleTrialDiscard();
    CopyPlan(Plan, BestPlan);
    PlanEntry& h = BestPlan.Header();
    // The header carries the turn's constraints along with the plan, in the places RestorePlan
    // reads them from.
    h.Count = Plan.LastEntry;
    h.Card(1) = static_cast<CardCode>(TakePosition);
    h.Card(2) = static_cast<CardCode>(table.DiscardCount);
    h.Card(3) = table.MustMeldCard;
    h.Card(4) = table.JustTakenCard;
}

void Engine::KeepPlan(KeptDiscard& kept) {
    kept.pending = pendingDiscard_;
    if (kept.pending.entry != 0) {
        kept.own = table.Own;
        kept.melds = table.Melds;
    }
    // Cleared before SavePlan so that the rating stays undone there; the hand and melds were
    // copied above only if a rating is owed.
    pendingDiscard_ = {};
    SavePlan();
}

void Engine::SettleKept(KeptDiscard& kept, AfterSettle after) {
    const PendingDiscard pending = kept.pending;
    if (pending.entry == 0)
        return;
    // Cleared at once, so a second call for the same kept plan does nothing.
    kept.pending = {};
    if (after == AfterSettle::SeatRestored) {
        // The swap brings in the kept hand and melds while kept holds the seat's own, ready for
        // the swap back.
        std::swap(table.Own, kept.own);
        std::swap(table.Melds, kept.melds);
    } else {
        table.Own = kept.own;
        table.Melds = kept.melds;
    }
    const CardGrid grid = Grid;
    const int take = TakePosition;
    const CardCode justTaken = table.JustTakenCard;
    TakePosition = pending.takePosition;
    table.JustTakenCard = pending.justTaken;
    const int slot = RatedDiscard(pending.randomChoice);
    // The slot belongs to the kept hand, so the card must be read before the seat's hand returns.
    BestPlan[pending.entry].Card(1) = table.Own[slot];
    TakePosition = take;
    table.JustTakenCard = justTaken;
    Grid = grid;
    if (after == AfterSettle::SeatRestored) {
        std::swap(table.Own, kept.own);
        std::swap(table.Melds, kept.melds);
    }
}

void Engine::RestorePlan() {
    const PlanEntry& h = BestPlan.Header();
    // LastEntry is set before the copy so that Plan receives it too, and is never below 1.
    BestPlan.LastEntry = h.Count < 1 ? 1 : h.Count;
    pendingDiscard_ = {};
    CopyPlan(BestPlan, Plan);
    TakePosition = h.Card(1);
    // The pile count and constraints return to what they were at saving, but the hand and melds do
    // not: those are for the caller to put back.
    table.DiscardCount = h.Card(2);
    table.MustMeldCard = h.Card(3);
    table.JustTakenCard = h.Card(4);
}

void Engine::CommitPlan() {
    SettleTrialDiscard();
    CopyPlan(Plan, CommittedPlan);
}

void Engine::RemoveFromHand(int slot) {
    Hand& hand = table.Own;
    const CardCode code = hand[slot];
    if (code == EmptySlot)
        return;
    const auto [rank, suit, joker] = KeyOf(code);
    // The cell is cleared only if it names this slot; otherwise it stands for another card and
    // must stay.
    if (Grid.At(rank, suit) == slot)
        Grid.Set(rank, suit, 0);
    // The slot is emptied rather than closed up, so the slot numbers of the other cards, which the
    // grid stores, remain valid.
    hand[slot] = EmptySlot;
    ++hand.EmptyCount;
    hand.RecountCards();
}

namespace {
void Append(Hand& hand, CardCode code) {
    // A full hand drops the card silently; callers get no sign of it.
    if (hand.SlotCount >= MaxHandSlots)
        return;
    hand[++hand.SlotCount] = code;
    hand.RecountCards();
}
} // namespace

void Engine::AppendToHand(CardCode code) {
    Append(table.Own, code);
}

void Engine::AppendToLiveHand(CardCode code) {
    Append(live.OpponentHand, code);
}

bool Engine::OnTable(CardNumber number) const {
    for (int m = 1; m <= table.Melds.MeldCount; ++m) {
        const Meld& meld = table.Melds[m];
        for (int i = 1; i <= meld.Count; ++i) {
            if (NumberOf(meld[i]) == number)
                return true;
        }
    }
    return false;
}

int Engine::MeldHolding(CardCode card) const {
    // Looks through the game's own melds, unlike OnTable, which looks through the seat's; 0 means
    // no meld holds the card.
    for (int m = 1; m <= live.Melds.MeldCount; ++m) {
        const Meld& meld = live.Melds[m];
        for (int i = 1; i <= meld.Count; ++i) {
            if (SameCard(meld[i], card))
                return m;
        }
    }
    return 0;
}

int Engine::PlayValue(std::span<const CardCode> cards, int countBefore, MeldKind kindAfter,
    CardCode loneBefore) const {
    // The lone card counts only when the meld had exactly one card, so a caller's value is ignored
    // at other counts.
    return PlayPoints(cards, countBefore, kindAfter, countBefore == 1 ? loneBefore : 0, rules);
}

} // namespace quorvane
