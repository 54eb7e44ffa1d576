// The computer's judgement of a hand and its turn: the card grid, the meld searches, the plans,
// the discard choice, and the opponent's whole turn built on them. The Assistant and the
// AutoPlayer use the same engine on the user's hand after exchanging the two hands.
#pragma once

#include "game/GameContext.h"
#include "opponent/TurnPlan.h"

#include <array>
#include <cstdint>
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

// Presence of cards by rank (1 Ace .. 13 King, 14 Joker) and suit (1..4); 0 when absent.
struct CardGrid {
    std::array<std::array<std::int16_t, 5>, 15> cells {};
    std::int16_t& At(int rank, int suit) {
        return cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
    }
    std::int16_t At(int rank, int suit) const {
        return cells[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
    }
    bool Has(int rank, int suit) const { return At(rank, suit) != 0; }
    void Clear() { cells = {}; }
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
    bool Stopped() const;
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
    int ConnectionValue(CardCode card, int mode) const;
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
    int PlayValue(const std::vector<CardCode>& cards, int countBefore, MeldKind kindAfter) const;
    bool OnTable(CardNumber number) const;
    int MeldHolding(CardCode card) const;
    void LayCards(const PlanEntry& entry, int target, const std::vector<CardCode>& cards,
        MeldKind kind, int suit);
    void Remark(std::string& lead, int points);
};

} // namespace quorvane
