// The computer's judgement of a hand and its turn: the card grid, the meld searches, the plans,
// the discard choice, and the opponent's whole turn built on them. The Assistant and the
// AutoPlayer use the same engine on the user's hand after exchanging the two hands.
#pragma once

#include "game/GameContext.h"
#include "opponent/TurnPlan.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

// Where FillCardGrid reads its cards from.
enum GridSource : int {
    OpponentCards = 5,
    PlayerSeen = 50, // the user's cards taken from the discard pile
    PlayerUnseen = 55,
    OpponentSeen = 60,
    OpponentUnseen = 65,
    RememberedPile = 20,
    TableMelds = 30,
    TableRuns = 40,
    StockCards = 70,
    // Every card the actor has not seen: the other side's hidden cards and the stock as one set,
    // worked out from what is in view, so it never tells which of them lies where.
    UnseenCards = 75,
};

// The rank and the suit of a stored card code, read from a table: the searches ask for them at
// every card they look at.
namespace detail {
inline constexpr int RankSuitCodes = 1000; // every card code and the empty slot
inline constexpr auto RankSuitByCode = [] {
    std::array<std::uint8_t, RankSuitCodes> table {};
    for (int c = 0; c < RankSuitCodes; ++c) {
        const auto code = static_cast<CardCode>(c);
        table[static_cast<std::size_t>(c)]
            = static_cast<std::uint8_t>(CardRank(code) | CardSuit(code) << 4);
    }
    return table;
}();
} // namespace detail
inline int RankOfCode(CardCode code) {
    return code >= 0 && code < detail::RankSuitCodes
        ? detail::RankSuitByCode[static_cast<std::size_t>(code)] & 15
        : CardRank(code);
}
inline int SuitOfCode(CardCode code) {
    return code >= 0 && code < detail::RankSuitCodes
        ? detail::RankSuitByCode[static_cast<std::size_t>(code)] >> 4
        : CardSuit(code);
}

// Presence of cards by rank (1 Ace .. 13 King, 14 Joker) and suit (1..4); 0 when absent. Beside
// the values, one bit per rank for each suit and one bit per suit for each rank, kept by Set, so
// that the searches test presence and count neighbours without reading the cells.
struct CardGrid {
    std::int16_t At(int rank, int suit) const {
        return cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
    }
    void Set(int rank, int suit, std::int16_t value) {
        cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)] = value;
        const auto rankBit = static_cast<std::uint16_t>(1u << rank);
        const auto suitBit = static_cast<std::uint8_t>(1u << suit);
        auto& ranks = ranksOf[static_cast<std::size_t>(suit)];
        auto& suits = suitsOf[static_cast<std::size_t>(rank)];
        if (value != 0) {
            ranks = static_cast<std::uint16_t>(ranks | rankBit);
            suits = static_cast<std::uint8_t>(suits | suitBit);
        } else {
            ranks = static_cast<std::uint16_t>(ranks & ~rankBit);
            suits = static_cast<std::uint8_t>(suits & ~suitBit);
        }
    }
    bool Has(int rank, int suit) const { return (RanksIn(suit) >> rank & 1u) != 0; }
    // Bit r set when the card of rank r of the suit is present.
    std::uint16_t RanksIn(int suit) const { return ranksOf[static_cast<std::size_t>(suit)]; }
    // Bit s set when the card of the rank in suit s is present.
    std::uint8_t SuitsOf(int rank) const { return suitsOf[static_cast<std::size_t>(rank)]; }
    void Clear() { *this = CardGrid {}; }

private:
    std::array<std::array<std::int16_t, 5>, 15> cells {};
    std::array<std::uint16_t, 5> ranksOf {};
    std::array<std::uint8_t, 15> suitsOf {};
};

class Engine {
public:
    Engine(GameContext& ctx, SkillLevel skill);

    GameContext& ctx;
    GameState& state;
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
    SideCode Actor() const { return state.WhoseTurn; }
    // The AutoPlayer has been switched off while it runs: every loop stops at its next check.
    bool Stopped() const { return ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested; }
    // Lets the window handle what is pending (the AutoPlayer's stop among it) between two trials
    // of a search, where the table is as it really stands; not when the engine runs inside a
    // user's action that must not be re-entered.
    void YieldToWindow();
    bool MayYield = true;

    // The toolkit.
    int FillCardGrid(int source, bool clear);
    // FillCardGrid into another grid than the engine's own.
    int FillGrid(CardGrid& grid, int source, bool clear) const;
    int ConnectionValue(CardCode card, int mode) const;
    // ConnectionValue against another grid than the engine's own.
    int ConnectionIn(const CardGrid& grid, CardCode card, int mode) const;
    int HandPenalty() const;
    bool LowAceWanted(int suit) const;
    bool RunPresent(int suit, int lowRank) const;
    void FindRuns();
    void FindSets();
    void FindLayOffs();
    // A fresh plan: runs before sets in the first ordering, sets before runs in the second, then
    // the lay-offs.
    void SearchMelds(int ordering);
    void AddDiscardStep();
    int ChooseDiscard();
    void ResetPlan();
    void SavePlan();
    void RestorePlan();
    void CommitPlan();
    void MergePlan();
    void HoldBack(int total);

    // The opponent's turn.
    void PlayTurn();
    int PlanFromHand();
    void SearchDiscardTake();
    int TakeBonus(int baseline, int meldsBefore, int pts, int keptBefore, int diff, int pen) const;
    bool ChooseDrawSource();
    void HighlightChosenDiscard(int position);
    void TakeDiscards();
    void CarryOutPlan();
    void OpponentDiscard(int slot);

private:
    void RemoveFromHand(int slot);
    void AppendToHand(CardCode code);
    bool MeldsPermitted() const;
    bool SearchStops() const;
    bool PlanEmptiesHand() const;
    int PlayValue(std::span<const CardCode> cards, int countBefore, MeldKind kindAfter) const;
    bool OnTable(CardNumber number) const;
    int MeldHolding(CardCode card) const;
    void LayCards(const PlanEntry& entry, int target, const std::vector<CardCode>& cards,
        MeldKind kind, int suit);
    void Remark(std::string& lead, int points);
};

} // namespace quorvane
