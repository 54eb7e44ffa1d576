// Card numbers and codes: ranks, suits, names and the origin digit every stored card carries.
#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// 1..13 Clubs, 14..26 Diamonds, 27..39 Spades, 40..52 Hearts (Ace..King), 53..56 jokers.
using CardNumber = int;
// CardNumber * 10 + origin digit, as stored in every pile, hand and meld.
using CardCode = std::int16_t;

inline constexpr CardCode EmptySlot = 999; // a hand slot without a card
inline constexpr int GroupSuit = 999; // the suit of a group meld
inline constexpr int NoSetAside = -999; // SetAsideStart when there is no set-aside group
inline constexpr CardNumber TwoOfClubs = 2;
inline constexpr CardNumber QueenOfSpades = 38;
inline constexpr CardNumber FirstJoker = 53;

enum Suit : int { Clubs = 1, Diamonds = 2, Spades = 3, Hearts = 4 };

// Where a stored card came from.
enum OriginDigit : int {
    FromStock = 0, // undealt, dealt, drawn, or laid by the user on a meld
    ByOpponent = 1, // the opponent's discard or meld card
    ByPlayer = 2, // the user's discard, or a card taken from the discard pile
};

enum class SideCode : int { Player = 10, Opponent = 5 };

constexpr SideCode OtherSide(SideCode side) {
    return side == SideCode::Player ? SideCode::Opponent : SideCode::Player;
}

constexpr CardNumber NumberOf(CardCode code) {
    return code / 10;
}
// The origin digit of a stored card (an OriginDigit).
constexpr int OriginOf(CardCode code) {
    return code % 10;
}
constexpr CardCode WithOrigin(CardCode code, int digit) {
    return static_cast<CardCode>(code / 10 * 10 + digit);
}
constexpr CardCode CodeOf(CardNumber number, int digit = FromStock) {
    return static_cast<CardCode>(number * 10 + digit);
}
constexpr bool SameCard(CardCode a, CardCode b) {
    return a / 10 == b / 10;
}

constexpr bool IsJokerNumber(CardNumber n) {
    return n >= FirstJoker;
}

// Rank of a card number: 1 (Ace) .. 13 (King); 14 for a joker.
constexpr int RankOfNumber(CardNumber n) {
    if (n >= FirstJoker)
        return 14;
    return n - 13 * ((n - 1) / 13);
}

// Suit of a card number: 1..4; jokers carry a suit too; anything else has suit 0.
constexpr int SuitOfNumber(CardNumber n) {
    if (n >= 1 && n <= 52)
        return (n - 1) / 13 + 1;
    if (n >= FirstJoker && n <= FirstJoker + 3)
        return n - FirstJoker + 1;
    return 0;
}

constexpr int CardRank(CardCode code) {
    return RankOfNumber(NumberOf(code));
}
constexpr int CardSuit(CardCode code) {
    return SuitOfNumber(NumberOf(code));
}
constexpr bool IsJoker(CardCode code) {
    return IsJokerNumber(NumberOf(code));
}
constexpr bool IsAce(CardCode code) {
    return !IsJoker(code) && CardRank(code) == 1;
}

// The card with the given rank (1..13) and suit (1..4).
constexpr CardNumber NumberFor(int rank, int suit) {
    return (suit - 1) * 13 + rank;
}

std::string RankName(CardCode code);
std::string SuitName(CardCode code);
// The rank in the plural, as a group of them is named: "Sixes", "Queens", "Jokers".
std::string RankPluralName(CardCode code);
// "Queen of Spades", or "Joker".
std::string CardName(CardCode code);

} // namespace quorvane
