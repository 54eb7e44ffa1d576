/*
 * Drives players' scoreboards through opening, saving, resetting, changing and removing, with
 * files in temporary folders and fakes for dialogs, windows, settings, speech and log. A test
 * usually puts a scoreboard file in place, opens its player, changes the counts in the game state
 * or the records in the profile's scoreboard, and then compares the file text with a fixture.
 * Those two objects together decide whether there are unsaved changes. Answers and window choices
 * must be set before the call that asks for them. The last test stands apart: it checks how the
 * data folder is chosen from the environment.
 */
#include "players/Scoreboard.h"

#include "players/ChoiceWindow.h"
#include "players/Roster.h"
#include "prefs/PlayerProfile.h"
#include "prefs/SettingsKeys.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"
#include "support/ReadOnlyFolder.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Google Test builds a new object of this class for each test, so no folder, setting or log entry
// passes from one test to the next. Loops inside a test do share them, and such loops clear the
// log or the shown dialogs themselves where they count entries.
class ScoreboardTest : public ::testing::Test {
protected:
    ScoreboardTest() {
        // The body runs after all three members are built, so the folder paths can be taken here.
        // Nothing is opened yet: a test may still place files, or point DataFolder elsewhere,
        // before the first Open.
        FillProgramFolder(program);
        PlayerProfile& profile = game.profile;
        profile.ProgramFolder = program.Path();
        profile.DataFolder = data.Path();
        profile.GameListFile = data / "quorvane.tmp";
    }

    // Returns the path of the written file, so a test can read the same file again after a save.
    // The file name is the player argument as given plus ".scb"; the tests pass it in small
    // letters and then open the player with a capital, as "bob" and "Bob".
    std::string Install(const std::string& fixture, const std::string& player) {
        return data.Write(player + ".scb", ReadFileText(FixturePath("scoreboards/" + fixture)));
    }
    // CurrentPlayer has to be set first, because OpenPlayer is given no name of its own. The
    // outcome is handed back unchecked, so tests can expect a reset or an exit as well as a plain
    // opening.
    PlayerOutcome Open(const std::string& player) {
        game.profile.CurrentPlayer = player;
        return OpenPlayer(game.ctx, game.profile);
    }
    GameState& state() { return game.ctx.state; }
    Scoreboard& board() { return game.profile.scoreboard; }

    // Both folders are declared before game, so they are built first and destroyed last, and
    // outlive the profile that holds their paths.
    TempFolder program;
    TempFolder data;
    TestGame game;
};

// The running counts are derived from the finished records. In player_starts.scb the rounds are
// 120 to 45, 30 to 30 and -5 to 90: the totals are 120 + 30 - 5 = 145 and 45 + 30 + 90 = 165, the
// rounds won 1 and 2, and the next round is number 4. Games work alike: 1 + 2 games won make the
// next one number 4 in the first case.
TEST_F(ScoreboardTest, OpeningTheFourValueFileRebuildsTheGameInProgress) {
    const struct {
        const char* fixture;
        int gamesWonPlayer, gamesWonOpponent, gameNumber, roundNumber;
        int totalPlayer, totalOpponent, roundsWonPlayer, roundsWonOpponent;
        SideCode starter;
        SkillLevel roundSkill;
    } cases[] = {
        // The tied game of 500 to 500 counts for the opponent.
        { "opponent_starts.scb", 1, 2, 4, 3, 70, 40, 1, 1, SideCode::Opponent,
            SkillLevel::Standard },
        // The tied round of 30 to 30 counts for the opponent; the last round's skill is kept.
        { "player_starts.scb", 1, 0, 2, 4, 145, 165, 1, 2, SideCode::Player, SkillLevel::Novice },
    };
    for (const auto& c : cases) {
        Install(c.fixture, "bob");
        // Clearing the log on each pass leaves only the second fixture's lines for the score sheet
        // check after the loop. Both passes also use the same player, so the second opening has to
        // replace the counts of the first instead of adding to them.
        game.log.clear();
        EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened) << c.fixture;
        EXPECT_EQ(state().GamesWon.player, c.gamesWonPlayer) << c.fixture;
        EXPECT_EQ(state().GamesWon.opponent, c.gamesWonOpponent) << c.fixture;
        EXPECT_EQ(state().GameNumber, c.gameNumber) << c.fixture;
        EXPECT_EQ(state().RoundNumber, c.roundNumber) << c.fixture;
        EXPECT_EQ(state().GameTotal.player, c.totalPlayer) << c.fixture;
        EXPECT_EQ(state().GameTotal.opponent, c.totalOpponent) << c.fixture;
        EXPECT_EQ(state().RoundsWon.player, c.roundsWonPlayer) << c.fixture;
        EXPECT_EQ(state().RoundsWon.opponent, c.roundsWonOpponent) << c.fixture;
        EXPECT_EQ(state().GameStarter, c.starter) << c.fixture;
        EXPECT_EQ(state().RoundSkill, c.roundSkill) << c.fixture;
        EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard)) << c.fixture;
    }
    // The rounds of the game in progress go onto the score sheet.
    EXPECT_EQ(game.Entries("view:WriteScoreLine"),
        (std::vector<std::string> { "(player,7,120)", "(opponent,7,45)", "(player,7,30)",
            "(opponent,7,30)", "(player,7,-5)", "(opponent,7,90)" }));
}

// Compares whole file texts, so the layout has to survive the round trip along with the values.
// The counts derived on opening must not leak into the records that are written back.
TEST_F(ScoreboardTest, SavingAfterOpeningWritesTheSameRecords) {
    for (const char* fixture : { "opponent_starts.scb", "player_starts.scb" }) {
        const std::string path = Install(fixture, "bob");
        Open("Bob");
        ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
        EXPECT_EQ(
            ReadFileText(path), ReadFileText(FixturePath(std::string("scoreboards/") + fixture)));
    }
}

// Opening accepts the older layout, but saving gives only the newer one, so the expected text is a
// separate fixture and not the file that was installed. The counts come out by the same sums as
// for four values: games at 1 to 1 make the next one number 3, and one round won to none makes the
// next round number 2.
TEST_F(ScoreboardTest, TheTwoValueFileIsRewrittenInTheFourValueLayout) {
    const std::string path = Install("two_value.scb", "old");
    Open("Old");
    EXPECT_EQ(state().GamesWon.player, 1);
    EXPECT_EQ(state().GamesWon.opponent, 1);
    EXPECT_EQ(state().GameNumber, 3);
    EXPECT_EQ(state().RoundNumber, 2);
    EXPECT_EQ(state().GameStarter, SideCode::Player);
    EXPECT_EQ(state().GameTotal.player, 40);
    EXPECT_EQ(state().GameTotal.opponent, 25);
    EXPECT_EQ(state().RoundsWon.player, 1);
    EXPECT_EQ(state().RoundsWon.opponent, 0);
    // The values 120 and 85 sit in the last two fields of the record, with -1 and 0 in the first
    // two. Saving has to write these four values, so a change to them would also change the
    // expected fixture.
    EXPECT_EQ(board().GameList.front(), (ScoreRecord { -1, 0, 120, 85 }));
    EXPECT_EQ(state().RoundSkill, SkillLevel::Carefree);
    ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/two_value.saved.scb")));
}

// An empty file is not treated as corrupt: no question is asked, and the outcome is Opened, not
// Reset. Ann has no file at all and ends with the same text. In both cases the fresh file is
// written by the opening itself, before any save, which is why nothing counts as unsaved
// afterwards.
TEST_F(ScoreboardTest, AMissingOrEmptyFileIsReplacedByAFreshOne) {
    const std::string fresh = ReadFileText(FixturePath("scoreboards/fresh.scb"));
    Install("empty.scb", "bob");
    EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened);
    EXPECT_EQ(ReadFileText(data / "bob.scb"), fresh);
    EXPECT_EQ(Open("Ann"), PlayerOutcome::Opened);
    EXPECT_EQ(ReadFileText(data / "ann.scb"), fresh);
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_EQ(state().GameNumber, 1);
    EXPECT_EQ(state().RoundNumber, 1);
    EXPECT_EQ(state().GameStarter, SideCode::Player);
    EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
}

TEST_F(ScoreboardTest, ACorruptFileAsksToResetOrToLeave) {
    // The second corruption of the same player is kept beside the first, not over it.
    int copies = 0;
    for (const char* fixture : { "letter.scb", "cut_short.scb" }) {
        const std::string path = Install(fixture, "bob");
        const std::string corrupt = ReadFileText(path);
        // Answers count from 1 in the order of the captions, so 2 is "No" and 1 is "Yes". Leaving
        // must not touch the file, because the player may still want to rescue it by hand.
        game.dialogs.answers = { 2 };
        EXPECT_EQ(Open("Bob"), PlayerOutcome::ExitRequested) << fixture;
        EXPECT_EQ(ReadFileText(path), corrupt) << fixture;

        // This refers to an entry inside the list of shown dialogs, so its fields are read before
        // the next Open adds another entry.
        const MessageRequest& asked = game.dialogs.shown.back();
        EXPECT_EQ(asked.title, "Corrupt Scoreboard File for Bob");
        EXPECT_EQ(asked.text,
            "Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit Quorvane)");
        EXPECT_EQ(asked.captions[0], "Yes");
        EXPECT_EQ(asked.captions[1], "No");

        game.dialogs.answers = { 1 };
        EXPECT_EQ(Open("Bob"), PlayerOutcome::Reset) << fixture;
        EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/fresh.scb")))
            << fixture;
        // The counter goes up before the name is built: the first fixture is kept as bob.scb.1.bad
        // and the second as bob.scb.2.bad. The check after the loop reads the first copy again, to
        // prove that the second reset chose a free number and did not overwrite it.
        EXPECT_EQ(ReadFileText(path + "." + std::to_string(++copies) + ".bad"), corrupt) << fixture;
        EXPECT_EQ(state().GameNumber, 1);
        EXPECT_EQ(state().GamesWon.player, 0);
        EXPECT_TRUE(board().GameList.empty());
        EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    }
    EXPECT_EQ(
        ReadFileText(data / "bob.scb.1.bad"), ReadFileText(FixturePath("scoreboards/letter.scb")));
}

// Failing to create a scoreboard is kept apart from failing to read one. The game starts with an
// empty board and a single message, without the reset question, and later saves fail with a report
// while the changes stay marked as unsaved.
TEST_F(ScoreboardTest, AScoreboardThatCannotBeMadeIsNoCorruptFileAndThePlayGoesOnUnsaved) {
    // An empty data folder that refuses to be written, and a file where the folder should be.
    for (const bool readOnly : { true, false }) {
        TempFolder folder;
        // Optional, because only the first pass locks the folder. It is declared after folder, so
        // it is destroyed first and the lock is gone before the folder itself is.
        std::optional<ReadOnlyFolder> locked;
        if (readOnly) {
            locked.emplace(folder.Path());
            if (!locked->Holds())
                continue; // the file in the folder's place below needs no such folder
            game.profile.DataFolder = folder.Path();
        } else {
            // A plain file now stands where the data folder should be, so no scoreboard can be
            // created below it, whatever the permissions are.
            game.profile.DataFolder = folder.Write("data");
        }
        const std::string where = game.profile.DataFolder;
        game.dialogs.shown.clear();
        game.log.clear();

        EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened) << where;

        // The default player plays at once: no choice among no players, whose only way on would
        // be a name no file can be made for.
        EXPECT_FALSE(game.Logged("players:ShowGameWindow")) << where;
        EXPECT_EQ(game.profile.CurrentPlayer, "Player");
        ASSERT_EQ(game.dialogs.shown.size(), 1u) << where;
        EXPECT_EQ(game.dialogs.shown[0].title, "Quorvane");
        EXPECT_EQ(game.dialogs.shown[0].text,
            "The folder " + where
                + " cannot be written, so no scoreboard can be made for Player.\nThe game goes on,"
                  " but its scores cannot be saved.");
        // On the second pass this also proves that opening drops old state, since the first pass
        // ends with an added round, round number 2 and unsaved changes.
        EXPECT_EQ(state().GameNumber, 1);
        EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));

        // The table and the round number are changed together, as after a finished round: one
        // record in the table means that round 2 is next. Without a change there would be nothing
        // unsaved to check after the failed save.
        board().RoundsTable.push_back({ 2, 12000, 85, 40 });
        state().RoundNumber = 2;
        EXPECT_FALSE(SaveScoreboardOrReport(game.ctx, game.profile));
        EXPECT_EQ(game.dialogs.shown.back().text, "The scoreboard for Player could not be saved.");
        EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));

        // A new player is refused for the folder, not for his name.
        EXPECT_EQ(AddNewPlayer(game.profile, "Bob"), NewPlayerCheck::FolderNotWritable);
        EXPECT_EQ(NewPlayerMessageOf(NewPlayerCheck::FolderNotWritable, where).text,
            "The folder " + where
                + " cannot be written, so no scoreboard can be made for a new player.\nThe game"
                  " goes on with the players there are, but new scores cannot be saved.");
    }
}

// Something that is not a file cannot be read, reset or replaced, so opening offers no question,
// only a message, and play goes on with an empty board. Saving is then refused for this player,
// and the refusal must leave both the folder and the unsaved mark in place.
TEST_F(ScoreboardTest, AFolderInTheScoreboardsPlaceIsUnreadableAndLeftAlone) {
    Install("opponent_starts.scb", "ann"); // her game in progress must not linger
    Open("Ann");
    const std::string path = data / "bob.scb";
    std::filesystem::create_directory(path);
    game.log.clear();
    EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened);
    // Ann's round lines are still on the sheet from her game. With no rounds to write for Bob,
    // clearing is what removes them.
    EXPECT_TRUE(game.Logged("view:ClearScoreSheet"));
    EXPECT_TRUE(board().RoundsTable.empty());
    EXPECT_EQ(state().GameTotal.opponent, 0);
    EXPECT_EQ(state().GameStarter, SideCode::Player);

    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Unreadable Scoreboard File for Bob");
    EXPECT_EQ(game.dialogs.shown[0].text,
        path
            + " is a folder, not a scoreboard.\nThe game goes on with an empty scoreboard, and that"
              " file is left as it is.");
    EXPECT_EQ(state().GameNumber, 1);
    EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    board().GameList.push_back({ 2, 12000, 500, 40 });
    state().GameNumber = 2;
    EXPECT_FALSE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));

    // Its name is taken: no player of that name can be added beside it.
    EXPECT_EQ(CheckNewPlayerName(game.profile, "Bob"), NewPlayerCheck::InUse);
}

TEST_F(ScoreboardTest, ACorruptFileThatCannotBeResetIsLeftAsItIsAndNeverSavedOver) {
    const std::string path = Install("letter.scb", "bob");
    const std::string corrupt = ReadFileText(path);
    {
        ReadOnlyFolder locked(data.Path());
        if (!locked.Holds())
            GTEST_SKIP() << ReadOnlyFolder::Unavailable;
        game.dialogs.answers = { 1 };
        // The answer is "Yes", yet the outcome is Opened and not Reset, because the reset could
        // not be carried out. The two dialogs are the question and then the message that the
        // folder cannot be written.
        EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened);
    }
    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_EQ(game.dialogs.shown[1].text,
        "The scoreboard for Bob could not be reset: the folder " + data.Path()
            + " cannot be written.\nThe game goes on with an empty scoreboard, and the file is left"
              " as it is.");
    // The folder can be written again, but the file is still not the game's to replace.
    ResetScoreboardState(game.ctx, game.profile, ScoreboardReset::RefreshScores);
    board().RoundsTable.push_back({ 2, 12000, 85, 40 });
    state().RoundNumber = 2;
    // The ban on saving was set when the file was opened, and it has to outlast both the unlocking
    // of the folder and a reset of the state. If either lifted it, the unreadable scores would be
    // overwritten with no .bad copy beside them.
    EXPECT_FALSE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_EQ(ReadFileText(path), corrupt);
    EXPECT_FALSE(std::filesystem::exists(path + ".1.bad"));
}

// The reset works on the state and the records in memory, and the file keeps the old scores until
// a save. That is why the game counts as changed afterwards, and why opening Bob again brings back
// round 4 for the second half of the test.
TEST_F(ScoreboardTest, ResetScoreboardCountsAsAChangeButLeavesTheFileAlone) {
    const std::string path = Install("player_starts.scb", "bob");
    Open("Bob");
    game.dialogs.answers = { 1 };
    ResetScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.dialogs.shown.back().title, "Reset Scoreboard");
    EXPECT_EQ(game.dialogs.shown.back().text, "Are You Sure?");
    EXPECT_EQ(state().GameNumber, 1);
    EXPECT_EQ(state().RoundNumber, 1);
    EXPECT_EQ(state().GameTotal.player, 0);
    EXPECT_EQ(state().RoundsWon.opponent, 0);
    EXPECT_TRUE(board().RoundsTable.empty());
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/player_starts.scb")));
    EXPECT_EQ(ReadFileText(data / "quorvane.tmp"), "");

    // "No" changes nothing.
    Open("Bob");
    game.dialogs.answers = { 2 };
    ResetScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(state().RoundNumber, 4);
}

// Compares how the view is called in the two ways of resetting. The state reset alone refreshes
// the scores and does no more. The command refreshes them first, then clears the sheet and writes
// the points of the round in progress, 15 and 25, so these outlast the reset while the finished
// rounds go.
TEST_F(ScoreboardTest, TheResetCommandRefreshesTheScoresOnlyOnceTheStateIsEmpty) {
    Install("player_starts.scb", "bob");
    Open("Bob");
    game.log.clear();
    ResetScoreboardState(game.ctx, game.profile, ScoreboardReset::RefreshScores);
    EXPECT_EQ(game.Entries("view:"), std::vector<std::string> { "RefreshScores" });

    Open("Bob");
    state().RoundScore = { 15, 25 };
    game.log.clear();
    game.dialogs.answers = { 1 };
    ResetScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.Entries("view:"),
        (std::vector<std::string> { "RefreshScores", "ClearScoreSheet",
            "WriteScoreLine(player,4,15)", "WriteScoreLine(opponent,4,25)" }));
}

// The state is reset first so that the save has something to write: the saved text must equal the
// fresh fixture, not the installed one. The spoken message is shorter than the shown one and
// leaves out the player's name.
TEST_F(ScoreboardTest, TheSaveCommandReportsTheSave) {
    Install("player_starts.scb", "bob");
    Open("Bob");
    ResetScoreboardState(game.ctx, game.profile, ScoreboardReset::RefreshScores);
    SaveScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.dialogs.shown.back().text, "Scoreboard saved for Bob");
    EXPECT_EQ(game.dialogs.shown.back().title, "Quorvane");
    EXPECT_EQ(game.speech.spoken.back(), "Scoreboard saved.");
    EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(data / "bob.scb"), ReadFileText(FixturePath("scoreboards/fresh.scb")));

    // While the game is busy each command only beeps, which makes two beeps. The count of dialogs
    // stays at the one from the save above, so neither a question nor a message was shown.
    game.ctx.flow.Busy = true;
    SaveScoreboardCommand(game.ctx, game.profile);
    ResetScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.sounds.beeps, 2);
}

TEST_F(ScoreboardTest, AFailedSaveKeepsTheOldFileAndTheUnsavedChanges) {
    const std::string path = Install("player_starts.scb", "bob");
    Open("Bob");
    ResetScoreboardState(game.ctx, game.profile, ScoreboardReset::RefreshScores);
    // Saving writes a file with ".new" added to its name before it touches the scoreboard. A
    // folder of that name blocks this first step, so the old file is still whole when the save
    // gives up.
    std::filesystem::create_directory(path + ".new"); // the new file cannot be written
    EXPECT_FALSE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/player_starts.scb")));
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));

    // SaveScoreboard only returns false; it is the command that tells the player.
    SaveScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.dialogs.shown.back().text, "The scoreboard for Bob could not be saved.");
}

// Only three of the names pass: notes.txt has another extension, "a b" contains a space,
// "toolongname" has eleven letters where eight are allowed, and dir.scb is a folder. The names
// come back sorted and with a capital, whatever the order of writing.
TEST_F(ScoreboardTest, TheRosterListsValidScoreboardFilesInOrder) {
    for (const char* file :
        { "zoe.scb", "bob.scb", "ann.scb", "notes.txt", "a b.scb", "toolongname.scb" })
        data.Write(file, "");
    std::filesystem::create_directory(data / "dir.scb");
    EXPECT_EQ(ListRoster(game.profile), (std::vector<std::string> { "Ann", "Bob", "Zoe" }));

    // Adds p10 to p21, so 3 + 12 = 15 valid files are in the folder. The roster stops at twelve,
    // and a full roster refuses even a name that is otherwise good.
    for (int i = 0; i < 12; ++i)
        data.Write("p" + std::to_string(10 + i) + ".scb", "");
    EXPECT_EQ(ListRoster(game.profile).size(), 12u);
    EXPECT_EQ(CheckNewPlayerName(game.profile, "New"), NewPlayerCheck::ListFull);
}

// A scoreboard copied from a system whose file names ignore case, or named by hand: the player's
// games are read from it and saved into it, the roster names him once, his name is taken in any
// case, and no second file of his name is ever made.
TEST_F(ScoreboardTest, AFileNamedWithCapitalsIsThePlayersOwnFile) {
    for (const char* file : { "Alice.scb", "ALICE.SCB", "aLiCe.scb" }) {
        SCOPED_TRACE(file);
        TempFolder folder;
        game.profile.DataFolder = folder.Path();
        const std::string path
            = folder.Write(file, ReadFileText(FixturePath("scoreboards/twelve_games.scb")));
        EXPECT_EQ(ListRoster(game.profile), std::vector<std::string> { "Alice" });
        ASSERT_EQ(Open("Alice"), PlayerOutcome::Opened);
        EXPECT_EQ(board().SavedGames, 12);
        // The save has to go to the file under its existing spelling. Writing alice.scb instead
        // would leave two files on a system that tells capitals apart, which the count of one
        // folder entry below would show; that count also catches a leftover ".new" file.
        ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
        EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/twelve_games.scb")));
        for (const char* name : { "alice", "ALICE" })
            EXPECT_EQ(CheckNewPlayerName(game.profile, name), NewPlayerCheck::InUse);
        EXPECT_FALSE(AddPlayer(game.profile, "alice"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                      std::filesystem::directory_iterator {}),
            1);
    }
    // Two spellings of one name are one player, read from the file the game itself would write.
    game.profile.DataFolder = data.Path();
    data.Write("Bob.scb", ReadFileText(FixturePath("scoreboards/fresh.scb")));
    data.Write("bob.scb", ReadFileText(FixturePath("scoreboards/twelve_games.scb")));
    EXPECT_EQ(ListRoster(game.profile), std::vector<std::string> { "Bob" });
    // When several spellings exist, the one in small letters wins, here over Bob.scb. The name
    // asked for may itself be in any case.
    EXPECT_EQ(ScoreboardPath(game.profile, "BOB"), data / "bob.scb");
    // Removed, he goes with every spelling.
    game.profile.CurrentPlayer = "Alice";
    DeletePlayer(game.profile, "Bob");
    EXPECT_EQ(ListRoster(game.profile), std::vector<std::string> {});
}

// The order of the checks shows in the results: a name that is too long is reported as such even
// if it is also reserved. Reserved and used names are compared without regard to case, and only
// the whole name counts, so "Quorvan" is accepted while "qUORVANE" is not.
TEST_F(ScoreboardTest, ANewNameMustBeLettersAndDigitsOnly) {
    data.Write("bob.scb", "");
    const std::pair<const char*, NewPlayerCheck> cases[] = {
        { "Ann", NewPlayerCheck::Accepted },
        { "Abcdefgh", NewPlayerCheck::Accepted },
        { "Abcdefghi", NewPlayerCheck::TooLong },
        { "BOB", NewPlayerCheck::InUse },
        { "a b", NewPlayerCheck::Invalid },
        { "", NewPlayerCheck::Invalid },
        { "..", NewPlayerCheck::Invalid },
        { "../x", NewPlayerCheck::Invalid },
        { "a/b", NewPlayerCheck::Invalid },
        { "a\\b", NewPlayerCheck::Invalid },
        { ".hidden", NewPlayerCheck::Invalid },
        { "tab\t", NewPlayerCheck::Invalid },
        { "J\xc3\xb6rg", NewPlayerCheck::Invalid },
        { "Quorvane", NewPlayerCheck::Reserved },
        { "qUORVANE", NewPlayerCheck::Reserved },
        { "Quorvan", NewPlayerCheck::Accepted },
        { "Masters", NewPlayerCheck::Accepted },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CheckNewPlayerName(game.profile, name), expected) << name;
    // Every skill level's name, however many levels there are, in any case (a name longer than
    // a player's may be is refused for its length first).
    for (int level = 0; level < kSkillLevelCount; ++level) {
        std::string name = SkillName(level);
        const NewPlayerCheck refused = name.size() > MaxPlayerNameLength ? NewPlayerCheck::TooLong
                                                                         : NewPlayerCheck::Reserved;
        EXPECT_EQ(CheckNewPlayerName(game.profile, name), refused) << name;
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(CheckNewPlayerName(game.profile, name), refused) << name;
        EXPECT_FALSE(AddPlayer(game.profile, name));
    }

    EXPECT_TRUE(AddPlayer(game.profile, "Ann"));
    // Adding a player writes no records yet. Opening him later turns the empty file into a fresh
    // scoreboard, as for any empty file.
    EXPECT_EQ(ReadFileText(data / "ann.scb"), "");
    EXPECT_FALSE(AddPlayer(game.profile, "../evil"));
    EXPECT_FALSE(ScoreboardPath(game.profile, "../evil"));
    // A name that slipped past the window still never reaches another folder.
    game.profile.CurrentPlayer = "../evil";
    EXPECT_FALSE(CreateScoreboard(game.profile, "../evil"));
    EXPECT_FALSE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_FALSE(std::filesystem::exists(data / "../evil.scb"));
}

// The leftover ".scb.new" file must not count as a player, or the roster would not be empty. The
// default player is then created and opened without a window, and the leftover is removed on the
// way.
TEST_F(ScoreboardTest, AtStartUpAnEmptyRosterGetsTheDefaultPlayer) {
    data.Write("player.scb.new", "-1 -1"); // an interrupted save of an earlier run
    EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened);
    EXPECT_FALSE(std::filesystem::exists(data / "player.scb.new"));
    EXPECT_EQ(game.profile.CurrentPlayer, "Player");
    EXPECT_EQ(
        ReadFileText(data / "player.scb"), ReadFileText(FixturePath("scoreboards/fresh.scb")));
    EXPECT_TRUE(game.Entries("players:").empty());
}

// Goes through three starts on one folder. The remembered player is taken while his file exists;
// when it is gone and Ann and Zoe are left, the window asks and the choice is remembered; when Ann
// alone is left, she is taken although LastPlayer still names Zoe.
TEST_F(ScoreboardTest, AutoResumeTakesTheLastPlayerAndElseAsks) {
    Install("player_starts.scb", "bob");
    Install("fresh.scb", "ann");
    game.settings.Write("Quorvane", "LastPlayer", "Bob");
    game.profile.AutoResume = true;
    EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened);
    EXPECT_EQ(game.profile.CurrentPlayer, "Bob");
    EXPECT_EQ(state().RoundNumber, 4); // the saved game goes on
    EXPECT_TRUE(game.Entries("players:").empty());

    // The last player's file is gone: with two players left the window asks.
    std::filesystem::remove(data / "bob.scb");
    Install("fresh.scb", "zoe");
    game.playerWindows.choices = { std::string("Zoe") };
    ChoosePlayerAtStart(game.ctx, game.profile);
    EXPECT_EQ(game.Entries("players:"),
        (std::vector<std::string> { "ShowGameWindow", "ChoosePlayer(1) -> Zoe" }));
    EXPECT_EQ(game.profile.CurrentPlayer, "Zoe");
    EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), "Zoe");

    // With one player left he is taken without asking.
    std::filesystem::remove(data / "zoe.scb");
    game.settings.Write("Quorvane", "LastPlayer", "Zoe");
    // The second start left window entries in the log, so they are cleared before checking that
    // the third start asks nothing.
    game.log.clear();
    ChoosePlayerAtStart(game.ctx, game.profile);
    EXPECT_EQ(game.profile.CurrentPlayer, "Ann");
    EXPECT_TRUE(game.Entries("players:").empty());
}

// AutoResume is left at its default here. The choice goes through the window, and LastPlayer has
// to hold the same value after the start as before it.
TEST_F(ScoreboardTest, WithoutAutoResumeLastPlayerIsNeitherReadNorWritten) {
    Install("fresh.scb", "bob");
    Install("fresh.scb", "ann");
    game.settings.Write("Quorvane", "LastPlayer", "");
    game.playerWindows.choices = { std::string("Bob") };
    ChoosePlayerAtStart(game.ctx, game.profile);
    EXPECT_EQ(game.profile.CurrentPlayer, "Bob");
    EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), "");
}

// The order matters: the old player's changes are saved under his name before CurrentPlayer moves
// on, so bob.scb receives the reset scores and Ann's file supplies the new state. Her preferences
// come along too, which is why Animation is 5 and the effects and the table are made anew.
TEST_F(ScoreboardTest, ChangingPlayersOffersTheSaveAndLoadsTheNewPlayer) {
    Install("player_starts.scb", "bob");
    Install("opponent_starts.scb", "ann");
    game.settings.Write("Ann", "Animation", "5");
    Open("Bob");
    ResetScoreboardState(
        game.ctx, game.profile, ScoreboardReset::RefreshScores); // an unsaved change

    game.playerWindows.choices = { std::string("Ann") };
    game.dialogs.answers = { 1 };
    EXPECT_EQ(ChangePlayer(game.ctx, game.profile), PlayerOutcome::Opened);
    const MessageRequest& asked = game.dialogs.shown.back();
    EXPECT_EQ(asked.title, "Change Players");
    EXPECT_EQ(asked.text, "Save updated scoreboard for Bob?");
    EXPECT_EQ(game.speech.spoken.front(), "Save scoreboard?");
    EXPECT_EQ(ReadFileText(data / "bob.scb"), ReadFileText(FixturePath("scoreboards/fresh.scb")));

    EXPECT_EQ(game.profile.CurrentPlayer, "Ann");
    EXPECT_EQ(state().GameNumber, 4);
    EXPECT_EQ(game.ctx.prefs.Animation, 5);
    EXPECT_TRUE(game.Logged("players:ReloadEffects"));
    EXPECT_TRUE(game.Logged("players:RebuildTable"));
    EXPECT_TRUE(game.Logged("speak:Take care Bob"));
    EXPECT_TRUE(game.Logged("speak:Hello Ann"));

    // Cancelled, nothing changes; busy, only the bell.
    EXPECT_EQ(ChangePlayer(game.ctx, game.profile), PlayerOutcome::Cancelled);
    EXPECT_EQ(game.profile.CurrentPlayer, "Ann");
    game.ctx.flow.Busy = true;
    EXPECT_EQ(ChangePlayer(game.ctx, game.profile), PlayerOutcome::Refused);
    EXPECT_EQ(game.sounds.beeps, 1);
}

TEST_F(ScoreboardTest, AChangeOfPlayersWhoseSaveFailsIsToldAndKeepsThePlayer) {
    const std::string path = Install("player_starts.scb", "bob");
    Install("opponent_starts.scb", "ann");
    Open("Bob");
    ResetScoreboardState(
        game.ctx, game.profile, ScoreboardReset::RefreshScores); // an unsaved change
    BlockedSaves blocked(path);
    game.playerWindows.choices = { std::string("Ann") };
    // Two answers are needed: the first agrees to save, the second closes the message that the
    // save failed.
    game.dialogs.answers = { 1, 1 };

    // A failed save stops the change before the new player is loaded, because loading Ann would
    // discard Bob's unsaved scores. The last log entry shows that the busy pointer is switched off
    // on this path too.
    EXPECT_EQ(ChangePlayer(game.ctx, game.profile), PlayerOutcome::Cancelled);

    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_EQ(game.dialogs.shown[1].text, "The scoreboard for Bob could not be saved.");
    EXPECT_EQ(game.profile.CurrentPlayer, "Bob");
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("scoreboards/player_starts.scb")));
    EXPECT_FALSE(game.Logged("speak:Hello Ann"));
    EXPECT_EQ(game.log.back(), "view:BusyPointer(off)");
}

// Reserved names are refused only for new players; existing files under them are still listed and
// opened. Their settings lie in the section that PlayerSection names, apart from the program's own
// "Quorvane" and "Carefree" sections, so removing the player must delete the former and spare the
// latter.
TEST_F(ScoreboardTest, AnOldPlayerWithAReservedNameIsOpenedAndRemovedSafely) {
    Install("player_starts.scb", "quorvane");
    Install("fresh.scb", "carefree");
    game.settings.Write("Quorvane", "LastExitOK", "0");
    game.settings.Write("Carefree", "Animation", "1"); // the AutoPlayer's section
    EXPECT_EQ(ListRoster(game.profile), (std::vector<std::string> { "Carefree", "Quorvane" }));
    EXPECT_EQ(Open("Quorvane"), PlayerOutcome::Opened);
    EXPECT_EQ(state().RoundNumber, 4);

    game.settings.Write(PlayerSection("Carefree"), "Animation", "5");
    DeletePlayer(game.profile, "Carefree");
    EXPECT_FALSE(game.settings.HasSection(PlayerSection("Carefree")));
    EXPECT_EQ(game.settings.Read("Carefree", "Animation", "?"), "1");
    // Makes another player the current one before Quorvane is removed. Carefree's file was just
    // deleted, so this opening creates it again.
    Open("Carefree");
    DeletePlayer(game.profile, "Quorvane");
    EXPECT_FALSE(std::filesystem::exists(data / "quorvane.scb"));
    EXPECT_EQ(game.settings.Read("Quorvane", "LastExitOK", "?"), "0");
}

// Removing Bob deletes his file and his settings section, but removing Player deletes the file
// alone. CurrentPlayer is set to a third name so that neither removal concerns the player in use.
TEST_F(ScoreboardTest, RemovingAPlayerKeepsTheSectionOfPlayer) {
    Install("fresh.scb", "player");
    Install("fresh.scb", "bob");
    game.settings.Write("Player", "Animation", "5");
    game.settings.Write("Bob", "Animation", "4");
    game.profile.CurrentPlayer = "Ann";
    DeletePlayer(game.profile, "Bob");
    DeletePlayer(game.profile, "Player");
    EXPECT_FALSE(std::filesystem::exists(data / "bob.scb"));
    EXPECT_FALSE(std::filesystem::exists(data / "player.scb"));
    EXPECT_FALSE(game.settings.HasSection("Bob"));
    EXPECT_TRUE(game.settings.HasSection("Player"));
}

} // namespace

namespace {

// The override is taken as it stands, while "/Quorvane" is added to the XDG folder and
// "/.local/share/Quorvane" to HOME. Each step removes or spoils the variable that won before it,
// so the next one in rank comes into force.
TEST(UserDataFolder, HonoursTheOverrideThenTheXdgFolder) {
    // Copies the value into a string, since the pointer from getenv may become invalid with the
    // next setenv. An empty optional stands for a variable that was not set, which is different
    // from one set to nothing.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = keep("QUORVANE_DATA_DIR");
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");

    setenv("QUORVANE_DATA_DIR", "/srv/q", 1);
    EXPECT_EQ(UserDataFolder(), "/srv/q");
    PlayerProfile profile;
    UseStandardFolders(profile, "/opt/quorvane");
    EXPECT_EQ(profile.DataFolder, "/srv/q");
    EXPECT_EQ(profile.GameListFile, "/srv/q/quorvane.tmp");
    EXPECT_EQ(profile.ProgramFolder, "/opt/quorvane");
    unsetenv("QUORVANE_DATA_DIR");
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(UserDataFolder(), "/x/data/Quorvane");
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    setenv("HOME", "/home/bob", 1);
    EXPECT_EQ(UserDataFolder(), "/home/bob/.local/share/Quorvane");

    // The environment belongs to the whole process, so later tests would see these values if they
    // stayed. A variable that was not set before has to be removed, not set to an empty text. The
    // checks above are all EXPECT, which lets the test run on to this loop after a failure.
    for (const auto& [name, value] : { std::pair { "QUORVANE_DATA_DIR", data },
             std::pair { "XDG_DATA_HOME", xdg }, std::pair { "HOME", home } }) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
}

} // namespace
