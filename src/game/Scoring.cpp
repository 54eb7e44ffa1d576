/*
 * Puts a value on cards and turns those values into scores. During play, PlayPoints prices the
 * cards of one meld play; at the end of a round, ScoreRound deducts what is still held, adds the
 * going-out bonus and carries the result into the game totals. Both draw on one table of card
 * values built at compile time, with the low ace handled apart. The functions that name winners or
 * end the game only read the scores and win counts in GameState, so ScoreRound has to run before
 * them.
 */
#include "game/Scoring.h"

#include <array>
#include <cstdint>

namespace quorvane {

namespace {
constexpr int GoingOutBonus = 50;
constexpr int SpecialCardValue = 50;

// The value shared by held and melded cards, the ace aside.
constexpr int BaseValueOf(CardNumber number, bool twoClubs, bool queenSpades, bool scoreBase5) {
    if (IsJokerNumber(number))
        return 20;
    // Tested before the rank, or the Two of Clubs would count 2 and the Queen of Spades 10 even
    // with their rules on.
    if ((twoClubs && number == TwoOfClubs) || (queenSpades && number == QueenOfSpades))
        return SpecialCardValue;
    const int rank = RankOfNumber(number);
    // An ace is priced high here; MeldedCardValue lowers it where a run uses it as a One.
    if (rank == 1)
        return 15;
    if (rank >= 10)
        return 10;
    // A Seven counts 7, or 5 under ScoreBase5.
    return scoreBase5 ? 5 : rank;
}

// BaseValueOf for every card number of the deck, by the three rules it reads: a hand's value is
// asked for at every trial of the computer's searches.
constexpr auto BaseValues = [] {
    // The first index packs the three rules as bits 0 to 2, in the order BaseValuesFor uses.
    // TwoClubs with ScoreBase5 gives 1 + 4 = 5. Changing a bit in one place only would price cards
    // by the wrong rules.
    std::array<std::array<std::uint8_t, MaxDeck + 1>, 8> values {};
    for (int rules = 0; rules < 8; ++rules) {
        for (int n = 0; n <= MaxDeck; ++n)
            values[static_cast<std::size_t>(rules)][static_cast<std::size_t>(n)]
                = static_cast<std::uint8_t>(
                    BaseValueOf(n, (rules & 1) != 0, (rules & 2) != 0, (rules & 4) != 0));
    }
    return values;
}();

const std::array<std::uint8_t, MaxDeck + 1>& BaseValuesFor(const Rules& rules) {
    return BaseValues[static_cast<std::size_t>(
        (rules.TwoClubs ? 1 : 0) | (rules.QueenSpades ? 2 : 0) | (rules.ScoreBase5 ? 4 : 0))];
}

int BaseValue(CardCode card, const Rules& rules) {
    const CardNumber number = NumberOf(card);
    // Numbers outside the table are worked out directly, so they do not index past its end.
    if (number < 0 || number > MaxDeck)
        return BaseValueOf(number, rules.TwoClubs, rules.QueenSpades, rules.ScoreBase5);
    return BaseValuesFor(rules)[static_cast<std::size_t>(number)];
}
} // namespace

int HeldCardValue(CardCode card, const Rules& rules) {
    return BaseValue(card, rules);
}

int MeldedCardValue(CardCode card, MeldKind kindAfter, const Rules& rules) {
    // Only the ace depends on the meld: in a low run it drops from 15 to 1, or to 5 under
    // ScoreBase5.
    if (IsAce(card) && kindAfter == MeldKind::LowAceRun)
        return rules.ScoreBase5 ? 5 : 1;
    return BaseValue(card, rules);
}

int HeldValue(const GameState& state, SideCode side, const Rules& rules) {
    return HeldValue(state.HandOf(side), rules);
}

int HeldValue(const Hand& hand, const Rules& rules) {
    // The rules are looked up once for the whole hand, not once for each card.
    const auto& values = BaseValuesFor(rules);
    int sum = 0;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        const CardCode card = hand[slot];
        if (card == EmptySlot)
            continue;
        const CardNumber number = NumberOf(card);
        sum += number >= 0 && number <= MaxDeck ? values[static_cast<std::size_t>(number)]
                                                : HeldCardValue(card, rules);
    }
    return sum;
}

int PlayPoints(std::span<const CardCode> cards, int meldCountBefore, MeldKind kindAfter,
    CardCode loneCardBefore, const Rules& rules) {
    // Under ScoreBase5 a lone ace scored 15; turning low revalues it by 5 - 15 = -10, so a plain
    // Two adds 5 - 10 = -5 and the pair stands at 10.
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
    // Only four cards laid at once as a new group are doubled: four Kings give 40 * 2 = 80, while
    // three Kings and a later fourth give 30 + 10.
    if (rules.FourOfAKind && meldCountBefore == 0 && kindAfter == MeldKind::Group
        && cards.size() == 4)
        points *= 2;
    return points;
}

PerSide<int> GoingOutBonuses(const GameState& state, const Rules& rules) {
    PerSide<int> bonus;
    // Reads WhoseTurn, so it must still name the side that ended the round when this runs.
    if (rules.GoingOut && state.HandOf(state.WhoseTurn).CardCount == 0)
        bonus[state.WhoseTurn] = GoingOutBonus;
    return bonus;
}

void ScoreRound(GameState& state, const Rules& rules) {
    const PerSide<int> bonus = GoingOutBonuses(state, rules);
    // RoundScore already holds the points melded during the round: 40 melded with 25 held and no
    // bonus leaves 15, and a large hand can take it below zero. A second call for the same round
    // would deduct and add everything again.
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
        // Three earlier wins plus the round just won make four. A tied round has no winner and
        // does not end the game.
        return winner && state.RoundsWon[*winner] >= 3;
    }
    const int p = state.GameTotal.player;
    const int o = state.GameTotal.opponent;
    if (p < 500 && o < 500)
        return false;
    // With a side at 500 or more, 510 to 480 ends the game, but 510 to 510 plays on.
    return !(p >= 501 && o >= 501 && p == o);
}

std::optional<SideCode> GameWinner(const GameState& state, const Rules& rules) {
    if (rules.BestOf7Rounds) {
        // Works from the win counts as they stand: at 3 to 3 the deciding round must have been
        // counted already, or there is no winner.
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
