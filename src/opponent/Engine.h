// The computer's judgement of a hand and its turn: the card grid, the meld searches, the plans,
// the discard choice, and the opponent's whole turn built on them. The engine plans on a copy of
// the table seen from one side's seat (the opponent's, or the user's for the Assistant and the
// AutoPlayer) and carries out only what it chose, on the game itself.
#pragma once

#include "game/GameContext.h"
#include "opponent/Seat.h"
#include "opponent/TurnPlan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

// Where FillCardGrid reads its cards from, on the seat the engine plans from.
enum GridSource : int {
    OwnCards = 5,
    OtherSeen = 50, // the other side's cards it was seen to take from the discard pile
    OwnSeen = 60, // the own cards the other side saw taken from the pile
    OwnUnseen = 65,
    RememberedPile = 20,
    TableMelds = 30,
    TableRuns = 40,
    // Every card the side has not seen: the other side's hidden cards and the stock as one set,
    // worked out from what is in view, so it never tells which of them lies where.
    UnseenCards = 75,
};

// The modes of ConnectionValue: the graded value of a card against the grid, the raw sum of its
// neighbours, the same without the cards of its rank, and how many melds it would complete.
enum ConnectionMode : int {
    GradedConnection = 1,
    RawConnection = 4,
    RunConnection = 40,
    MeldCompletion = 999,
};

// The rank, the suit and whether it is a joker of a stored card code, read from a table: the
// searches ask for them at every card they look at.
struct CardKey {
    int rank = 0;
    int suit = 0;
    bool joker = false;
};
namespace detail {
inline constexpr int KeyedCodes = 1000; // every card code and the empty slot
inline constexpr auto KeyByCode = [] {
    std::array<std::uint8_t, KeyedCodes> table {};
    for (int c = 0; c < KeyedCodes; ++c) {
        const auto code = static_cast<CardCode>(c);
        table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
            CardRank(code) | CardSuit(code) << 4 | (IsJoker(code) ? 1 : 0) << 7);
    }
    return table;
}();
} // namespace detail
inline CardKey KeyOf(CardCode code) {
    if (code < 0)
        return {}; // no card
    if (code >= detail::KeyedCodes)
        return { CardRank(code), CardSuit(code), IsJoker(code) };
    const unsigned packed = detail::KeyByCode[static_cast<std::size_t>(code)];
    return { static_cast<int>(packed & 15u), static_cast<int>(packed >> 4 & 7u), packed >= 128 };
}
inline int RankOfCode(CardCode code) {
    return KeyOf(code).rank;
}
inline int SuitOfCode(CardCode code) {
    return KeyOf(code).suit;
}

// Which cards a source holds: for each suit a bit per rank (1..14, 14 the joker) and for each rank
// a bit per suit (1..4), so that presence, neighbours in a suit and the suits holding a rank are
// each one read.
struct CardSet {
    std::array<std::uint16_t, 5> ranksOf {};
    std::array<std::uint8_t, 15> suitsOf {};

    // rank 0..14 and suit 0..4, as every stored card code gives (0 for none).
    void Add(int rank, int suit) {
        auto& ranks = ranksOf[static_cast<std::size_t>(suit)];
        auto& suits = suitsOf[static_cast<std::size_t>(rank)];
        ranks = static_cast<std::uint16_t>(ranks | 1u << rank);
        suits = static_cast<std::uint8_t>(suits | 1u << suit);
    }
    void Remove(int rank, int suit) {
        auto& ranks = ranksOf[static_cast<std::size_t>(suit)];
        auto& suits = suitsOf[static_cast<std::size_t>(rank)];
        ranks = static_cast<std::uint16_t>(ranks & ~(1u << rank));
        suits = static_cast<std::uint8_t>(suits & ~(1u << suit));
    }
    bool Has(int rank, int suit) const {
        return rank >= 0 && rank <= 14 && suit >= 0 && suit <= 4
            && (ranksOf[static_cast<std::size_t>(suit)] >> rank & 1u) != 0;
    }
    CardSet& operator|=(const CardSet& other) {
        for (std::size_t s = 0; s < ranksOf.size(); ++s)
            ranksOf[s] = static_cast<std::uint16_t>(ranksOf[s] | other.ranksOf[s]);
        for (std::size_t r = 0; r < suitsOf.size(); ++r)
            suitsOf[r] = static_cast<std::uint8_t>(suitsOf[r] | other.suitsOf[r]);
        return *this;
    }
};

// Presence of cards by rank (1 Ace .. 13 King, 14 Joker) and suit (1..4); 0 when absent. Set also
// keeps the set of the cards present, which the searches test instead of reading the cells.
struct CardGrid {
    std::int16_t At(int rank, int suit) const {
        return cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
    }
    void Set(int rank, int suit, std::int16_t value) {
        cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)] = value;
        if (value != 0)
            present.Add(rank, suit);
        else
            present.Remove(rank, suit);
    }
    bool Has(int rank, int suit) const { return present.Has(rank, suit); }
    const CardSet& Present() const { return present; }
    void Clear() { *this = CardGrid {}; }
    // Set for a card of a hand, the value its slot; false for an empty slot or no card.
    bool SetSlot(CardCode code, int slot) {
        if (code == EmptySlot || code == 0)
            return false;
        const CardKey key = KeyOf(code);
        cells[static_cast<std::size_t>(key.rank)][static_cast<std::size_t>(key.suit)]
            = static_cast<std::int16_t>(slot);
        present.Add(key.rank, key.suit);
        return true;
    }
    // SetSlot for each card of the hand in slot order.
    int SetSlots(const Hand& hand) {
        int recorded = 0;
        for (int slot = 1; slot <= hand.SlotCount; ++slot)
            recorded += SetSlot(hand[slot], slot) ? 1 : 0;
        return recorded;
    }

private:
    std::array<std::array<std::int16_t, 5>, 15> cells {};
    CardSet present;
};

class Engine {
public:
    // Plans from the seat of the side whose turn it is, or of the side given.
    Engine(GameContext& ctx, SkillLevel skill);
    Engine(GameContext& ctx, SkillLevel skill, SideCode side);

    GameContext& ctx;
    GameState& live; // the game itself: only the plays carried out change it
    Seat table; // the copy every plan is worked out on
    const Rules& rules;

    SkillLevel EffectiveSkill;
    int TakePosition = 0;
    CardGrid Grid;
    TurnPlan Plan; // the plan being built
    TurnPlan BestPlan; // the best found so far
    TurnPlan CommittedPlan; // the plan being carried out
    std::array<int, MaxHandSlots + 1> DiscardPriority {};

    int Skill() const { return static_cast<int>(EffectiveSkill); }
    int KeepForDiscard() const { return rules.DiscardToGoOut ? 1 : 0; }
    SideCode Actor() const { return table.Side; }
    // The seat taken again from the game, after a play has changed it.
    void Reseat();
    // What a trial changed on the seat (the hand, the melds, whether the side is born) put back
    // from a copy; the take the search settled on stays.
    void PutBack(const Seat& saved);
    // The AutoPlayer has been switched off while it runs: every loop stops at its next check.
    bool Stopped() const { return ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested; }
    // Lets the window handle what is pending (the AutoPlayer's stop among it) between two trials
    // of a search, where the table is as it really stands; not when the engine runs inside a
    // user's action that must not be re-entered.
    void YieldToWindow();
    bool MayYield = true;
    // A stronger level's choices imposed on the turn: the plain take draws from the stock, and
    // the card discarded at the end of the plan (0 leaves the plan's own; a card no longer in
    // hand is ignored).
    bool DrawFromStockOnly = false;
    CardCode ImposedDiscard = 0;

    // The toolkit.
    int FillCardGrid(int source, bool clear);
    // The cards FillCardGrid(source) records, as a set.
    CardSet CardsOf(int source) const;
    int ConnectionValue(CardCode card, ConnectionMode mode) const;
    // ConnectionValue against a set of cards in place of the grid.
    int ConnectionIn(const CardSet& cards, CardCode card, ConnectionMode mode) const {
        return ConnectionIn(cards, KeyOf(card), mode);
    }
    int ConnectionIn(const CardSet& cards, CardKey card, ConnectionMode mode) const;
    int HandPenalty() const;
    bool LowAceWanted(int suit) const;
    bool RunPresent(int suit, int lowRank) const;
    // The highest rank from top (12) down from which RunPresent holds for the suit, or 0.
    int HighestRunFrom(int suit, int top) const;
    // How many suits hold the rank in the grid.
    int SuitsHolding(int rank) const;
    void FindRuns();
    void FindSets();
    void FindLayOffs();
    // Every card some meld on the table might take, a few more perhaps: a card outside it is not
    // tried against each meld.
    CardSet LayOffReach() const;
    // Lays off onto a meld of fewer than three cards (one the user began earlier in the turn)
    // the cards that complete it, as the user's actions would take them, before anything else.
    void CompleteUnfinishedMelds();
    // A fresh plan: runs before sets in the first ordering, sets before runs in the second, then
    // the lay-offs.
    void SearchMelds(int ordering);
    // The grid filled from the hand, then SearchMelds. The second ordering, asked right after the
    // first on the same hand and melds, finds what the first found when the hand holds no run
    // and no group at all: it then takes the first's result instead of searching again, and
    // after a first that could lay nothing it lays nothing either.
    // A caller that holds the grid FillCardGrid(OwnCards, true) would make passes it.
    void SearchHand(int ordering, const CardGrid* handGrid = nullptr);
    // The first ordering could lay nothing: it left the seat as it found it, and the second
    // lays nothing either.
    bool SecondOrderingLaysNothing() const { return repeat_ == Repeat::NothingLaid; }
    // The second ordering leaves the hand as the first left it (unless the search is stopped).
    bool SecondOrderingRepeats() const { return repeat_ != Repeat::Searches; }
    // The discard that ends a plan (and the way out when the hand is empty). A trial plan of a
    // search draws the random pick at once, as every trial draws it, but the rated choice of the
    // card waits until the plan is kept (SavePlan or CommitPlan): a trial's discard card is read
    // only in a kept plan. The hand and the melds must stay as they are until then; ResetPlan and
    // RestorePlan drop the pending choice.
    // A plan that only measures what the hand is worth (Unrated) draws the random pick as every
    // plan does, but never rates the card: nothing reads that plan's discard.
    enum class DiscardTiming { Now, WhenKept, Unrated };
    struct PendingDiscard {
        int entry = 0; // the plan entry whose card is still the random pick
        int randomChoice = 0;
        int takePosition = 0;
        CardCode justTaken = 0;
    };
    void AddDiscardStep(DiscardTiming timing = DiscardTiming::Now);
    void AddTrialDiscardStep() { AddDiscardStep(DiscardTiming::WhenKept); }
    int ChooseDiscard();
    void ResetPlan();
    void SavePlan();
    // Of plans kept one after another, only the last one's discard is ever read: KeepPlan saves
    // the plan as SavePlan does but leaves a pending discard unrated, with the hand and melds it
    // was planned on; SettleKept rates the last one kept into BestPlan, the seat and the grid
    // left as they stand.
    struct KeptDiscard {
        PendingDiscard pending;
        Hand own;
        MeldTable melds;
    };
    void KeepPlan(KeptDiscard& kept);
    // A caller that puts its saved seat back straight after asks for the hand and the melds not
    // to be restored: they are then the kept plan's.
    enum class AfterSettle { SeatRestored, SeatPutBackByCaller };
    void SettleKept(KeptDiscard& kept, AfterSettle after = AfterSettle::SeatRestored);
    void RestorePlan();
    void CommitPlan();
    void MergePlan();
    void HoldBack(int total);

    // The opponent's turn.
    void PlayTurn();
    // The best plan from the hand as it stands, and what it is worth. A plan only measured (the
    // baseline of the search for a take, which a take found replaces and none found leaves to be
    // planned afresh) leaves its discard unrated.
    int PlanFromHand(bool measuredOnly = false);
    void SearchDiscardTake();
    int TakeBonus(int baseline, int meldsBefore, int pts, int keptBefore, int diff, int pen) const;
    bool ChooseDrawSource();
    // The opponent takes nothing and the round ends, told unless the AutoPlayer runs.
    void DeclineTheTake();
    // The turn's constraints cleared, on the seat and on the game.
    void ClearTake();
    void HighlightChosenDiscard(int position);
    void TakeDiscards();
    void CarryOutPlan();
    void OpponentDiscard(int slot);

private:
    // Calls record(code, value) for each card of a FillCardGrid source, with the value the grid
    // keeps for it.
    template <typename Record> int ForEachCard(int source, Record&& record) const;
    PendingDiscard pendingDiscard_;
    // What the first ordering of SearchHand left, kept for the second when both must agree.
    // What the second ordering does: search, lay nothing, or take the first's finds.
    enum class Repeat { Searches, NothingLaid, SameFinds };
    Repeat repeat_ = Repeat::Searches;
    struct SearchedHand {
        Hand own;
        MeldTable melds;
        int lastEntry = 2;
        std::array<PlanEntry, MaxPlanEntries + 1> entries;
    };
    std::optional<SearchedHand> searched_; // made when first needed

    int RandomDiscard();
    // The opponent's hand in the game itself, for the takes carried out.
    void AppendToLiveHand(CardCode code);
    int RatedDiscard(int randomChoice);
    bool DiscardAllowed(int slot) const;
    void SettleTrialDiscard();
    void AddGoOutStep();
    void RemoveFromHand(int slot);
    void AppendToHand(CardCode code);
    bool MeldsPermitted() const;
    // Whether a new meld has a place in the meld table, joining a run the display shows as two
    // when the table is full.
    bool RoomForNewMeld();
    bool SearchStops() const;
    bool PlanEmptiesHand() const;
    // The points a play scores, as the user's action scores it: loneBefore is the card of a
    // one-card meld played onto (0 otherwise).
    int PlayValue(std::span<const CardCode> cards, int countBefore, MeldKind kindAfter,
        CardCode loneBefore = 0) const;
    bool OnTable(CardNumber number) const;
    int MeldHolding(CardCode card) const;
    void LayCards(const PlanEntry& entry, int target, const std::vector<CardCode>& cards,
        MeldKind kind, int suit);
    void Remark(std::string& lead, int points);
};

// In the header, so that each caller's mode folds into it.
inline int Engine::ConnectionIn(const CardSet& cards, CardKey card, ConnectionMode mode) const {
    const int r = card.rank;
    const int s = card.suit;
    const bool joker = card.joker;
    // How many bits are set of four, by the bits of suits 1..4.
    static constexpr std::array<int, 16> suitCount { 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3,
        4 };

    int g = 0;
    if (mode != RunConnection)
        g += 29 * suitCount[(cards.suitsOf[static_cast<std::size_t>(r)] & ~(1u << s)) >> 1 & 15u];
    if (!joker) {
        // The suit's ranks two places up (bit r + 2 for rank r), the ace also above the king
        // when it may count high, so that every neighbour asked is a bit of it.
        const unsigned ranks = cards.ranksOf[static_cast<std::size_t>(s)] & 0x3FFEu;
        const unsigned acePlaced = rules.AceHighAllowed() ? ranks | (ranks >> 1 & 1u) << 14 : ranks;
        const unsigned bits = acePlaced << 2;
        // By the ranks two below to two above a card, bit 0 the lowest: a neighbour is worth 30,
        // the card beyond it 30 more, or 14 without the card between.
        static constexpr auto around = [] {
            constexpr std::array<int, 4> side { 0, 30, 14, 60 }; // by near | far << 1
            std::array<int, 32> value {};
            for (unsigned w = 0; w < 32; ++w)
                value[w] = side[(w >> 1 & 1u) | (w & 1u) << 1]
                    + side[(w >> 3 & 1u) | (w >> 4 & 1u) << 1];
            return value;
        }();
        auto near = [bits](int rank) { return around[bits >> rank & 31u]; };
        if (r == 1) {
            // The ace has neighbours above it when it may count low, below it (as rank 14) when
            // it may count high.
            if (rules.AceLowAllowed())
                g += near(1);
            if (rules.AceHighAllowed())
                g += near(14);
        } else {
            g += near(r);
        }
    }

    switch (mode) {
    case RawConnection:
        return g;
    case MeldCompletion:
        if (joker)
            return 0;
        if (g == 102)
            return 2;
        return g == 44 || g == 58 ? 1 : 0;
    default:
        if (g >= 60)
            return 600;
        switch (g) {
        case 58:
            return 500;
        case 57:
        case 59:
            return 450;
        case 44:
            return 200;
        case 43:
            return 400;
        case 28:
        case 29:
        case 30:
            return 300;
        case 14:
            return 100;
        default:
            return 0;
        }
    }
}

inline int Engine::HighestRunFrom(int suit, int top) const {
    // Bit r set when the ranks r, r + 1 and r + 2 of the suit are in the grid, the ace standing
    // also above the king when it may count high, and at the bottom only when it may count low.
    const unsigned ranks = Grid.Present().ranksOf[static_cast<std::size_t>(suit)] & 0x3FFEu;
    const unsigned placed = rules.AceHighAllowed() ? ranks | (ranks >> 1 & 1u) << 14 : ranks;
    unsigned starts = placed & placed >> 1 & placed >> 2;
    if (!rules.AceLowAllowed())
        starts &= ~2u;
    starts &= (2u << top) - 1;
    return starts == 0 ? 0 : std::bit_width(starts) - 1;
}

inline int Engine::SuitsHolding(int rank) const {
    const unsigned suits = Grid.Present().suitsOf[static_cast<std::size_t>(rank)];
    return static_cast<int>(
        (suits >> 1 & 1u) + (suits >> 2 & 1u) + (suits >> 3 & 1u) + (suits >> 4 & 1u));
}

} // namespace quorvane
