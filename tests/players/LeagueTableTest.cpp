/*
 * Checks the league table and the hall of fame worked out from the scoreboard files in a data
 * folder. A test installs fixtures under player names, has ReadRosterGames read the whole roster
 * back, and compares the ranked lines or records with figures worked out by hand. League, Hall and
 * Rows read the folder afresh at each call, so what counts is what is on disk, not the scoreboard
 * held in memory. The last test relies on this to tell a declined save from an accepted one.
 */
#include "players/LeagueTable.h"

#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "prefs/PlayerProfile.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A roster made of scoreboard fixtures, each under the player's name.
class LeagueTableTest : public ::testing::Test {
protected:
    LeagueTableTest() {
        PlayerProfile& profile = game.profile;
        profile.DataFolder = data.Path();
        profile.GameListFile = data / "quorvane.tmp";
    }
    // The name is used as given, capitals included, so a test chooses the exact file name: "Ann"
    // makes Ann.scb and "ann" makes ann.scb.
    void Install(const std::string& player, const std::string& fixture) {
        data.Write(player + ".scb", ReadFileText(FixturePath("scoreboards/" + fixture)));
    }
    std::vector<LeagueLine> League() { return RankLeague(ReadRosterGames(game.profile)); }
    std::array<HallRecord, HallRecordCount> Hall() {
        return HallOfFame(ReadRosterGames(game.profile));
    }
    // Puts a whole line into one string, rank, name, won-lost, points for/against, average, so
    // that a failed comparison shows every figure at once.
    static std::string Row(const LeagueLine& l) {
        return std::to_string(l.rank) + " " + l.name + " " + std::to_string(l.won) + "-"
            + std::to_string(l.lost) + " " + std::to_string(l.pointsFor) + "/"
            + std::to_string(l.pointsAgainst) + " " + std::to_string(l.average);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const LeagueLine& line : League())
            rows.push_back(Row(line));
        return rows;
    }
    static std::string Text(const HallRecord& record) { return HallRecordText(record); }

    // Declared before game, so the folder is made first and is removed after game is destroyed.
    TempFolder data;
    TestGame game;
};

// A file with capitals in its name counts its games, and its player is ranked once.
TEST_F(LeagueTableTest, AScoreboardNamedWithCapitalsIsReadAndListedOnce) {
    Install("Ann", "league_ann.scb");
    Install("player", "fresh.scb");
    game.profile.CurrentPlayer = "Ann";
    ASSERT_EQ(OpenPlayer(game.ctx, game.profile), PlayerOutcome::Opened);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 6), "1 Ann ");
    // Her three games score 500, 250 and 150: 900 points, and 900 / 3 gives the average of 300.
    EXPECT_EQ(rows[0], "1 Ann 1-2 900/1055 300");
    EXPECT_EQ(RankOf(League(), "Ann"), 1);
}

TEST_F(LeagueTableTest, APlayerWithoutGamesHasARowOfZerosAndNoRecords) {
    Install("player", "fresh.scb");
    // With no games to divide by, the average is given as 0.
    EXPECT_EQ(Rows(), (std::vector<std::string> { "1 Player 0-0 0/0 0" }));
    for (const HallRecord& record : Hall()) {
        EXPECT_FALSE(record.set) << record.label;
        EXPECT_EQ(Text(record), " <none>") << record.label;
    }
    // The list from League is a temporary that lasts until the end of this statement, long enough
    // for the call that takes its first line.
    const auto cells = LeagueCells(League().front());
    std::vector<std::string> texts;
    for (const LeagueCell& cell : cells)
        texts.push_back(cell.text);
    // Numbers are padded on the left to a fixed width for their column: four characters for won
    // and lost, seven for the points, five for the average.
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            " 1. ", "Player", "   0", "   0", "      0", "      0", "    0" }));
}

TEST_F(LeagueTableTest, EqualAveragesPutTheLaterPlayerFirstAndATieIsLostButInNoMargin) {
    Install("ann", "league_ann.scb"); // 500-300, 250-250, 150-505: average 300
    Install("bob", "league_bob.scb"); // 400-120, 200-510: average 300
    EXPECT_EQ(
        Rows(), (std::vector<std::string> { "1 Bob 1-1 600/630 300", "2 Ann 1-2 900/1055 300" }));

    const auto hall = Hall();
    // The kind serves as the index into the array, so the order of HallRecordKind must match the
    // order in which HallOfFame fills it.
    auto record = [&](HallRecordKind kind) { return hall[static_cast<std::size_t>(kind)]; };
    using K = HallRecordKind;
    // The tie of 250 to 250 would be the narrowest margin of either kind; it is neither.
    EXPECT_EQ(record(K::NarrowestWinningMargin).value, 200);
    EXPECT_EQ(record(K::NarrowestWinningMargin).holder, "Ann");
    EXPECT_EQ(record(K::WidestWinningMargin).holder, "Bob");
    EXPECT_EQ(record(K::WidestWinningMargin).value, 280);
    // Losing margins are Bob's 510 - 200 = 310 and Ann's 505 - 150 = 355; the tie, though it
    // counts as lost in her row, would give 0 here.
    EXPECT_EQ(record(K::NarrowestLosingMargin).value, 310);
    EXPECT_EQ(record(K::NarrowestLosingMargin).holder, "Bob");
    EXPECT_EQ(record(K::WidestLosingMargin).value, 355);
    // The number in brackets is the game's place in its player's own scoreboard: Ann's 500 came in
    // her first game, her 150 in her third.
    EXPECT_EQ(Text(record(K::HighestPlayerScore)), " Ann (1)           500");
    EXPECT_EQ(Text(record(K::LowestPlayerScore)), " Ann (3)           150");
    EXPECT_EQ(Text(record(K::HighestOpponentScore)), " Bob (2)           510");
    EXPECT_EQ(Text(record(K::LowestOpponentScore)), " Bob (1)           120");
    EXPECT_EQ(Text(record(K::HighestPlayerScore)).size(), 22u);
}

TEST_F(LeagueTableTest, EqualAveragesAmongManyOrderThePositionsAsText) {
    // Twelve players of one average: positions greater as text first, so 9 before 12 before 1.
    for (const char* name :
        { "p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08", "p09", "p10", "p11", "p12" })
        Install(name, "fresh.scb");
    std::vector<std::string> order;
    for (const LeagueLine& line : League())
        order.push_back(line.name);
    // The two-digit names keep the roster in number order, so P09 stands at position 9 and P12 at
    // position 12.
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "P09", "P08", "P07", "P06", "P05", "P04", "P03", "P02", "P12", "P11", "P10", "P01" }));
}

TEST_F(LeagueTableTest, NegativeAveragesRankAsNumbers) {
    Install("a", "league_neg100.scb");
    Install("b", "league_neg40.scb");
    Install("c", "league_neg5.scb");
    Install("d", "fresh.scb");
    // Averages are per game: B's -80 over two games is -40, which ranks below C's -5 from one
    // game.
    EXPECT_EQ(Rows(),
        (std::vector<std::string> { "1 D 0-0 0/0 0", "2 C 0-1 -5/505 -5", "3 B 0-2 -80/1005 -40",
            "4 A 0-1 -100/500 -100" }));
    EXPECT_EQ(RankOf(League(), "B"), 3);
    // A name that is not in the league gets 0, which no line can have since ranks start at 1.
    EXPECT_EQ(RankOf(League(), "Nobody"), 0);
}

TEST_F(LeagueTableTest, ATwoValueFileCountsLikeAFourValueOne) {
    Install("old", "two_value.scb");
    Install("new", "two_value_four.scb");
    const auto league = League();
    ASSERT_EQ(league.size(), 2u);
    // Old is second in the roster; of equal averages it comes first.
    EXPECT_EQ(Row(league[0]), "1 Old 1-1 420/590 210");
    EXPECT_EQ(Row(league[1]), "2 New 1-1 420/590 210");
}

TEST_F(LeagueTableTest, AnUnreadableFileGivesItsPlayerNoGames) {
    Install("ann", "league_ann.scb");
    Install("bob", "letter.scb");
    // Bob keeps his row, with the same zeros as a player who has not played.
    EXPECT_EQ(Rows(), (std::vector<std::string> { "1 Ann 1-2 900/1055 300", "2 Bob 0-0 0/0 0" }));
}

TEST_F(LeagueTableTest, TheSaveQuestionComesOnlyAfterAnUnsavedGameAndNoLeavesItOut) {
    Install("ann", "league_ann.scb");
    game.profile.CurrentPlayer = "Ann";
    ASSERT_EQ(OpenPlayer(game.ctx, game.profile), PlayerOutcome::Opened);

    // Nothing finished since the load: no question.
    OfferSaveBeforeComparing(game.ctx, game.profile, "League Table");
    EXPECT_TRUE(game.dialogs.shown.empty());

    // A finished game is a record in GameList together with a GameNumber one higher; both are
    // changed here in memory, and the file stays as it was.
    game.profile.scoreboard.GameList.push_back({ 3, 11010, 505, 0 });
    game.ctx.state.GameNumber += 1;
    game.dialogs.answers = { 2 }; // No
    OfferSaveBeforeComparing(game.ctx, game.profile, "League Table");
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    const MessageRequest& asked = game.dialogs.shown[0];
    EXPECT_EQ(asked.title, "Quorvane League Table");
    EXPECT_EQ(asked.text, "Save updated scoreboard for Ann first?");
    // Answers count from 1 in this order, so 2 is No and 1 is Yes; the fourth caption is left
    // blank.
    EXPECT_EQ(asked.captions, (std::array<std::string, 4> { "Yes", "No", "Cancel", "" }));
    EXPECT_EQ(asked.speech, std::optional<std::string>("Save scoreboard?"));
    // Rows reads the file, so the declined game is missing from it.
    EXPECT_EQ(Rows(), (std::vector<std::string> { "1 Ann 1-2 900/1055 300" }));

    game.dialogs.answers = { 1 }; // Yes saves, and the game counts
    // After No the game is still unsaved, so the question comes again, this time with the other
    // window's name in its title.
    OfferSaveBeforeComparing(game.ctx, game.profile, "Hall Of Fame");
    EXPECT_EQ(game.dialogs.shown.back().title, "Quorvane Hall Of Fame");
    // The saved 505 to 0 win makes 900 + 505 = 1405 points over four games; 1405 / 4 is 351.25,
    // shown as 351.
    EXPECT_EQ(Rows(), (std::vector<std::string> { "1 Ann 2-2 1405/1055 351" }));
}

} // namespace
