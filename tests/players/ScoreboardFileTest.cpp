/*
 * Pins the scoreboard's text format, the values its parser takes or refuses, and the way a file is
 * replaced on disk. The text holds finished games, one separator line that also names who starts,
 * then the rounds of the game in progress. Most format tests parse a fixture or a literal and
 * compare the records, or format them again and compare the text. The ReplaceFileSafely tests work
 * in a temporary folder, where new text goes to a ".new" file beside the old one and is then
 * renamed over it.
 */
#include "players/ScoreboardFile.h"

#include "core/Preferences.h"
#include "prefs/TestFolders.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

std::string Fixture(const std::string& name) {
    return ReadFileText(FixturePath("scoreboards/" + name));
}

// Zones are 14 columns wide: two characters of "-1" and 12 blanks. The last value names the
// starter, -1 for the player and -2 for the opponent. A scoreboard without games or rounds is this
// one line.
TEST(ScoreboardFile, AFreshFileIsTheSeparatorInPrintZones) {
    const std::string fresh = "-1" + std::string(12, ' ') + "-1" + std::string(12, ' ') + "-1"
        + std::string(12, ' ') + "-1 \r\n";
    EXPECT_EQ(FormatSeparatorLine(SideCode::Player), fresh);
    EXPECT_EQ(Fixture("fresh.scb"), fresh);
    EXPECT_EQ(FormatSeparatorLine(SideCode::Opponent),
        "-1            -1            -1            -2 \r\n");
}

// A value that is not negative gets a blank where the minus sign would stand, so digits line up.
// The 11 characters of -2147483647 still leave three blanks in the zone, so neighbouring values
// cannot run together.
TEST(ScoreboardFile, ValuesStartAtColumnsOneFifteenTwentyNineAndFortyThree) {
    EXPECT_EQ(FormatRecordLine({ 3, 11000, 505, -20 }),
        " 3            "
        " 11000        "
        " 505          "
        "-20 \r\n");
    EXPECT_EQ(FormatRecordLine({ 0, -2147483647, 0, 32767 }),
        " 0            "
        "-2147483647   "
        " 0            "
        " 32767 \r\n");
}

// The separator splits the rows: those above it are finished games and those below it are rounds
// of the current game, though both have the same four fields.
TEST(ScoreboardFile, ReadsGamesSeparatorAndRoundsOfBothStarters) {
    const auto opponent = ParseScoreboard(Fixture("opponent_starts.scb"));
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->format, ScoreboardFormat::FourValues);
    EXPECT_EQ(opponent->games,
        (std::vector<ScoreRecord> {
            { 3, 11000, 505, 320 }, { 2, 11005, 410, 515 }, { 4, 11010, 500, 500 } }));
    EXPECT_EQ(opponent->gameStarter, SideCode::Opponent);
    EXPECT_EQ(opponent->rounds,
        (std::vector<ScoreRecord> { { 4, 11011, 85, -20 }, { 2, 11011, -15, 60 } }));

    const auto player = ParseScoreboard(Fixture("player_starts.scb"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->gameStarter, SideCode::Player);
    EXPECT_EQ(player->games.size(), 1u);
    EXPECT_EQ(player->rounds.size(), 3u);
}

// This layout holds points alone, so skill reads as -1 and day as 0. Saving does not keep the
// layout: the records are written out with four values, as the saved fixture shows.
TEST(ScoreboardFile, ReadsTheTwoValueLayoutWithUnknownSkillAndDay) {
    const std::string text = Fixture("two_value.scb");
    EXPECT_EQ(DetectFormat(text), ScoreboardFormat::TwoValues);
    const auto board = ParseScoreboard(text);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->games, (std::vector<ScoreRecord> { { -1, 0, 120, 85 }, { -1, 0, 300, 505 } }));
    EXPECT_EQ(board->gameStarter, SideCode::Player);
    EXPECT_EQ(board->rounds, (std::vector<ScoreRecord> { { -1, 0, 40, 25 } }));
    EXPECT_EQ(FormatScoreboard(board->games, board->gameStarter, board->rounds),
        Fixture("two_value.saved.scb"));
}

TEST(ScoreboardFile, WritesBackWhatItReadInThePrintZoneLayout) {
    for (const char* name : { "fresh.scb", "opponent_starts.scb", "player_starts.scb" }) {
        const std::string text = Fixture(name);
        const auto board = ParseScoreboard(text);
        ASSERT_TRUE(board) << name;
        EXPECT_EQ(FormatScoreboard(board->games, board->gameStarter, board->rounds), text) << name;
    }
    // Commas and odd spacing are read alike and normalised on writing.
    const auto loose = ParseScoreboard("3,11000,505,320\n-1 -1  -1 -2\r\n");
    ASSERT_TRUE(loose);
    // The commas, the bare line feed and the double blank are all gone after one pass, and -2
    // still gives the opponent as starter.
    EXPECT_EQ(FormatScoreboard(loose->games, loose->gameStarter, loose->rounds),
        FormatRecordLine({ 3, 11000, 505, 320 }) + FormatSeparatorLine(SideCode::Opponent));
}

TEST(ScoreboardFile, RefusesCorruptFiles) {
    EXPECT_FALSE(ParseScoreboard(Fixture("letter.scb")));
    EXPECT_FALSE(ParseScoreboard(Fixture("cut_short.scb")));
    EXPECT_FALSE(ParseScoreboard("1 2 3 99999\r\n-1 -1 -1 -1\r\n")); // points beyond 16 bits
    EXPECT_FALSE(ParseScoreboard("1,2\r\n3\r\n")); // two-value, cut short
    // The game list has a parser of its own, which must refuse a stray letter just as the
    // scoreboard's does.
    EXPECT_FALSE(ParseGameList(" 1 2 3 x\r\n"));
}

// Where a row stands decides its limits: text before the separator is checked as a game, text
// after it as a round. A row such as "-1 11000 1 2" is accepted as a game, so a leading -1 alone
// does not make a line the separator.
TEST(ScoreboardFile, RefusesValuesOutsideTheirFieldsAsCorrupt) {
    const std::string separator = "-1 -1 -1 -1\r\n";
    // Levels are numbered from 0, so the count itself is the first number past the last level and
    // must be refused.
    const std::string levels = std::to_string(kSkillLevelCount);
    const std::pair<std::string, bool> cases[] = {
        // Skills: -1 (unknown) up to the last level.
        { "-1 11000 1 2\r\n" + separator, true },
        { std::to_string(kSkillLevelCount - 1) + " 11000 1 2\r\n" + separator, true },
        { levels + " 11000 1 2\r\n" + separator, false },
        { "-2 11000 1 2\r\n" + separator, false },
        { separator + levels + " 11000 1 2\r\n", false },
        // Days: none before the first; a game's in 32 bits, a round's in 16.
        { "3 0 1 2\r\n" + separator, true },
        { "3 -1 1 2\r\n" + separator, false },
        { "3 40000 1 2\r\n" + separator, true },
        { separator + "3 32767 1 2\r\n", true },
        { separator + "3 32768 1 2\r\n", false },
        { separator + "3 -5 1 2\r\n", false },
        // One sign at most.
        { "3 11000 +5 2\r\n" + separator, true },
        { "3 11000 +-5 2\r\n" + separator, false },
        { "3 11000 + 2\r\n" + separator, false },
        { "3 11000 -+5 2\r\n" + separator, false },
    };
    for (const auto& [text, accepted] : cases)
        EXPECT_EQ(ParseScoreboard(text).has_value(), accepted) << text;

    // Rows of the game list keep the limits of games, not of rounds: day 40000 passes here, though
    // a round may not go beyond 32767.
    EXPECT_TRUE(ParseGameList(" 5 40000 1 2\r\n"));
    EXPECT_FALSE(ParseGameList(" 5 -3 1 2\r\n"));
    EXPECT_FALSE(ParseGameList(" " + levels + " 40000 1 2\r\n"));
}

TEST(ReplaceFileSafely, KeepsTheOldFileWhenTheNewOneCannotBeWritten) {
    TempFolder folder;
    const std::string path = folder.Write("bob.scb", "old");
    EXPECT_TRUE(ReplaceFileSafely(path, "new"));
    EXPECT_EQ(ReadFileText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    // Something in the way of the new file: the write fails and the old file stays whole.
    std::filesystem::create_directory(path + ".new");
    EXPECT_FALSE(ReplaceFileSafely(path, "newer"));
    EXPECT_EQ(ReadFileText(path), "new");
}

// The leftover is far longer than the new text, so writing over it without emptying it would leave
// sevens behind the three new letters.
TEST(ReplaceFileSafely, ReplacesWhatAnInterruptedSaveLeftWithoutFollowingIt) {
    TempFolder folder;
    const std::string path = folder.Write("bob.scb", "old");
    folder.Write("bob.scb.new", std::string(100000, '7')); // cut off before its rename
    EXPECT_TRUE(ReplaceFileSafely(path, "new"));
    EXPECT_EQ(ReadFileText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    // A link in the new file's place is removed, not written through.
    const std::string other = folder.Write("other.txt", "keep");
    std::filesystem::create_symlink(other, path + ".new");
    EXPECT_TRUE(ReplaceFileSafely(path, "newer"));
    EXPECT_EQ(ReadFileText(other), "keep");
    EXPECT_EQ(ReadFileText(path), "newer");
    // Had the link itself been renamed into place, path would now be a link to other.txt and later
    // saves would depend on that file.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    // exists on a plain path follows links; symlink_status looks at the entry itself, so even a
    // link with no target would be noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new")));
}

TEST(ReplaceFileSafely, TheNewFilesOfInterruptedSavesAreRemovedAtTheStart) {
    TempFolder folder;
    for (const char* name : { "bob.scb.new", "ann.scb.new", "bob.scb", "notes.new", "x.scb" })
        folder.Write(name, "x");
    // It has the name of a leftover but is a directory, and the cleanup must pass it by.
    std::filesystem::create_directory(folder / "zoe.scb.new");
    // A leftover must end in the given extension followed by ".new": bob.scb.new goes, while
    // notes.new stays.
    RemoveStaleSaves(folder.Path(), ".scb");
    EXPECT_FALSE(std::filesystem::exists(folder / "bob.scb.new"));
    EXPECT_FALSE(std::filesystem::exists(folder / "ann.scb.new"));
    for (const char* kept : { "bob.scb", "notes.new", "x.scb", "zoe.scb.new" })
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

} // namespace
