// What the player sees when his scoreboard, its folder or the last player's name are not what the
// program made them: each odd thing in the scoreboard's place, a data folder that cannot be
// written, and LastPlayer names that no player has.
#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "prefs/PlayerProfile.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"
#include "support/ReadOnlyFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::test;
namespace fs = std::filesystem;

namespace {

class HostileFilesTest : public ::testing::Test {
protected:
    HostileFilesTest() {
        PlayerProfile& profile = game.profile;
        profile.DataFolder = data.Path();
        profile.GameListFile = data / "quorvane.tmp";
    }
    PlayerOutcome Open(const std::string& player) {
        game.profile.CurrentPlayer = player;
        return OpenPlayer(game.ctx, game.profile);
    }
    // A round played since the file was opened, and the save of it.
    bool SaveARound() {
        game.profile.scoreboard.RoundsTable.push_back({ 2, 12000, 85, 40 });
        game.ctx.state.RoundNumber += 1;
        return SaveScoreboard(game.ctx, game.profile);
    }

    TempFolder data;
    TestGame game;
};

const std::string Fresh = FormatSeparatorLine(SideCode::Player);
const std::string TwoGames
    = FormatScoreboard({ { 3, 11000, 505, 320 }, { 2, 11005, 410, 515 } }, SideCode::Player, {});

struct HostileCase {
    const char* name;
    // Puts the odd thing at bob.scb in the data folder (given); the folder outside is given too.
    std::function<void(const std::string& path, const TempFolder& outside)> arrange;
    PlayerOutcome outcome;
    std::string title; // of the one notice or question shown; empty: nothing shown
    int gameNumber; // of the scoreboard opened
    bool saves; // a save of the next round goes through, replacing what is in the file's place
};

TEST_F(HostileFilesTest, EachOddThingInTheScoreboardsPlaceHasItsOwnResult) {
    const HostileCase cases[] = {
        { "a folder",
            [](const std::string& path, const TempFolder&) { fs::create_directory(path); },
            PlayerOutcome::Opened, "Unreadable Scoreboard File for Bob", 1, false },
        { "a 2 GB sparse file, refused as corrupt by its size",
            [](const std::string& path, const TempFolder&) {
                std::ofstream(path, std::ios::binary) << TwoGames;
                ASSERT_EQ(::truncate(path.c_str(), off_t { 2 } << 30), 0);
            },
            PlayerOutcome::ExitRequested, "Corrupt Scoreboard File for Bob", 1, false },
        { "random bytes",
            [](const std::string& path, const TempFolder&) {
                std::ofstream(path, std::ios::binary) << "\x89\x01\xfe\x00\x7f garbage \xff";
            },
            PlayerOutcome::ExitRequested, "Corrupt Scoreboard File for Bob", 1, false },
        // Saved by an editor that marks UTF-8: read as the scoreboard it is.
        { "a scoreboard with a byte-order mark",
            [](const std::string& path, const TempFolder&) {
                std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << TwoGames;
            },
            PlayerOutcome::Opened, "", 3, true },
        // What a kill just after Add leaves: a new player's file.
        { "an empty file",
            [](const std::string& path, const TempFolder&) {
                std::ofstream(path, std::ios::binary);
            },
            PlayerOutcome::Opened, "", 1, true },
        { "a pipe, never waited on",
            [](const std::string& path, const TempFolder&) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            },
            PlayerOutcome::Opened, "Unreadable Scoreboard File for Bob", 1, false },
        { "a link to an endless device",
            [](const std::string& path, const TempFolder&) {
                fs::create_symlink("/dev/zero", path);
            },
            PlayerOutcome::Opened, "Unreadable Scoreboard File for Bob", 1, false },
        { "a link to nothing",
            [](const std::string& path, const TempFolder& out) {
                fs::create_symlink(out / "gone.scb", path);
            },
            PlayerOutcome::Opened, "Unreadable Scoreboard File for Bob", 1, false },
        // Read through the link; the save puts a file of its own in the link's place.
        { "a link to a scoreboard outside the data folder",
            [](const std::string& path, const TempFolder& out) {
                fs::create_symlink(out.Write("bob.scb", TwoGames), path);
            },
            PlayerOutcome::Opened, "", 3, true },
    };
    for (const HostileCase& c : cases) {
        const TempFolder folder;
        const TempFolder out;
        game.profile.DataFolder = folder.Path();
        const std::string path = folder / "bob.scb";
        c.arrange(path, out);
        const std::string outsideBefore = ReadFileText(out / "bob.scb");
        game.dialogs.shown.clear();
        game.dialogs.answers = { 2 }; // "No" to a question about a corrupt file

        EXPECT_EQ(Open("Bob"), c.outcome) << c.name;
        if (c.title.empty()) {
            EXPECT_TRUE(game.dialogs.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(game.dialogs.shown.size(), 1u) << c.name;
            EXPECT_EQ(game.dialogs.shown[0].title, c.title) << c.name;
        }
        EXPECT_EQ(game.ctx.state.GameNumber, c.gameNumber) << c.name;
        const fs::file_type before = fs::symlink_status(path).type();
        const std::uintmax_t sizeBefore
            = before == fs::file_type::regular ? fs::file_size(path) : 0;

        if (c.outcome == PlayerOutcome::ExitRequested) {
            EXPECT_EQ(fs::file_size(path), sizeBefore) << c.name;
            continue;
        }
        EXPECT_EQ(SaveARound(), c.saves) << c.name;
        // Whatever the save did, nothing outside the data folder was written.
        EXPECT_EQ(ReadFileText(out / "bob.scb"), outsideBefore) << c.name;
        if (c.saves) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.name;
        } else {
            EXPECT_EQ(fs::symlink_status(path).type(), before) << c.name;
            EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard)) << c.name;
        }
    }
}

// The game list file is the game's own: a link or a pipe in its place is replaced by a file of the
// game's, never written through or waited on.
TEST_F(HostileFilesTest, AGameListFileThatIsALinkOrAPipeIsReplacedNotWrittenThrough) {
    TempFolder out;
    const std::string kept = out.Write("notes.txt", "keep me");
    const std::function<void(const std::string&)> odd[] = {
        [&](const std::string& p) { fs::create_symlink(kept, p); },
        [&](const std::string& p) { fs::create_symlink(out / "gone", p); },
        [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
    };
    data.Write("bob.scb", TwoGames);
    for (const auto& arrange : odd) {
        fs::remove(data / "quorvane.tmp");
        arrange(data / "quorvane.tmp");
        EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened);
        AppendToGameListFile(game.profile, { 1, 11020, 500, 100 });
        EXPECT_EQ(ReadFileText(kept), "keep me");
        EXPECT_FALSE(fs::exists(out / "gone"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "quorvane.tmp")));
        EXPECT_EQ(ReadFileText(data / "quorvane.tmp"),
            FormatRecordLine({ 3, 11000, 505, 320 }) + FormatRecordLine({ 2, 11005, 410, 515 })
                + FormatRecordLine({ 1, 11020, 500, 100 }));
    }
}

// Add makes the new player's file itself: a link left at his name, to nothing or to a file
// elsewhere, is never written through, and the name counts as taken.
TEST_F(HostileFilesTest, AddNeverWritesThroughALinkAtTheNewPlayersName) {
    TempFolder out;
    const std::string kept = out.Write("notes.txt", "keep me");
    fs::create_symlink(out / "gone.scb", data / "bob.scb");
    fs::create_symlink(kept, data / "ann.scb");
    EXPECT_FALSE(AddPlayer(game.profile, "Bob"));
    EXPECT_FALSE(AddPlayer(game.profile, "Ann"));
    EXPECT_FALSE(fs::exists(out / "gone.scb"));
    EXPECT_EQ(ReadFileText(kept), "keep me");
    EXPECT_TRUE(AddPlayer(game.profile, "Cy"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "cy.scb")));
}

// "Yes" to resetting a huge sparse file: its copy is kept without taking its size on the disk.
TEST_F(HostileFilesTest, ResettingAHugeSparseFileKeepsACopyThatTakesNoRoom) {
    const std::string path = data.Write("bob.scb", TwoGames);
    ASSERT_EQ(::truncate(path.c_str(), off_t { 2 } << 30), 0);
    game.dialogs.answers = { 1 };
    EXPECT_EQ(Open("Bob"), PlayerOutcome::Reset);
    struct stat copy { };
    ASSERT_EQ(::stat((path + ".1.bad").c_str(), &copy), 0);
    EXPECT_LT(copy.st_blocks * 512, off_t { 16 } << 20);
    EXPECT_EQ(ReadFileText(path), Fresh);
}

// The only scoreboard is a folder: the player is told so, not shown an empty choice of players.
TEST_F(HostileFilesTest, AFolderInTheOnlyPlayersPlaceIsToldAtTheStart) {
    fs::create_directory(data / "player.scb");
    game.playerWindows.choices = { std::string("Ann") };
    EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened);
    EXPECT_TRUE(game.Entries("players:").empty());
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Unreadable Scoreboard File for Player");
    EXPECT_EQ(game.dialogs.shown[0].text.substr(0, game.dialogs.shown[0].text.find('\n')),
        data / "player.scb" + " is a folder, not a scoreboard.");
}

TEST(ReadFileUpTo, RefusesALargerFileByItsSizeBeforeReadingIt) {
    TempFolder folder;
    const std::string path = folder.Write("bob.scb", Fresh);
    std::string text;
    EXPECT_EQ(ReadFileUpTo(path, Fresh.size(), text), FileRead::Read);
    EXPECT_EQ(text, Fresh);
    EXPECT_EQ(ReadFileUpTo(path, Fresh.size() - 1, text), FileRead::TooLarge);
    EXPECT_TRUE(text.empty());

    // 50 MB: no buffer of its size is ever made.
    ASSERT_EQ(::truncate(path.c_str(), 50 << 20), 0);
    std::string fresh;
    EXPECT_EQ(ReadFileUpTo(path, MaxScoreboardBytes, fresh), FileRead::TooLarge);
    EXPECT_LT(fresh.capacity(), std::size_t { 1 } << 20);
    EXPECT_EQ(ReadFileUpTo(folder / "missing.scb", MaxScoreboardBytes, text), FileRead::Unreadable);
}

TEST_F(HostileFilesTest, AReadOnlyDataFolderIsToldOnceAndNothingIsClaimedSaved) {
    data.Write("bob.scb", TwoGames);
    data.Write("ann.scb", Fresh);
    ReadOnlyFolder locked(data.Path());
    if (!locked.Holds())
        GTEST_SKIP() << ReadOnlyFolder::Unavailable;

    EXPECT_EQ(Open("Bob"), PlayerOutcome::Opened);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text,
        "The folder " + data.Path()
            + " cannot be written, so the scoreboard for Bob cannot be saved.\nThe game goes on,"
              " but its scores cannot be saved.");
    EXPECT_EQ(game.ctx.state.GameNumber, 3); // his games are there to play on
    // Once a run: not again for another player of the same folder.
    EXPECT_EQ(Open("Ann"), PlayerOutcome::Opened);
    EXPECT_EQ(game.dialogs.shown.size(), 1u);

    // The Save Scoreboard command says it failed, never that it saved.
    game.profile.scoreboard.RoundsTable.push_back({ 2, 12000, 85, 40 });
    game.ctx.state.RoundNumber = 2;
    SaveScoreboardCommand(game.ctx, game.profile);
    EXPECT_EQ(game.dialogs.shown.back().text, "The scoreboard for Ann could not be saved.");
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(data / "ann.scb"), Fresh);
}

TEST_F(HostileFilesTest, ALastPlayerNoPlayerHasLeadsToTheChoiceAndNowhereElse) {
    data.Write("ann.scb", Fresh);
    data.Write("bob.scb", TwoGames);
    const std::string parent = fs::path(data.Path()).parent_path().string();
    for (const char* last : { "../x", "..", "/etc/passwd", "Zed", "bob", "Bob/../Ann", "" }) {
        game.settings.Write("Quorvane", "LastPlayer", last);
        game.profile.AutoResume = true;
        game.playerWindows.choices = { std::string("Ann") };
        game.log.clear();
        EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened) << last;
        EXPECT_EQ(game.Entries("players:"),
            (std::vector<std::string> { "ShowGameWindow", "ChoosePlayer(1) -> Ann" }))
            << last;
        EXPECT_EQ(game.profile.CurrentPlayer, "Ann") << last;
        EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), "Ann") << last;
    }
    // No file was made for any of those names, in the data folder or beside it.
    EXPECT_FALSE(fs::exists(parent + "/x.scb"));
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(data.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string> { "ann.scb", "bob.scb", "quorvane.tmp" }));

    // With one player left he is taken, whatever LastPlayer says.
    fs::remove(data / "bob.scb");
    game.settings.Write("Quorvane", "LastPlayer", "../x");
    game.log.clear();
    ChoosePlayerAtStart(game.ctx, game.profile);
    EXPECT_EQ(game.profile.CurrentPlayer, "Ann");
    EXPECT_TRUE(game.Entries("players:").empty());
}

} // namespace
