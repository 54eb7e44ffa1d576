// Scoreboard saves killed at each of their steps and at random moments, and saves onto a full disk:
// the file on the disk is always the old one or the new one, whole, and the next start opens it as
// it is.
#include "core/Utilities.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "prefs/PlayerProfile.h"
#include "prefs/TestFolders.h"
#include "support/ChildProcess.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Version {
    std::vector<ScoreRecord> games;
    SideCode starter;
    std::vector<ScoreRecord> rounds;

    std::string Text() const { return FormatScoreboard(games, starter, rounds); }
};

// Two scoreboards of different lengths, so that a cut or a mix of the two shows.
Version Played(int games, int rounds, SideCode starter) {
    Version v { {}, starter, {} };
    for (int i = 0; i < games; ++i)
        v.games.push_back({ i % kSkillLevelCount, 11000 + i, 500 + i % 40, 100 + i % 300 });
    for (int i = 0; i < rounds; ++i)
        v.rounds.push_back({ 3, 12000, 40 + i, -5 - i });
    return v;
}

class SaveSurvivalTest : public ::testing::Test {
protected:
    SaveSurvivalTest() {
        PlayerProfile& profile = game.profile;
        profile.DataFolder = data.Path();
        profile.GameListFile = data / "quorvane.tmp";
        profile.CurrentPlayer = "Bob";
    }
    void Take(const Version& v) {
        game.profile.scoreboard.GameList = v.games;
        game.profile.scoreboard.RoundsTable = v.rounds;
        game.ctx.state.GameStarter = v.starter;
    }
    std::string Path() const { return data / "bob.scb"; }

    TempFolder data;
    TestGame game;
    const Version old_ = Played(1500, 3, SideCode::Player);
    const Version new_ = Played(2600, 0, SideCode::Opponent);
};

TEST_F(SaveSurvivalTest, AScoreboardSaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    Take(old_);
    ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
    const std::string oldText = old_.Text();
    const std::string newText = new_.Text();

    constexpr int Trials = 200;
    std::mt19937 random(19);
    std::uniform_int_distribution<int> delay(0, 15000);
    int lost = 0;
    int killedInASave = 0; // the new file was there: the kill came between its making and rename
    int killed = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        // The child saves the one and the other by turns until it is killed.
        const pid_t child = StartChild([&] {
            for (int i = 0;; ++i) {
                Take(i % 2 == 0 ? new_ : old_);
                if (!SaveScoreboard(game.ctx, game.profile))
                    return 3;
            }
        });
        killed += KillChildAfter(child, std::chrono::microseconds(delay(random))) ? 1 : 0;

        const std::string onDisk = ReadFileText(Path());
        if (onDisk != oldText && onDisk != newText)
            ++lost;
        if (std::filesystem::exists(Path() + ".new"))
            ++killedInASave;

        // The next start: the leftover goes, and the file opens without a question.
        game.dialogs.shown.clear();
        EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened)
            << "trial " << trial;
        EXPECT_TRUE(game.dialogs.shown.empty()) << "trial " << trial;
        EXPECT_FALSE(std::filesystem::exists(Path() + ".new"));
        EXPECT_EQ(game.ctx.state.GameNumber,
            1 + static_cast<int>((onDisk == newText ? new_ : old_).games.size()));
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(killed, Trials); // no child ended on its own: every one was killed saving
    RecordProperty("trials", Trials);
    RecordProperty("files_lost", lost);
    RecordProperty("killed_between_new_file_and_rename", killedInASave);
    std::cout << "scoreboard kill trials: " << Trials << ", files lost: " << lost
              << ", killed with the new file half made or unrenamed: " << killedInASave << '\n';
}

// The save that stops itself at this step (the child's own, once it has begun).
SaveStep stopAt = SaveStep::NewFileOpened;
void StopAtTheStep(SaveStep step) {
    if (step == stopAt)
        ::raise(SIGSTOP);
}

// A kill at each step of a save, made to land there: the child stops itself at the step and is
// killed while stopped.
TEST_F(SaveSurvivalTest, AScoreboardSaveKilledAtEachOfItsStepsLeavesTheOldOrTheNewFileWhole) {
    Take(old_);
    ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
    const std::string oldText = old_.Text();
    const std::string newText = new_.Text();
    const std::pair<SaveStep, bool> steps[] = {
        { SaveStep::NewFileOpened, false },
        { SaveStep::HalfWritten, false },
        { SaveStep::Written, false },
        { SaveStep::Renamed, true },
    };
    for (const auto& [step, renamed] : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        stopAt = step;
        const pid_t child = StartChild([&] {
            SetSaveStepHook(StopAtTheStep);
            Take(new_);
            return SaveScoreboard(game.ctx, game.profile) ? 0 : 3;
        });
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the save ended without reaching the step";
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);

        EXPECT_EQ(std::filesystem::exists(Path() + ".new"), !renamed);
        EXPECT_TRUE(ReadFileText(Path()) == (renamed ? newText : oldText));
        game.dialogs.shown.clear();
        EXPECT_EQ(ChoosePlayerAtStart(game.ctx, game.profile), PlayerOutcome::Opened);
        EXPECT_TRUE(game.dialogs.shown.empty());
        EXPECT_FALSE(std::filesystem::exists(Path() + ".new"));
        EXPECT_EQ(
            game.ctx.state.GameNumber, 1 + static_cast<int>((renamed ? new_ : old_).games.size()));
        Take(old_);
        ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
    }
}

TEST_F(SaveSurvivalTest, ASaveOntoAFullDiskIsToldAndLeavesTheOldFileWhole) {
    Take(old_);
    ASSERT_TRUE(SaveScoreboard(game.ctx, game.profile));
    const std::string oldText = old_.Text();
    const std::string newText = new_.Text();
    ASSERT_GT(newText.size(), oldText.size());

    // Room for the old file, and for part of the new one but not all of it.
    for (const rlim_t room : { rlim_t { 0 }, rlim_t { 4096 }, rlim_t(newText.size() - 1) }) {
        const int status = RunWithFileSizeLimit(room, [&] {
            Take(new_);
            game.ctx.state.GameNumber = 1 + static_cast<int>(new_.games.size());
            if (SaveScoreboardOrReport(game.ctx, game.profile))
                return 1;
            if (game.dialogs.shown.empty()
                || game.dialogs.shown.back().text != "The scoreboard for Bob could not be saved.")
                return 2;
            return HasUnsavedChanges(game.ctx.state, game.profile.scoreboard) ? 0 : 4;
        });
        EXPECT_EQ(status, 0) << "room for " << room << " bytes";
        EXPECT_TRUE(ReadFileText(Path()) == oldText) << "room for " << room << " bytes";
        EXPECT_FALSE(std::filesystem::exists(Path() + ".new")) << "room for " << room;
    }
    // With room enough the same save goes through.
    const int status = RunWithFileSizeLimit(newText.size(), [&] {
        Take(new_);
        return SaveScoreboard(game.ctx, game.profile) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ReadFileText(Path()) == newText);
}

} // namespace
