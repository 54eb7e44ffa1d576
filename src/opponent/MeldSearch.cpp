// The searches for the new melds and lay-offs a hand can make this turn. They play on the
// engine's seat exactly as a real play would; the caller keeps a copy of the seat to put back.
#include "game/MeldRules.h"
#include "game/TurnRules.h"
#include "opponent/Engine.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace quorvane {

bool Engine::MeldsPermitted() const {
    if (Skill() == 0)
        return false;
    return MayMeld(table.Born, rules);
}

bool Engine::RoomForNewMeld() {
    return !table.Melds.Full() || JoinSplitRuns(table.Melds);
}

bool Engine::SearchStops() const {
    return Stopped() || table.Own.CardCount < KeepForDiscard() + 3;
}

void Engine::FindRuns() {
    if (!MeldsPermitted() || rules.RestrictMelds == MeldRestriction::SameRankOnly)
        return;
    Hand& hand = table.Own;
    for (int suit = Clubs; suit <= Hearts; ++suit) {
        const int lowest = LowAceWanted(suit) ? 1 : 2;
        // From the highest run down; a run laid takes its cards out of the grid before the next
        // is looked for. The stops are checked where a run would be laid: nothing between two
        // runs changes them.
        for (int r = 12; r >= lowest; --r) {
            r = HighestRunFrom(suit, r);
            if (r < lowest)
                break;
            if (SearchStops() || !RoomForNewMeld())
                return;
            PlanEntry entry;
            entry.Kind = r == 1 ? NewLowAceRun : NewRun;
            entry.Suit = suit;
            std::array<CardCode, 3> cards {};
            for (int k = 0; k < 3; ++k) {
                const int rank = r + k == 14 ? 1 : r + k;
                const int slot = Grid.At(rank, suit);
                cards[static_cast<std::size_t>(k)] = hand[slot];
                entry.Append(hand[slot]);
                RemoveFromHand(slot);
            }
            Meld& meld = table.Melds[++table.Melds.MeldCount];
            meld = Meld {};
            meld.Kind = r == 1 ? MeldKind::LowAceRun : MeldKind::Run;
            meld.Suit = suit;
            meld.Low = r;
            meld.High = r + 2;
            for (CardCode c : cards)
                meld.Cards[static_cast<std::size_t>(++meld.Count)] = c;
            OrderMeldCards(meld);
            entry.Points = PlayValue(cards, 0, meld.Kind);
            Plan.Append(entry);
        }
    }
}

void Engine::FindSets() {
    if (!MeldsPermitted() || rules.RestrictMelds == MeldRestriction::RunsOnly)
        return;
    Hand& hand = table.Own;
    // The ranks held in three suits or more, read once: a group laid takes out only cards of
    // its own rank.
    const auto& bySuit = Grid.Present().ranksOf;
    const unsigned a = bySuit[1], b = bySuit[2], c = bySuit[3], d = bySuit[4];
    const unsigned candidates = (a & b & (c | d)) | (c & d & (a | b));
    for (int rank = 1; rank <= 14; ++rank) {
        if ((candidates >> rank & 1u) == 0)
            continue;
        // Only a rank held in three suits or more can make a group; the stops are checked where
        // one would be laid, as nothing between two groups changes them.
        int n = SuitsHolding(rank);
        if (n < 3)
            continue;
        if (SearchStops() || !RoomForNewMeld())
            return;
        int keptSuit = 0;
        if (n == 4) {
            // A card that sits inside a run of its own suit is worth more there.
            for (int s = 1; s <= 4; ++s) {
                if (ConnectionValue(hand[Grid.At(rank, s)], RawConnection) == 147) {
                    keptSuit = s;
                    n = 3;
                    break;
                }
            }
        }
        if (n < 3)
            continue;
        PlanEntry entry;
        entry.Kind = NewGroup;
        entry.Suit = GroupSuit;
        std::array<CardCode, 4> held {};
        std::size_t count = 0;
        for (int s = 1; s <= 4; ++s) {
            if (!Grid.Has(rank, s) || s == keptSuit)
                continue;
            if (KeepForDiscard() >= hand.CardCount) {
                --n;
                continue;
            }
            const int slot = Grid.At(rank, s);
            held[count++] = hand[slot];
            entry.Append(hand[slot]);
            RemoveFromHand(slot);
        }
        const std::span<const CardCode> cards(held.data(), count);
        Meld& meld = table.Melds[++table.Melds.MeldCount];
        meld = Meld {};
        meld.Kind = MeldKind::Group;
        meld.Suit = GroupSuit;
        meld.High = meld.Low = rank;
        for (CardCode c : cards)
            meld.Cards[static_cast<std::size_t>(++meld.Count)] = c;
        OrderMeldCards(meld);
        entry.Points = PlayValue(cards, 0, MeldKind::Group);
        Plan.Append(entry);
    }
}

void Engine::CompleteUnfinishedMelds() {
    if (!MeldsPermitted())
        return;
    Hand& hand = table.Own;
    for (int m = 1; m <= table.Melds.MeldCount; ++m) {
        Meld& meld = table.Melds[m];
        if (meld.Count <= 0 || meld.Count >= 3)
            continue;
        // The first card, or pair of cards, in hand order that the meld takes as the user's
        // action would and that completes it.
        const int needed = 3 - meld.Count;
        if (hand.CardCount - needed < KeepForDiscard())
            return;
        std::vector<int> slots;
        for (int slot = 1; slot <= hand.SlotCount; ++slot) {
            if (hand[slot] != EmptySlot)
                slots.push_back(slot);
        }
        std::vector<CardCode> found;
        for (std::size_t i = 0; i < slots.size() && found.empty(); ++i) {
            for (std::size_t j = needed == 1 ? i : i + 1; j < slots.size() && found.empty(); ++j) {
                std::vector<CardCode> cards { hand[slots[i]] };
                if (needed == 2)
                    cards.push_back(hand[slots[j]]);
                if (TestMeld(cards, m, table.Melds, rules).valid)
                    found = cards;
                if (needed == 1)
                    break;
            }
        }
        if (found.empty() || Stopped())
            continue;
        // Laid one card at a time, each where it fits as the meld then stands.
        if (found.size() == 2 && !TestMeld({ found[0] }, m, table.Melds, rules).valid)
            std::swap(found[0], found[1]);
        for (CardCode card : found) {
            const std::vector<CardCode> one { card };
            const MeldVerdict verdict = TestMeld(one, m, table.Melds, rules);
            if (!verdict.valid)
                break;
            PlanEntry entry;
            entry.Kind = LayOff;
            entry.Append(card);
            entry.Anchor = meld[1];
            const int countBefore = meld.Count;
            const CardCode loneBefore = meld[1];
            ApplyMeld(one, m, verdict, table.Melds, table.Side);
            entry.Points = PlayValue(one, countBefore, meld.Kind, loneBefore);
            RemoveFromHand(hand.FindCard(card));
            Plan.Append(entry);
        }
    }
}

void Engine::SearchMelds(int ordering) {
    ResetPlan();
    if (table.Melds.HasUnfinished())
        CompleteUnfinishedMelds();
    if (ordering == 1) {
        FindRuns();
        FindSets();
    } else {
        FindSets();
        FindRuns();
    }
    FindLayOffs();
}

namespace {
// Whether the two sets share a card.
bool Meets(const CardSet& a, const CardSet& b) {
    unsigned shared = 0;
    for (std::size_t s = 0; s < a.ranksOf.size(); ++s)
        shared |= a.ranksOf[s] & b.ranksOf[s];
    return shared != 0;
}

// Whether the cards hold three of a suit in sequence or one rank in three suits: without either
// no ordering of the searches lays a new meld, and nothing sets them apart.
bool MayHoldNewMeld(const CardSet& cards) {
    for (int suit = 1; suit <= 4; ++suit) {
        const unsigned ranks = cards.ranksOf[static_cast<std::size_t>(suit)] & 0x3FFEu;
        const unsigned placed = ranks | (ranks >> 1 & 1u) << 14;
        if ((placed & placed >> 1 & placed >> 2) != 0)
            return true;
    }
    const auto& bySuit = cards.ranksOf;
    const unsigned a = bySuit[1], b = bySuit[2], c = bySuit[3], d = bySuit[4];
    return ((a & b & (c | d)) | (c & d & (a | b))) != 0;
}
} // namespace

void Engine::SearchHand(int ordering, const CardGrid* handGrid) {
    // Between the two orderings the callers change neither the grid nor anything the searches
    // read; the hand and the melds are put back as they were before the first.
    const Repeat repeat = ordering == 2 ? repeat_ : Repeat::Searches;
    repeat_ = Repeat::Searches;
    if (repeat == Repeat::NothingLaid) {
        ResetPlan();
        return;
    }
    if (repeat == Repeat::SameFinds && !Stopped()) {
        const SearchedHand& kept = *searched_;
        ResetPlan();
        table.Own = kept.own;
        table.Melds = kept.melds;
        for (int i = 2; i <= kept.lastEntry; ++i)
            Plan[i] = kept.entries[static_cast<std::size_t>(i)];
        Plan.LastEntry = kept.lastEntry;
        Plan.Written = std::max(Plan.Written, kept.lastEntry);
        return;
    }
    if (handGrid)
        Grid = *handGrid;
    else
        FillCardGrid(OwnCards, true);
    const CardSet& held = Grid.Present();
    const bool noNewMeld = !MayHoldNewMeld(held);
    // Nothing to lay at all: the searches would only start the plan afresh.
    if (!MeldsPermitted()
        || (noNewMeld && !table.Melds.HasUnfinished()
            && (table.Melds.MeldCount == 0 || !Meets(held, LayOffReach())))) {
        ResetPlan();
        if (ordering == 1)
            repeat_ = Repeat::NothingLaid;
        return;
    }
    SearchMelds(ordering);
    if (ordering != 1 || !noNewMeld)
        return;
    repeat_ = Repeat::SameFinds;
    SearchedHand& kept = searched_ ? *searched_ : searched_.emplace(SearchedHand {});
    kept.own = table.Own;
    kept.melds = table.Melds;
    kept.lastEntry = Plan.LastEntry;
    for (int i = 2; i <= Plan.LastEntry; ++i)
        kept.entries[static_cast<std::size_t>(i)] = Plan[i];
}

CardSet Engine::LayOffReach() const {
    CardSet set;
    for (int m = 1; m <= table.Melds.MeldCount; ++m) {
        const Meld& meld = table.Melds[m];
        if (meld.Count <= 0)
            continue;
        if (meld.IsGroup()) {
            // Its rank in every suit.
            if (meld.Low >= 0 && meld.Low <= 14) {
                const auto bit = static_cast<std::uint16_t>(1u << meld.Low);
                for (std::size_t s = 1; s <= 4; ++s)
                    set.ranksOf[s] = static_cast<std::uint16_t>(set.ranksOf[s] | bit);
                set.suitsOf[static_cast<std::size_t>(meld.Low)] |= 0x1E;
            }
        } else if (meld.Suit >= 1 && meld.Suit <= 4) {
            if (meld.High == 13)
                set.Add(1, meld.Suit);
            if (meld.Low >= 1 && meld.Low <= 14)
                set.Add(meld.Low - 1, meld.Suit);
            if (meld.High >= 0 && meld.High <= 12)
                set.Add(meld.High + 1, meld.Suit);
        }
    }
    return set;
}

void Engine::FindLayOffs() {
    if (!MeldsPermitted() || table.Melds.MeldCount == 0)
        return;
    Hand& hand = table.Own;
    const int keep = KeepForDiscard();
    CardSet reach = LayOffReach();
    bool laid = true;
    while (laid) {
        laid = false;
        for (int slot = 1; slot <= hand.SlotCount; ++slot) {
            if (hand.CardCount == keep || Stopped())
                return;
            const CardCode card = hand[slot];
            if (card == EmptySlot)
                continue;
            const int rank = RankOfCode(card);
            const int suit = SuitOfCode(card);
            if (!reach.Has(rank, suit))
                continue;
            for (int m = 1; m <= table.Melds.MeldCount; ++m) {
                Meld& meld = table.Melds[m];
                enum { None, HighEnd, LowEnd, OnGroup } place = None;
                if (meld.IsGroup()) {
                    if (rank == meld.Low && meld.Count > 0)
                        place = OnGroup;
                } else if (suit == meld.Suit && !IsJoker(card) && meld.Count > 0) {
                    if (rank == 1 && meld.High == 13 && rules.AceHighAllowed())
                        place = HighEnd;
                    else if (meld.Low == rank + 1 && !LoneAceLowOnly(meld, rules)
                        && (rank != 1 || (rules.AceLowAllowed() && LowAceWanted(meld.Suit))))
                        place = LowEnd;
                    else if (rank == meld.High + 1)
                        place = HighEnd;
                }
                if (place == None || meld.Count >= MaxMeldCards)
                    continue;
                PlanEntry entry;
                entry.Kind = LayOff;
                entry.Append(card);
                entry.Anchor = place == LowEnd ? meld[meld.Count] : meld[1];
                const int countBefore = meld.Count;
                const CardCode loneBefore = meld[1];
                meld.Cards[static_cast<std::size_t>(++meld.Count)] = card;
                if (place == HighEnd)
                    meld.High = rank == 1 ? 14 : rank;
                else if (place == LowEnd) {
                    meld.Low = rank;
                    if (rank == 1)
                        meld.Kind = MeldKind::LowAceRun;
                }
                OrderMeldCards(meld);
                entry.Points = PlayValue(std::span<const CardCode>(&card, 1), countBefore,
                    place == LowEnd && rank == 1
                        ? MeldKind::LowAceRun
                        : (meld.IsGroup() ? MeldKind::Group : MeldKind::Run),
                    loneBefore);
                RemoveFromHand(slot);
                Plan.Append(entry);
                laid = true;
                if (hand.CardCount == keep)
                    return;
                reach = LayOffReach();
                break;
            }
        }
    }
}

void Engine::AddDiscardStep(DiscardTiming timing) {
    pendingDiscard_ = {};
    const Hand& hand = table.Own;
    if (hand.CardCount > 0) {
        const int randomChoice = RandomDiscard();
        const bool rated = Skill() > 1 && randomChoice != 0 && timing != DiscardTiming::Unrated;
        const int slot
            = rated && timing == DiscardTiming::Now ? RatedDiscard(randomChoice) : randomChoice;
        if (slot > 0) {
            PlanEntry entry;
            entry.Kind = DiscardCard;
            entry.Append(hand[slot]);
            Plan.Append(entry);
            if (rated && timing == DiscardTiming::WhenKept)
                pendingDiscard_ = { Plan.LastEntry, slot, TakePosition, table.JustTakenCard };
        }
    }
    AddGoOutStep();
    // A full plan takes the way out in place of the discard.
    if (pendingDiscard_.entry != 0 && Plan[pendingDiscard_.entry].Kind != DiscardCard)
        pendingDiscard_ = {};
}

void Engine::SettleTrialDiscard() {
    if (pendingDiscard_.entry == 0)
        return;
    const PendingDiscard pending = pendingDiscard_;
    pendingDiscard_ = {};
    // The choice as it would have been made when the step was added.
    const int take = TakePosition;
    const CardCode justTaken = table.JustTakenCard;
    TakePosition = pending.takePosition;
    table.JustTakenCard = pending.justTaken;
    const int slot = RatedDiscard(pending.randomChoice);
    TakePosition = take;
    table.JustTakenCard = justTaken;
    Plan[pending.entry].Card(1) = table.Own[slot];
}

void Engine::AddGoOutStep() {
    const Hand& hand = table.Own;
    if ((hand.CardCount == 0 && TakePosition == 0) || (hand.CardCount < 2 && TakePosition != 0)) {
        PlanEntry out;
        out.Kind = GoOut;
        Plan.Append(out);
    }
}

} // namespace quorvane
