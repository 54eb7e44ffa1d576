/*
 * Turns a card code into words through tables indexed by rank and suit. The origin digit drops out
 * when the code is divided by ten, so it never affects the name. Jokers are caught before the rank
 * tables, which end at 13 while a joker's rank is 14.
 */
#include "core/Cards.h"

#include "core/Translatable.h"

#include <array>

namespace quorvane {

namespace {
constexpr std::array<const char*, 14> rankWords { "", QV_TR("Table", "Ace"), QV_TR("Table", "Two"),
    QV_TR("Table", "Three"), QV_TR("Table", "Four"), QV_TR("Table", "Five"), QV_TR("Table", "Six"),
    QV_TR("Table", "Seven"), QV_TR("Table", "Eight"), QV_TR("Table", "Nine"), QV_TR("Table", "Ten"),
    QV_TR("Table", "Jack"), QV_TR("Table", "Queen"), QV_TR("Table", "King") };
constexpr std::array<const char*, 5> suitWords { "", QV_TR("Table", "Clubs"),
    QV_TR("Table", "Diamonds"), QV_TR("Table", "Spades"), QV_TR("Table", "Hearts") };
constexpr std::array<const char*, 14> rankPlurals { "", QV_TR("Table", "Aces"),
    QV_TR("Table", "Twos"), QV_TR("Table", "Threes"), QV_TR("Table", "Fours"),
    QV_TR("Table", "Fives"), QV_TR("Table", "Sixes"), QV_TR("Table", "Sevens"),
    QV_TR("Table", "Eights"), QV_TR("Table", "Nines"), QV_TR("Table", "Tens"),
    QV_TR("Table", "Jacks"), QV_TR("Table", "Queens"), QV_TR("Table", "Kings") };
} // namespace

std::string RankPluralName(CardCode code) {
    if (IsJoker(code))
        return QV_TR("Table", "Jokers");
    // Card number 0 has rank 0, so the range test returns "s" rather than the unused entry 0.
    const int rank = CardRank(code);
    return rank >= 1 && rank <= 13 ? rankPlurals[static_cast<std::size_t>(rank)] : "s";
}

std::string RankName(CardCode code) {
    if (IsJoker(code))
        return QV_TR("Table", "Joker");
    const int rank = CardRank(code);
    return rank >= 1 && rank <= 13 ? rankWords[static_cast<std::size_t>(rank)] : "";
}

std::string SuitName(CardCode code) {
    // CardSuit gives 0 to 4, so the index stays within the table; jokers 53 to 56 yield Clubs to
    // Hearts.
    return suitWords[static_cast<std::size_t>(CardSuit(code))];
}

std::string CardName(CardCode code) {
    if (IsJoker(code))
        return QV_TR("Table", "Joker");
    // Code 382 is card 38: rank 38 - 13 * 2 = 12, suit 37 / 13 + 1 = 3, the Queen of Spades.
    return Compose(QV_TR("Table", "%1 of %2"), { RankName(code), SuitName(code) });
}

} // namespace quorvane
