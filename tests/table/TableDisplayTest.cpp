// The meld columns laid out on the table's display, and the width the game keeps of them.
#include "table/TableDisplay.h"

#include "support/TableSetup.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr int TableWidth = 494;

TEST(TableDisplayMelds, ARunTooTallIsSplitAndTheWidthIsKeptWithTheGame) {
    GameState state;
    test::AddMeld(state, "QH JH 10H 9H 8H 7H 6H 5H 4H", SideCode::Player);
    TableDisplay display;
    display.ResetForCardSize(72, false);

    // 9 rows of 16 reach past an area 120 high: two columns.
    const int width = display.LayOutMeld(state, 1, TableWidth, 120);
    EXPECT_EQ(state.Melds.MeldCount, 2);
    EXPECT_EQ(display.meldsShown, 2);
    EXPECT_EQ(width, MeldAreaWidth(display.melds, 2, 72));
    EXPECT_EQ(display.meldAreaWidth, width);
    EXPECT_EQ(state.MeldAreaWidth, width);

    // Laid out again on a taller area, the columns join and the lit card goes out.
    display.MeldHighlight = test::Card("QH");
    const int joined = display.LayOutAllMelds(state, TableWidth, 169, false);
    EXPECT_EQ(state.Melds.MeldCount, 1);
    EXPECT_EQ(display.meldsShown, 1);
    EXPECT_EQ(display.MeldHighlight, 0);
    EXPECT_EQ(joined, 71);
    EXPECT_EQ(state.MeldAreaWidth, joined);

    display.ResetForRound(state, false);
    EXPECT_EQ(display.meldsShown, 0);
    EXPECT_EQ(display.meldAreaWidth, 0);
    EXPECT_EQ(state.MeldAreaWidth, 0);
}

} // namespace
} // namespace quorvane
