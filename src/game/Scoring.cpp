#include "game/Scoring.h"

namespace quorvane {

namespace {
constexpr int GoingOutBonus = 50;
constexpr int SpecialCardValue = 50;

// The value shared by held and melded cards, the ace aside.
int BaseValue(CardCode card, const Rules& rules) {
    const CardNumber number = NumberOf(card);
    if (IsJokerNumber(number))
        return 20;
    if ((rules.TwoClubs && number == TwoOfClubs) || (rules.QueenSpades && number == QueenOfSpades))
        return SpecialCardValue;
    const int rank = RankOfNumber(number);
    if (rank == 1)
        return 15;
    if (rank >= 10)
        return 10;
    return rules.ScoreBase5 ? 5 : rank;
}
} // namespace

int HeldCardValue(CardCode card, const Rules& rules) {
    return BaseValue(card, rules);
}

int MeldedCardValue(CardCode card, MeldKind kindAfter, const Rules& rules) {
    if (IsAce(card) && kindAfter == MeldKind::LowAceRun)
        return rules.ScoreBase5 ? 5 : 1;
    return BaseValue(card, rules);
}

int HeldValue(const GameState& state, SideCode side, const Rules& rules) {
    return HeldValue(state.HandOf(side), rules);
}

int HeldValue(const Hand& hand, const Rules& rules) {
    int sum = 0;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand[slot] != EmptySlot)
            sum += HeldCardValue(hand[slot], rules);
    }
    return sum;
}

int PlayPoints(std::span<const CardCode> cards, int meldCountBefore, MeldKind kindAfter,
    CardCode loneCardBefore, const Rules& rules) {
    const bool loneAceTurnedLow
        = meldCountBefore == 1 && IsAce(loneCardBefore) && kindAfter == MeldKind::LowAceRun;
    // The ace was scored as a high ace when it was laid alone; the Two that turns it low takes
    // that back and scores the ace at its low value beside its own.
    const int aceRevalued = loneAceTurnedLow
        ? MeldedCardValue(loneCardBefore, MeldKind::LowAceRun, rules)
            - MeldedCardValue(loneCardBefore, MeldKind::Run, rules)
        : 0;
    int points = 0;
    for (CardCode card : cards) {
        points += MeldedCardValue(card, kindAfter, rules);
        if (!IsJoker(card) && CardRank(card) == 2)
            points += aceRevalued;
    }
    if (rules.FourOfAKind && meldCountBefore == 0 && kindAfter == MeldKind::Group
        && cards.size() == 4)
        points *= 2;
    return points;
}

PerSide<int> GoingOutBonuses(const GameState& state, const Rules& rules) {
    PerSide<int> bonus;
    if (rules.GoingOut && state.HandOf(state.WhoseTurn).CardCount == 0)
        bonus[state.WhoseTurn] = GoingOutBonus;
    return bonus;
}

void ScoreRound(GameState& state, const Rules& rules) {
    const PerSide<int> bonus = GoingOutBonuses(state, rules);
    for (SideCode side : { SideCode::Player, SideCode::Opponent })
        state.RoundScore[side] += bonus[side] - HeldValue(state, side, rules);
    for (SideCode side : { SideCode::Player, SideCode::Opponent })
        state.GameTotal[side] += state.RoundScore[side];
}

std::optional<SideCode> RoundWinner(const GameState& state) {
    if (state.RoundScore.player > state.RoundScore.opponent)
        return SideCode::Player;
    if (state.RoundScore.opponent > state.RoundScore.player)
        return SideCode::Opponent;
    return std::nullopt;
}

bool IsGameOver(const GameState& state, const Rules& rules) {
    if (rules.BestOf7Rounds) {
        const auto winner = RoundWinner(state);
        return winner && state.RoundsWon[*winner] >= 3;
    }
    const int p = state.GameTotal.player;
    const int o = state.GameTotal.opponent;
    if (p < 500 && o < 500)
        return false;
    return !(p >= 501 && o >= 501 && p == o);
}

std::optional<SideCode> GameWinner(const GameState& state, const Rules& rules) {
    if (rules.BestOf7Rounds) {
        if (state.RoundsWon.player == state.RoundsWon.opponent)
            return std::nullopt;
        return state.RoundsWon.player > state.RoundsWon.opponent ? SideCode::Player
                                                                 : SideCode::Opponent;
    }
    if (state.GameTotal.player == state.GameTotal.opponent)
        return std::nullopt;
    return state.GameTotal.player > state.GameTotal.opponent ? SideCode::Player
                                                             : SideCode::Opponent;
}

} // namespace quorvane
