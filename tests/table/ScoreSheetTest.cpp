// The score sheet's lines: the header, rounds with their totals, the running score, the end of a
// game, best-of-seven totals and the restart of a full sheet.
#include "table/ScoreSheet.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Align = SheetOp::Align;
using Kind = SheetOp::Kind;

// The texts written, in order, as "y:text" with b and i marking bold and italic.
std::vector<std::string> Texts(const ScoreSheet& sheet, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < sheet.Ops().size(); ++i) {
        const SheetOp& op = sheet.Ops()[i];
        if (op.kind == Kind::Text)
            out.push_back(std::to_string(op.y) + ":" + op.text + (op.bold ? "b" : "")
                + (op.italic ? "i" : ""));
    }
    return out;
}

struct Sheet : ScoreSheet {
    explicit Sheet(int height = 200) { SetMetrics(100, height, 13); }
    void Round(
        int me, int you, ScoreLineKind kind = ScoreLineKind::RoundFinished, bool best7 = false) {
        Write(SideCode::Player, kind, me, 3, best7);
        Write(SideCode::Opponent, kind, you, 3, best7);
    }
};

TEST(ScoreSheet, HeaderRoundsAndTotals) {
    Sheet sheet;
    sheet.Round(120, 45);
    EXPECT_EQ(Texts(sheet),
        (std::vector<std::string> { "2:Game  3", "16:Me", "16:You", "32: 120", "32: 45" }));
    EXPECT_EQ(sheet.Ops()[0].align, Align::Centre);
    EXPECT_EQ(sheet.Ops()[3].align, Align::RightHalf);
    const std::size_t before = sheet.Ops().size();
    sheet.Round(80, 100);
    // The second round brings a rule and the totals, in italics while the game goes on.
    EXPECT_EQ(Texts(sheet, before),
        (std::vector<std::string> { "45: 80", "45: 100", "58: 200i", "58: 145i" }));
    EXPECT_EQ(sheet.NextLine(), 71);
    // The third round replaces that totals line.
    const std::size_t third = sheet.Ops().size();
    sheet.Write(SideCode::Player, ScoreLineKind::RoundFinished, 10, 3, false);
    EXPECT_EQ(sheet.Ops()[third].kind, Kind::Clear);
    EXPECT_EQ(sheet.Ops()[third].y, 58);
    EXPECT_EQ(Texts(sheet, third), (std::vector<std::string> { "58: 10" }));
    EXPECT_EQ(sheet.Ops().back().kind, Kind::ColumnRule);
}

TEST(ScoreSheet, RunningScoreOnTheBottomLineInItalics) {
    Sheet sheet;
    sheet.Round(30, 20, ScoreLineKind::RunningRound);
    EXPECT_EQ(Texts(sheet),
        (std::vector<std::string> { "2:Game  3", "16:Me", "16:You", "187: 30i", "187: 20i" }));
    EXPECT_EQ(sheet.Rounds(), 0);
    EXPECT_EQ(sheet.NextLine(), 32);
}

TEST(ScoreSheet, TheGameEndsWithUprightTotalsAndARule) {
    Sheet sheet;
    sheet.Round(300, 100);
    sheet.Round(250, 90, ScoreLineKind::GameFinished);
    const auto texts = Texts(sheet);
    EXPECT_EQ(texts.back(), "58: 190");
    EXPECT_EQ(texts[texts.size() - 2], "58: 550");
    const auto& ops = sheet.Ops();
    EXPECT_EQ(ops[ops.size() - 2].kind, Kind::Rule);
    EXPECT_EQ(ops[ops.size() - 2].y, 71);
}

TEST(ScoreSheet, BestOfSevenCountsRoundsWon) {
    Sheet sheet;
    sheet.Round(120, 45, ScoreLineKind::RoundFinished, true);
    sheet.Round(10, 100, ScoreLineKind::RoundFinished, true);
    sheet.Round(60, 40, ScoreLineKind::RoundFinished, true);
    EXPECT_EQ(sheet.PlayerTotal(), 2);
    EXPECT_EQ(sheet.OpponentTotal(), 1);
}

TEST(ScoreSheet, AFullSheetRestartsUnderTheHeaderWithBoldTotals) {
    Sheet sheet(110); // restarts once the next line would start below 110 - 39 = 71
    sheet.Round(10, 20);
    sheet.Round(30, 40);
    sheet.Round(50, 60); // totals at 71, next line 84
    ASSERT_EQ(sheet.NextLine(), 84);
    const std::size_t before = sheet.Ops().size();
    sheet.Round(5, 5);
    EXPECT_EQ(sheet.Ops()[before].kind, Kind::Clear);
    EXPECT_EQ(sheet.Ops()[before].y, 32);
    EXPECT_EQ(Texts(sheet, before),
        (std::vector<std::string> {
            "32: 90b", "32: 120b", "45: 5", "45: 5", "58: 95i", "58: 125i" }));
}

TEST(ScoreSheet, ResetStartsANewGame) {
    Sheet sheet;
    sheet.Round(10, 20);
    sheet.Reset();
    // No header without the player.
    sheet.Write(SideCode::Opponent, ScoreLineKind::RoundFinished, 5, 4, false);
    EXPECT_TRUE(sheet.Ops().empty());
    sheet.Write(SideCode::Player, ScoreLineKind::RoundFinished, 5, 4, false);
    EXPECT_EQ(Texts(sheet).front(), "2:Game  4");
    EXPECT_EQ(sheet.PlayerTotal(), 0);
}

} // namespace
} // namespace quorvane
