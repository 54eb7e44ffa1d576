/*
 * Turns card codes into English names, checking for jokers first because they are named without a
 * suit.
 */
#include "core/Cards.h"

#include <array>

namespace quorvane {

namespace {
// Ranks and suits count from 1, so the empty first entry lets them index the tables directly: rank
// 11 gives "Jack" and suit 3 "Spades".
constexpr std::array<const char*, 14> rankWords { "", "Ace", "Two", "Three", "Four", "Five", "Six",
    "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King" };
constexpr std::array<const char*, 5> suitWords { "", "Clubs", "Diamonds", "Spades", "Hearts" };
} // namespace

std::string RankName(CardCode code) {
    if (IsJoker(code))
        return "Joker";
    const int rank = CardRank(code);
    return rank >= 1 && rank <= 13 ? rankWords[static_cast<std::size_t>(rank)] : "";
}

std::string SuitName(CardCode code) {
    return suitWords[static_cast<std::size_t>(CardSuit(code))];
}

std::string CardName(CardCode code) {
    if (IsJoker(code))
        return "Joker";
    return RankName(code) + " of " + SuitName(code);
}

} // namespace quorvane
