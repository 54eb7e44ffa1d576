/*
 * Runs the program's exit against a wired fake game and checks what is asked, what is saved, what
 * stays on disk and in the settings, and whether the process was ended. A test prepares a game in
 * progress, queues button numbers for the fake dialogs, and then calls the exit directly, through
 * a menu command or through the shell's exit object. What happens depends on the exit mode, on
 * unsaved rounds and on whether a message is already open. Tests that go through several modes
 * build a new game for each, because a completed exit changes files, settings and flags.
 */
#include "shell/Shutdown.h"

#include "ShellFakes.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "shell/Commands.h"
#include "support/ReadOnlyFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A game in progress for "Player", his file loaded and the game list file written; the last
// run's exit is still to be recorded.
struct ExitGame {
    ExitGame() {
        // Starts from "0" so that a recorded clean end, "-1", shows up as a change, and an exit
        // that records nothing leaves "0" behind.
        game.store.Write("Quorvane", "LastExitOK", "0");
        game.app.SpeechAvailable = true;
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // GoogleTest doesn't allow that in a constructor.
        EXPECT_EQ(OpenPlayer(game.ctx, game.profile), PlayerOutcome::Opened);
        RewriteGameListFile(game.profile);
        // Drops the entries made while opening the player, so tests that compare the whole log see
        // the exit's events alone.
        game.log.clear();
    }

    // A finished round not yet written to the scoreboard file.
    void FinishRound() {
        // Changes the table in memory without touching the file, which is what makes
        // HasUnsavedChanges true. Tests that expect a save look for this same row in the file.
        game.profile.scoreboard.RoundsTable.push_back({ 2, 12000, 85, 40 });
        game.ctx.state.RoundNumber = 2;
    }

    // The default "absent" keeps a missing key apart from a stored "0".
    std::string LastExitOK() { return game.store.Read("Quorvane", "LastExitOK", "absent"); }
    bool GameListThere() { return std::filesystem::exists(game.GameListFile()); }

    ShellGame game;
};

// Inherits ExitGame as well, so the test bodies reach game and the helpers directly and each test
// starts with a newly built game.
struct ExitFixture : ::testing::Test, ExitGame { };

TEST_F(ExitFixture, CancelOnTheSaveQuestionLeavesEverythingAsItWas) {
    FinishRound();
    // Answers are button positions counted from 1, so 3 picks "Cancel" from Yes, No, Cancel.
    game.dialogs.answers = { 3 };

    EXPECT_FALSE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));

    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    const MessageRequest& question = game.dialogs.shown[0];
    EXPECT_EQ(question.text, "Save updated scoreboard for Player?");
    EXPECT_EQ(question.title, "Exit Quorvane");
    EXPECT_EQ(question.kind, MessageKind::Question);
    EXPECT_EQ(question.captions, (std::array<std::string, 4> { "Yes", "No", "Cancel", "" }));
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_TRUE(game.Logged("speak:Save scoreboard?"));

    // Takes the log from the question to its end. A size of 1 means the dialog entry is the last
    // one: after Cancel nothing was stopped, spoken or closed.
    const std::vector<std::string> afterQuestion(
        game.log.begin() + game.Position("dialog:"), game.log.end());
    EXPECT_EQ(afterQuestion.size(), 1u);
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_TRUE(GameListThere());
    EXPECT_EQ(LastExitOK(), "0");
    EXPECT_FALSE(game.window.ended);
    EXPECT_FALSE(game.app.ExitQuestionOpen);
}

TEST_F(ExitFixture, TheExitCommandWithNothingToSaveAsksAreYouSure) {
    game.dialogs.answers = { 2 };
    EXPECT_FALSE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text, "Are You Sure?");
    EXPECT_EQ(game.dialogs.shown[0].title, "Exit Quorvane");
    EXPECT_EQ(game.dialogs.shown[0].captions, (std::array<std::string, 4> { "Yes", "No", "", "" }));
    EXPECT_FALSE(game.window.ended);
    EXPECT_TRUE(GameListThere());

    // The same game is asked again, which shows that a refused exit leaves the program able to
    // exit later.
    game.dialogs.answers = { 1 };
    EXPECT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));
    EXPECT_TRUE(game.window.ended);
}

TEST_F(ExitFixture,
    ConfirmedExitStopsTheMusicSaysGoodbyeAndHearsTheExitSoundBeforeRecordingTheCleanEnd) {
    game.dialogs.answers = { 1 };
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));

    // Compared whole and in order, so an extra, missing or swapped event fails the test. The music
    // stops after the question is answered, the goodbye comes before the exit sound, and speech is
    // purged after the dialogs are unloaded and just before the process ends.
    const std::vector<std::string> expected { "sound:silence", "speak:Are You Sure?",
        "dialog:Exit Quorvane|Are You Sure? -> 1", "effects:StopMusic", "sound:silence",
        "speak:Take care Player", "window:UnloadPreferences", "sound:silence",
        "sound:exit.wav (to end)", "sound:silence", "window:UnloadDialogs", "window:PurgeSpeech",
        "window:EndProcess" };
    // Opening the speech engine on the first phrase is the speech module's business.
    std::vector<std::string> events;
    for (const auto& e : game.log) {
        // A prefix test: rfind from position 0 can match at the start alone. Entries such as
        // "speak:Take care Player" begin differently and are kept.
        if (e.rfind("speech:", 0) != 0)
            events.push_back(e);
    }
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(GameListThere());
    EXPECT_EQ(LastExitOK(), "-1");
}

TEST_F(ExitFixture, ClosingTheWindowWithNothingToSaveAsksNothing) {
    // The asked exit would put "Are You Sure?" here; closing the window goes straight through when
    // no round is unsaved.
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::WindowClosedByUser));
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_TRUE(game.window.ended);
    EXPECT_EQ(LastExitOK(), "-1");
}

TEST_F(ExitFixture, WindowCloseAndForcedExitOfferTheSaveWithoutCancel) {
    for (ExitMode mode : { ExitMode::WindowClosedByUser, ExitMode::Forced }) {
        // A separate game for each mode, since the first exit has already saved the round and
        // recorded the clean end.
        ExitGame fixture;
        fixture.FinishRound();
        fixture.game.dialogs.answers = { 1 };
        ASSERT_TRUE(ExitProgram(fixture.game.ctx, fixture.game.profile, fixture.game.app, mode));
        ASSERT_EQ(fixture.game.dialogs.shown.size(), 1u);
        // No Cancel is offered, as these exits go on whatever the answer; the asked exit has it as
        // its third button.
        EXPECT_EQ(fixture.game.dialogs.shown[0].captions,
            (std::array<std::string, 4> { "Yes", "No", "", "" }));
        // "Yes" wrote the round to the file.
        EXPECT_FALSE(HasUnsavedChanges(fixture.game.ctx.state, fixture.game.profile.scoreboard));
        EXPECT_EQ(fixture.LastExitOK(), "-1");
    }
}

TEST_F(ExitFixture, AFailedSaveIsToldAndTheAskedExitStaysWithTheGamesInMemory) {
    FinishRound();
    const std::string file = game.ScoreboardFile("player");
    const std::string before = ReadFileText(file);
    BlockedSaves blocked(file);
    // The first 1 is "Yes" to saving, the second is "OK" on the message that the save failed.
    game.dialogs.answers = { 1, 1 };

    EXPECT_FALSE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));

    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_EQ(game.dialogs.shown[1].text, "The scoreboard for Player could not be saved.");
    EXPECT_EQ(game.dialogs.shown[1].captions, (std::array<std::string, 4> { "OK", "", "", "" }));
    EXPECT_FALSE(game.window.ended);
    // The round must survive in memory, because the file still holds the old scores and the player
    // may try again.
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(game.profile.scoreboard.RoundsTable.size(), 1u);
    EXPECT_TRUE(GameListThere());
    EXPECT_EQ(LastExitOK(), "0");
    EXPECT_FALSE(game.Logged("speak:Take care Player"));
    EXPECT_EQ(ReadFileText(file), before);
}

TEST_F(ExitFixture, AFailedSaveOnAnExitThatCannotBeRefusedIsToldAndTheExitGoesOn) {
    // The system's close is included: with an unsaved round it asks too, unless a message is open
    // or a signal is ending the program.
    for (ExitMode mode :
        { ExitMode::Forced, ExitMode::WindowClosedByUser, ExitMode::WindowClosedBySystem }) {
        ExitGame fixture;
        fixture.FinishRound();
        const std::string file = fixture.game.ScoreboardFile("player");
        const std::string before = ReadFileText(file);
        {
            // The block is confined to this scope, so it has ended before the file is read back
            // for comparison.
            BlockedSaves blocked(file);
            fixture.game.dialogs.answers = { 1, 1 };
            ASSERT_TRUE(
                ExitProgram(fixture.game.ctx, fixture.game.profile, fixture.game.app, mode));
        }
        const auto& shown = fixture.game.dialogs.shown;
        ASSERT_EQ(shown.size(), 2u) << static_cast<int>(mode);
        EXPECT_EQ(shown[1].text, "The scoreboard for Player could not be saved.");
        EXPECT_TRUE(fixture.game.window.ended);
        EXPECT_EQ(ReadFileText(file), before);
    }
}

TEST_F(ExitFixture, LeavingOverACorruptScoreboardNeverSavesOverIt) {
    // Bob's games were saved; Ann's file is corrupt, and "No" leaves the program.
    const std::string ann = game.folder.Write("data/ann.scb", "1 2 3 x\r\n");
    game.folder.Write(
        "data/bob.scb", FormatScoreboard({ { 2, 12000, 500, 40 } }, SideCode::Player, {}));
    game.profile.CurrentPlayer = "Bob";
    ASSERT_EQ(OpenPlayer(game.ctx, game.profile), PlayerOutcome::Opened);
    game.playerWindows.choices = { std::string("Ann") };
    // The 2 answers the corrupt file message. The 1 is a spare that would say "Yes" to a save
    // question, and the count of one dialog below proves that none came.
    game.dialogs.answers = { 2, 1 };

    RunCommand(game.ctx, game.profile, game.app, MenuItem::menuPlayerChange);

    EXPECT_TRUE(game.window.ended);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Corrupt Scoreboard File for Ann");
    EXPECT_EQ(ReadFileText(ann), "1 2 3 x\r\n");
}

TEST_F(ExitFixture, NoOnTheSaveQuestionExitsWithoutSaving) {
    FinishRound();
    game.dialogs.answers = { 2 };
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));
    EXPECT_EQ(game.dialogs.shown.size(), 1u);
    // Still unsaved after "No": the round was neither written nor dropped from memory, and the
    // exit went on regardless.
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_TRUE(game.window.ended);
}

TEST_F(ExitFixture, TheSystemTakingTheProgramDownLeavesTheNextStartToOfferSafeMode) {
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::WindowClosedBySystem));
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_TRUE(game.window.ended);
    EXPECT_FALSE(GameListThere());
    // Unlike the other completed exits, a close by the system removes the game list file but
    // leaves the last exit unrecorded, so the next start finds "0".
    EXPECT_EQ(LastExitOK(), "0");
}

TEST_F(ExitFixture, TheGameListFileIsGoneAfterEveryExit) {
    for (ExitMode mode : { ExitMode::Asked, ExitMode::Forced, ExitMode::WindowClosedByUser,
             ExitMode::WindowClosedBySystem }) {
        ExitGame fixture;
        ASSERT_TRUE(fixture.GameListThere());
        // No answers are queued, though the asked mode puts its "Are You Sure?" question; the
        // fake's reply to an unplanned question has to let the exit through.
        ASSERT_TRUE(ExitProgram(fixture.game.ctx, fixture.game.profile, fixture.game.app, mode));
        EXPECT_FALSE(fixture.GameListThere()) << static_cast<int>(mode);
    }
}

TEST_F(ExitFixture, WhileTheAutoPlayerRunsNothingIsOfferedForSavingAndItIsSwitchedOff) {
    FinishRound();
    // With this flag set the unsaved round no longer brings up the save question, so the asked
    // exit falls back to "Are You Sure?" and the 1 confirms it.
    game.ctx.autoPlay.AutoPlayerRunning = true;
    game.dialogs.answers = { 1 };
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text, "Are You Sure?");
    // Its loops end, so the process can.
    EXPECT_TRUE(game.ctx.autoPlay.StopRequested);
}

TEST_F(ExitFixture, TheExitSoundIsHeardToItsEndEvenWithoutSoundSynchronisation) {
    game.ctx.prefs.NoSoundSync = true;
    game.ctx.prefs.SpeakToMe = false;
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::WindowClosedByUser));
    // Finds "sound:exit.wav (to end)" by partial match. The silence must be the very next entry,
    // so nothing comes between the sound and its stop.
    const int sound = game.Position("sound:exit.wav");
    ASSERT_GE(sound, 0);
    EXPECT_EQ(game.log.at(static_cast<std::size_t>(sound) + 1), "sound:silence");
}

// A message already open (a question of Reset Scoreboard, a notice) when the exit comes: the
// asked exit is refused, and one that cannot be refused keeps the scores without asking.
TEST_F(ExitFixture, AMessageAlreadyOpenRefusesTheAskedExitAndTheOthersSaveWithoutAsking) {
    FinishRound();
    // An answer of 0 is none of the buttons, so the asked exit can't take it as consent and stays.
    game.ctx.message.Open = true; // ShowMessage answers 0
    EXPECT_FALSE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::Asked));
    EXPECT_FALSE(game.window.ended);
    for (ExitMode mode :
        { ExitMode::Forced, ExitMode::WindowClosedByUser, ExitMode::WindowClosedBySystem }) {
        ExitGame fixture;
        fixture.FinishRound();
        fixture.game.ctx.message.Open = true;
        EXPECT_TRUE(ExitProgram(fixture.game.ctx, fixture.game.profile, fixture.game.app, mode));
        EXPECT_TRUE(fixture.game.window.ended);
        EXPECT_FALSE(HasUnsavedChanges(fixture.game.ctx.state, fixture.game.profile.scoreboard))
            << static_cast<int>(mode);
        // The file must hold exactly the round from FinishRound, which proves the save reached the
        // disk and not just the flags in memory.
        EXPECT_EQ(ReadFileText(fixture.game.ScoreboardFile("player")),
            FormatScoreboard({}, SideCode::Player, { { 2, 12000, 85, 40 } }));
    }
}

// A signal from the system: the scores are kept without a question, and no sound or speech is
// waited for.
TEST_F(ExitFixture, EndingOnASignalSavesWithoutAskingAndWaitsForNothing) {
    FinishRound();
    // Speech is switched on so that the missing goodbye below can be put down to the signal and
    // not to the preference.
    game.ctx.prefs.SpeakToMe = true;
    game.app.EndingOnSignal = true;
    ASSERT_TRUE(ExitProgram(game.ctx, game.profile, game.app, ExitMode::WindowClosedBySystem));
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(game.ScoreboardFile("player")),
        FormatScoreboard({}, SideCode::Player, { { 2, 12000, 85, 40 } }));
    EXPECT_FALSE(game.Logged("sound:exit.wav"));
    EXPECT_FALSE(game.Logged("sound:silence"));
    EXPECT_FALSE(game.Logged("speak:Take care Player"));
    EXPECT_TRUE(game.window.ended);
    EXPECT_FALSE(GameListThere());
    EXPECT_EQ(LastExitOK(), "0");
}

TEST_F(ExitFixture, TheRoundFlowLeavesThroughTheAskedExit) {
    ShellExit shell;
    // Attach comes first: ExitProgram takes no arguments here and works on the game, profile and
    // app given to it.
    shell.Attach(game.ctx, game.profile, game.app);
    game.dialogs.answers = { 2 };
    EXPECT_FALSE(shell.ExitProgram());
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    // With nothing to save, this question is what tells the asked mode from the others, which
    // would have left without one.
    EXPECT_EQ(game.dialogs.shown[0].text, "Are You Sure?");
}

TEST_F(ExitFixture, TheExitCommandBeepsWhileTheTableIsHeld) {
    game.ctx.flow.Busy = true;
    RunCommand(game.ctx, game.profile, game.app, MenuItem::MenuQuit);
    // The beep is the whole log, so the command was turned away before any question or exit step.
    EXPECT_EQ(game.log, (std::vector<std::string> { "sound:beep" }));
    // Once the table is released, the same command asks and leaves, so the refusal came from Busy
    // alone.
    game.ctx.flow.Busy = false;
    game.dialogs.answers = { 1 };
    RunCommand(game.ctx, game.profile, game.app, MenuItem::MenuQuit);
    EXPECT_TRUE(game.window.ended);
}

} // namespace
