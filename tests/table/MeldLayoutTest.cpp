// Meld columns: spacing and overlap, the split of tall runs and their joining, the pieces of an
// overlapped card and the hit test of the meld area.
#include <gtest/gtest.h>

#include "support/CardNotation.h"
#include "table/MeldLayout.h"

namespace quorvane {
namespace {

using test::Cards;
using test::Notation;

Meld RunOf(const std::string& notation, int high, int low, int suit)
{
    Meld meld;
    meld.Kind = MeldKind::Run;
    meld.Suit = suit;
    for (CardCode c : Cards(notation))
        meld.Cards[static_cast<std::size_t>(++meld.Count)] = c;
    meld.High = high;
    meld.Low = low;
    return meld;
}

std::string CardsOf(const Meld& meld)
{
    std::vector<CardCode> codes;
    for (int i = 1; i <= meld.Count; ++i)
        codes.push_back(meld[i]);
    return Notation(codes);
}

TEST(MeldSpacing, OverlapHalvesTheStepAndSwitchingItOffRestoresIt)
{
    MeldSpacing s = InitialMeldSpacing(72, true);
    EXPECT_EQ(s.columnStep, 36);
    EXPECT_TRUE(s.overlapped);
    EXPECT_EQ(s.rowStep, 16);
    EXPECT_EQ(FitMeldSpacing(s, 3, 494, 72, false), 2 * 71 + 71);
    EXPECT_EQ(s.columnStep, 71);
    EXPECT_FALSE(s.overlapped);
    FitMeldSpacing(s, 3, 494, 72, true);
    EXPECT_EQ(s.columnStep, 36);
    EXPECT_TRUE(s.overlapped);

    struct Case { int width, rowStep; };
    for (const Case c : { Case { 58, 13 }, Case { 72, 16 }, Case { 90, 20 }, Case { 112, 25 } })
        EXPECT_EQ(InitialMeldSpacing(c.width, false).rowStep, c.rowStep);
}

TEST(MeldSpacing, ColumnsSqueezeWhenTheMatIsFull)
{
    // Eight melds 71 apart need 568 pixels; a 494-wide mat holds them 60 apart.
    MeldSpacing s = InitialMeldSpacing(72, false);
    const int width = FitMeldSpacing(s, 8, 494, 72, false);
    EXPECT_EQ(s.columnStep, 60);   // Int((494 - 71 - 2) / 7)
    EXPECT_TRUE(s.overlapped);
    EXPECT_EQ(width, 7 * 60 + 71);

    MeldSpacing added = InitialMeldSpacing(72, false);
    SpacingForNewMeld(added, MeldAreaWidth(added, 6, 72), 7, 494, 72);
    EXPECT_EQ(added.columnStep, 69);   // Int((494 - 71 - 5) / 6)
    EXPECT_TRUE(added.overlapped);
    MeldSpacing roomy = InitialMeldSpacing(72, false);
    SpacingForNewMeld(roomy, MeldAreaWidth(roomy, 2, 72), 3, 494, 72);
    EXPECT_EQ(roomy.columnStep, 71);
}

TEST(MeldColumns, ANineCardRunTooTallIsShownAsFiveAndFour)
{
    MeldTable table;
    table.MeldCount = 2;
    table[1] = RunOf("QH JH 10H 9H 8H 7H 6H 5H 4H", 12, 4, Hearts);
    table[2] = RunOf("7C 7D 7S", 7, 7, GroupSuit);
    table[2].Kind = MeldKind::Group;

    EXPECT_TRUE(MeldTooTall(table[1], 16, 120));   // 9 * 16 = 144 >= 120
    EXPECT_TRUE(ReformMeldColumns(table, 16, 120));
    ASSERT_EQ(table.MeldCount, 3);
    EXPECT_EQ(CardsOf(table[1]), "QH JH 10H 9H 8H");
    EXPECT_EQ(table[1].High, 12);
    EXPECT_EQ(table[1].Low, 8);
    EXPECT_EQ(CardsOf(table[2]), "7H 6H 5H 4H");
    EXPECT_EQ(table[2].High, 7);
    EXPECT_EQ(table[2].Low, 4);
    EXPECT_EQ(table[2].Suit, Hearts);
    EXPECT_EQ(CardsOf(table[3]), "7C 7D 7S");

    // On a taller area the two columns are joined back into the one meld.
    EXPECT_TRUE(ReformMeldColumns(table, 16, 169));
    ASSERT_EQ(table.MeldCount, 2);
    EXPECT_EQ(CardsOf(table[1]), "QH JH 10H 9H 8H 7H 6H 5H 4H");
    EXPECT_EQ(table[1].Low, 4);
    EXPECT_FALSE(ReformMeldColumns(table, 16, 169));
}

TEST(MeldColumns, ShorterRunsKeepTheirLastThreeApartAndGroupsStayWhole)
{
    MeldTable table;
    table.MeldCount = 1;
    table[1] = RunOf("9S 8S 7S 6S 5S 4S", 9, 4, Spades);
    table[1].Kind = MeldKind::LowAceRun;
    EXPECT_TRUE(SplitMeld(table, 1, 16, 90));   // 6 * 16 = 96 >= 90: b = 4
    EXPECT_EQ(CardsOf(table[1]), "9S 8S 7S");
    EXPECT_EQ(table[1].Kind, MeldKind::Run);
    EXPECT_EQ(CardsOf(table[2]), "6S 5S 4S");
    EXPECT_EQ(table[2].Kind, MeldKind::LowAceRun);

    MeldTable groups;
    groups.MeldCount = 1;
    groups[1] = RunOf("7C 7D 7S 7H", 7, 7, GroupSuit);
    groups[1].Kind = MeldKind::Group;
    EXPECT_FALSE(SplitMeld(groups, 1, 16, 40));
    EXPECT_EQ(groups.MeldCount, 1);
}

TEST(MeldCardPieces, CoveredCardsShowTheirStripAndTheirRightPartBelowAShorterStack)
{
    MeldSpacing s { 36, 16, true };
    // Card 5 of a five-card meld next to a three-card meld: its strip, and below the neighbour's
    // stack (2 * 16 + 96 = 128) its right part down to its bottom (160).
    const auto pieces = MeldCardPieces({ 1, 5, 2, 5, 3, 169, 72, false }, s);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (CardPiece { 0, 64, 36, 96, 0, 0, false }));
    EXPECT_EQ(pieces[1], (CardPiece { 36, 128, 35, 32, 36, 64, false }));

    // A middle card shows one row step; the last meld's cards are full width.
    EXPECT_EQ(MeldCardPieces({ 1, 2, 2, 5, 3, 169, 72, false }, s)[0], (CardPiece { 0, 16, 36, 16, 0, 0, false }));
    EXPECT_EQ(MeldCardPieces({ 2, 3, 2, 3, 0, 169, 72, false }, s)[0], (CardPiece { 36, 32, 71, 96, 0, 0, true }));
    // A card reaching below the area is cut at its bottom.
    EXPECT_EQ(MeldCardPieces({ 2, 5, 2, 5, 0, 120, 72, false }, s)[0].height, 120 - 64);
    // With rounded corners every card is drawn whole, the later column covering the earlier.
    EXPECT_EQ(MeldCardPieces({ 1, 2, 2, 5, 3, 169, 72, true }, s)[0], (CardPiece { 0, 16, 71, 96, 0, 0, true }));
}

TEST(MeldAt, ColumnsAndTheFreePartBelowThem)
{
    MeldTable table;
    table.MeldCount = 2;
    table[1] = RunOf("5H 4H 3H", 5, 3, Hearts);
    table[2] = RunOf("9C 8C 7C 6C", 9, 6, Clubs);
    MeldSpacing s { 71, 16, false };
    EXPECT_EQ(MeldAt(10, 20, table, s, 72), 1);
    EXPECT_EQ(MeldAt(10, 96 + 32, table, s, 72), 1);
    EXPECT_EQ(MeldAt(10, 96 + 33, table, s, 72), -1);
    EXPECT_EQ(MeldAt(75, 96 + 48, table, s, 72), 2);
    EXPECT_EQ(MeldAt(400, 10, table, s, 72), 2);
    EXPECT_EQ(MeldAt(10, 10, MeldTable {}, s, 72), 0);
}

} // namespace
} // namespace quorvane
