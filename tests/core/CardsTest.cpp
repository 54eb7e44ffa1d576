/*
 * Pins how cards are numbered and coded. Numbers 1 to 52 run through clubs, diamonds, spades and
 * hearts, thirteen to a suit, and 53 to 56 are jokers of rank 14, one for each suit. A code is the
 * number times ten plus a digit for the card's origin.
 */
#include "core/Cards.h"

#include "support/CardNotation.h"

#include <gtest/gtest.h>

using namespace quorvane;
using quorvane::test::Card;

TEST(Cards, NumbersMapToRankAndSuit) {
    struct Case {
        CardNumber number;
        int rank;
        int suit;
        const char* name;
    };
    const Case cases[] = {
        { 1, 1, Clubs, "Ace of Clubs" },
        { 2, 2, Clubs, "Two of Clubs" },
        { 13, 13, Clubs, "King of Clubs" },
        { 14, 1, Diamonds, "Ace of Diamonds" },
        { 38, 12, Spades, "Queen of Spades" },
        { 40, 1, Hearts, "Ace of Hearts" },
        { 52, 13, Hearts, "King of Hearts" },
        { 53, 14, Clubs, "Joker" },
        { 56, 14, Hearts, "Joker" },
    };
    for (const auto& c : cases) {
        const CardCode code = CodeOf(c.number, ByPlayer);
        EXPECT_EQ(CardRank(code), c.rank) << c.number;
        EXPECT_EQ(CardSuit(code), c.suit) << c.number;
        EXPECT_EQ(CardName(code), c.name) << c.number;
    }
    // Numbers on either side of 1 to 56 have no suit and give 0.
    EXPECT_EQ(SuitOfNumber(0), 0);
    EXPECT_EQ(SuitOfNumber(57), 0);
}

TEST(Cards, OriginDigitNeverChangesIdentity) {
    // The Queen of Spades is number 38, so the opponent's digit 1 makes 381 and the stock's digit
    // 0 makes 380.
    const CardCode discarded = WithOrigin(Card("QS"), ByOpponent);
    EXPECT_EQ(discarded, 381);
    EXPECT_TRUE(SameCard(discarded, Card("QS", ByPlayer)));
    EXPECT_FALSE(SameCard(discarded, Card("KS")));
    EXPECT_EQ(WithOrigin(discarded, FromStock), 380);
}

TEST(Cards, NotationNamesTheCard) {
    EXPECT_EQ(Card("2C"), CodeOf(TwoOfClubs));
    EXPECT_EQ(Card("10H"), Card("TH"));
    EXPECT_EQ(Card("JK3"), CodeOf(55));
    EXPECT_THROW(Card("1X"), std::invalid_argument);
}
