/*
 * Runs the program start against a ShellGame built of fakes and judges it from three sides: the
 * StartupResult returned, the order of entries in the shared event log, and the settings and files
 * left behind. A test first writes the settings of an earlier run and scripts the dialog answers,
 * then calls StartProgram. A dialog without a scripted answer gets its default button, so a test
 * that sets none takes the default path. LastExitOK links one run to the next: a running game
 * holds it at "0", and finding "0" at the next start brings the abnormal-termination question.
 */
#include "shell/Startup.h"

#include "ShellFakes.h"
#include "core/Menus.h"
#include "players/Roster.h"
#include "prefs/SettingsKeys.h"
#include "shell/CommandLine.h"
#include "shell/Shutdown.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const char* const Welcome = "As this is the first time you have run Quorvane,\n"
                            "you might want to try the AutoPlayer to watch the\n"
                            "game being played before you take a turn yourself.";

// Not the first run, and the last run ended cleanly.
void Returning(ShellGame& game) {
    // With this value stored the start shows no welcome dialog. A fresh start stores "12000" under
    // the same key.
    game.store.Write("Quorvane", "FirstRun", "11000");
    // Flags are stored as text, "-1" for true and "0" for false, so this says that the last run
    // ended well.
    game.store.Write("Quorvane", "LastExitOK", "-1");
}

bool RoundCommandsEnabled(const AppState& app) {
    for (MenuItem item : RoundCommands()) {
        if (!app.menus[IndexOf(item)].enabled)
            return false;
    }
    return true;
}

// Not the negation of RoundCommandsEnabled: when some commands are on and others off, both helpers
// return false. A test therefore has to ask for the state it expects and not for the absence of
// the other.
bool RoundCommandsDisabled(const AppState& app) {
    for (MenuItem item : RoundCommands()) {
        if (app.menus[IndexOf(item)].enabled)
            return false;
    }
    return true;
}

TEST(Startup, FreshFirstRunGreetsThenOffersTheAutoPlayerWhichStartsAtExpertFromTheIdleTable) {
    ShellGame game;
    // Starting values that the checks below reject, so the test also fails if the AutoPlayer
    // session never runs the hook.
    int skillDuringAutoPlay = -1;
    bool menusOffDuringAutoPlay = false;
    // The session runs inside StartProgram, and the menus are on again by the time that returns.
    // What holds during play has to be copied out from here.
    game.assistant.duringAutoPlay = [&] {
        skillDuringAutoPlay = game.ctx.assistant.AutoPlayerSkill;
        menusOffDuringAutoPlay = !game.app.menus[IndexOf(MenuItem::menuGame)].enabled
            && !game.menuBar.shown[MenuItem::menuHelp].enabled;
    };

    EXPECT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);

    // The sequence, in order.
    const std::vector<std::string> steps { "intro:Load(" + BuildBitsText() + ")", "lock:taken",
        "intro:Show(Version 6.1)", "window:Load", "window:InitialLayout",
        "intro:Status(Loading card images...)", "window:LoadCardImages",
        "intro:Status(Examining registry...)", "effects:IntroStatus(Establishing preferences...)",
        "effects:IntroStatus(Loading game window...)", "window:ShowStatusBar",
        "window:LoadEffectPictures", "window:ShowTable", "window:DrawPanels", "window:Show",
        "intro:Status(Welcome!)", "hbenter.wav", "speak:Hello Player", "intro:Close",
        "dialog:Welcome To Quorvane|", "Press button to start", "window:ShowDeckBox",
        "view:ShowStartButton(off)", "assistant:AutoPlayerSession" };
    // Each step must come later in the log than the one before it. A missing step has position -1
    // and fails too, even the first, because -1 is not greater than -1. Other entries may stand
    // between two steps.
    int previous = -1;
    for (const std::string& step : steps) {
        const int at = game.Position(step);
        EXPECT_GT(at, previous) << step;
        previous = at;
    }

    // The test scripts no answer, so the fake dialog pressed the default button of this request.
    const MessageRequest& welcome = game.dialogs.shown.at(0);
    EXPECT_EQ(welcome.text, Welcome);
    EXPECT_EQ(welcome.kind, MessageKind::Announcement);
    EXPECT_EQ(welcome.captions[0], "Skip");
    EXPECT_EQ(welcome.captions[1], "Autoplay");
    // Buttons count from 1 while captions count from 0: button 2 is captions[1], Autoplay, which
    // is why the session starts in this test.
    EXPECT_EQ(welcome.defaultButton, 2);

    // The one player there is, created for the occasion.
    EXPECT_TRUE(std::filesystem::exists(game.ScoreboardFile("player")));
    EXPECT_EQ(game.store.Read("Quorvane", "FirstRun", ""), "12000");
    // The run is still going, so it counts as unfinished until an exit records otherwise.
    EXPECT_EQ(game.store.Read("Quorvane", "LastExitOK", ""), "0");

    // The AutoPlayer played at Expert, with the menus off and no skill window.
    EXPECT_EQ(game.Position("windows:ChooseAutoPlayerSkill"), -1);
    EXPECT_EQ(skillDuringAutoPlay, 3);
    EXPECT_TRUE(menusOffDuringAutoPlay);

    // Afterwards the player is back at the idle table.
    EXPECT_EQ(game.profile.CurrentPlayer, "Player");
    EXPECT_TRUE(game.app.menus[IndexOf(MenuItem::menuGame)].enabled);
    EXPECT_FALSE(game.app.menus[IndexOf(MenuItem::menuAutoPlay)].checked);
    // The end of the session must lead to the same waiting state that Skip reaches directly: start
    // button awaited, round commands off, nothing busy.
    EXPECT_TRUE(game.ctx.flow.WaitingForStart);
    EXPECT_TRUE(RoundCommandsDisabled(game.app));
    EXPECT_FALSE(game.ctx.flow.Busy);
    EXPECT_FALSE(game.app.SplashShowing);
}

TEST(Startup, SkipLeavesTheIdleTableAndTheNextStartAfterACleanExitAsksNothing) {
    ShellGame first;
    first.dialogs.answers = { 1 }; // Skip
    ASSERT_EQ(StartProgram(first.ctx, first.profile, first.app), StartupResult::Running);
    EXPECT_EQ(first.Position("assistant:AutoPlayerSession"), -1);
    EXPECT_TRUE(first.ctx.flow.WaitingForStart);
    EXPECT_TRUE(first.Logged("view:ShowStartButton(on)"));
    // A proper exit is needed here. Without it LastExitOK would stay "0" and the second start
    // would ask about an abnormal end.
    ASSERT_TRUE(ExitProgram(first.ctx, first.profile, first.app, ExitMode::WindowClosedByUser));

    ShellGame second;
    // Just the stored settings pass to the second game, as they would between two runs of the
    // program. All state in memory starts anew.
    second.store.sections = first.store.sections;
    ASSERT_EQ(StartProgram(second.ctx, second.profile, second.app), StartupResult::Running);
    // No dialog at all: neither the welcome, since the first run is over, nor the
    // abnormal-termination question, since the exit was clean.
    EXPECT_TRUE(second.dialogs.shown.empty());
    EXPECT_TRUE(second.ctx.flow.WaitingForStart);
}

TEST(Startup, AutoStartDealsAtOnceAfterTheGreetingWithTheRoundCommandsOn) {
    ShellGame game;
    Returning(game);
    // Preferences of a player are kept in a section named after that player, here "Player", and
    // not in the "Quorvane" section of the program.
    game.store.Write("Player", "AutoStart", "-1");

    ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);

    const int hello = game.Position("speak:Hello Player");
    // Stops the test when the greeting is missing. With hello at -1 the next comparison would
    // accept a cleared table at any position.
    ASSERT_GE(hello, 0);
    EXPECT_GT(game.Position("view:ClearTable"), hello);
    EXPECT_FALSE(game.Logged("view:ShowStartButton(on)"));
    // The opposite of the idle table: a round is under way, so nothing waits for the start button
    // and the round commands are usable.
    EXPECT_FALSE(game.ctx.flow.WaitingForStart);
    EXPECT_FALSE(game.ctx.state.NoRound);
    EXPECT_EQ(game.ctx.state.PlayerHand.CardCount, 13);
    EXPECT_TRUE(RoundCommandsEnabled(game.app));
    EXPECT_FALSE(game.ctx.flow.Busy);
}

TEST(Startup, WithAutoStartTheFirstRunAnswerHasNoEffect) {
    ShellGame game;
    game.store.Write("Player", "AutoStart", "-1");
    // Without AutoStart this answer would start an AutoPlayer session, so the missing session
    // below shows that AutoStart overrules it.
    game.dialogs.answers = { 2 }; // Autoplay

    ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);
    EXPECT_GE(game.Position("dialog:Welcome To Quorvane"), 0);
    EXPECT_EQ(game.Position("assistant:AutoPlayerSession"), -1);
    // The deal waits for the welcome dialog to be answered, although the answer changes nothing.
    EXPECT_GT(game.Position("view:ClearTable"), game.Position("dialog:Welcome To Quorvane"));
}

// A player who likes a big window, big cards, effects, sounds, music and speech.
void Customised(ShellGame& game) {
    game.store.Write("Quorvane", "FirstRun", "11000");
    // "0" is what a run leaves behind when it ends without a proper exit, so a start from these
    // settings asks the safe-mode question first.
    game.store.Write("Quorvane", "LastExitOK", "0");
    // These values differ from what safe mode imposes, for example 1024 against 640 and card size
    // 3 against 2. A test can thus tell from the loaded preferences which of the two applied.
    for (const auto& [key, value] :
        std::vector<std::pair<std::string, std::string>> { { "Resolution", "1024" },
            { "CardSize", "3" }, { "TableEffect", "-1" }, { "MatEffect", "-1" },
            { "SoundEnabled", "-1" }, { "SpeakToMe", "-1" }, { "MusicEnabled", "12" } })
        game.store.Write("Player", key, value);
}

TEST(Startup, AfterAnAbnormalEndYesStartsInSafeMode) {
    ShellGame game;
    Customised(game);
    game.dialogs.answers = { 1 };

    ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);
    const MessageRequest& question = game.dialogs.shown.at(0);
    EXPECT_EQ(question.title, "Quorvane Abnormal Termination");
    EXPECT_EQ(question.captions[0], "Yes");
    EXPECT_EQ(question.captions[1], "No");

    // Safe mode overrides the stored values: the window drops from 1024 to 640, the cards from
    // size 3 to 2, and effects, sounds, music and speech are off.
    const Preferences& p = game.ctx.prefs;
    EXPECT_TRUE(game.profile.SafeMode);
    EXPECT_EQ(p.Resolution, 640);
    EXPECT_EQ(p.CardSize, 2);
    EXPECT_FALSE(p.TableEffect);
    EXPECT_FALSE(p.MatEffect);
    EXPECT_FALSE(p.SoundEnabled);
    EXPECT_FALSE(p.MusicOn);
    EXPECT_FALSE(p.SpeakToMe);
    // Speech is off in safe mode, so the spoken greeting is left out as well.
    EXPECT_FALSE(game.Logged("speak:Hello Player"));
    EXPECT_EQ(game.store.Read("Quorvane", "LastExitOK", ""), "0");
}

// The real window closes the one Intro window for the safe-mode question.
class ClosingEffects : public FakeSettingsEffects {
public:
    // Takes the log of the game, so that its entries fall into the same sequence as those of the
    // window and the dialogs.
    ClosingEffects(EventLog& log, FakeIntroWindow& intro)
        : FakeSettingsEffects(log)
        , intro_(intro) { }
    void CloseIntro() override { intro_.Close(); }

private:
    // Borrowed from the ShellGame, which must outlive this object.
    FakeIntroWindow& intro_;
};

TEST(Startup, TheIntroWindowClosedForTheSafeModeQuestionComesBackForTheRestOfTheStart) {
    ShellGame game;
    Customised(game);
    ClosingEffects effects(game.log, game.intro);
    // Has to be set before StartProgram, which reaches the effects through the profile.
    game.profile.effects = &effects;
    game.dialogs.answers = { 2 };

    ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);
    const int question = game.Position("dialog:Quorvane Abnormal Termination");
    ASSERT_GT(question, 0);
    // The end of the range is excluded: with the question at 9 it copies entries 7, 8 and 9, that
    // is the close, the beep and the question itself. The intro must be gone directly before the
    // beep.
    const std::vector<std::string> around(
        game.log.begin() + question - 2, game.log.begin() + question + 1);
    EXPECT_EQ(around[0], "intro:Close");
    EXPECT_EQ(around[1], "sound:beep");
    // The intro was already shown once before the question. Searching from the question onward
    // makes sure that the entry found is the second showing.
    const std::vector<std::string> after = game.From("dialog:Quorvane Abnormal Termination");
    const auto shown = std::find(after.begin(), after.end(), "intro:Show(Version 6.1)");
    const auto status
        = std::find(after.begin(), after.end(), "intro:Status(Examining registry...)");
    EXPECT_NE(shown, after.end());
    // Both iterators point into the same vector, so comparing them compares log positions: the
    // window is back before it has a status to display.
    EXPECT_LT(shown, status);
}

TEST(Startup, AfterAnAbnormalEndNoKeepsThePreferencesButStillMarksTheRunUnfinished) {
    ShellGame game;
    Customised(game);
    game.dialogs.answers = { 2 };

    ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running);
    const Preferences& p = game.ctx.prefs;
    // Declining safe mode keeps the stored values, so the large window, the big cards and the
    // spoken greeting all survive.
    EXPECT_FALSE(game.profile.SafeMode);
    EXPECT_EQ(p.Resolution, 1024);
    EXPECT_EQ(p.CardSize, 3);
    EXPECT_TRUE(p.TableEffect);
    EXPECT_TRUE(p.SoundEnabled);
    EXPECT_TRUE(p.SpeakToMe);
    EXPECT_TRUE(game.Logged("speak:Hello Player"));
    EXPECT_EQ(game.store.Read("Quorvane", "LastExitOK", ""), "0");
}

TEST(Startup, MissingCardImagesEndTheStartWithTheFatalNotice) {
    ShellGame game;
    Returning(game);
    // Makes the fake window report that its card images could not be loaded.
    game.window.cardImages = false;

    EXPECT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::MissingCardImages);

    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    const MessageRequest& notice = game.dialogs.shown[0];
    EXPECT_EQ(notice.title, "Quorvane Fatal Installation Error");
    EXPECT_EQ(
        notice.text, "FATAL INSTALLATION ERROR\n\nCannot find card images\n\nReinstall Quorvane");
    EXPECT_EQ(notice.kind, MessageKind::Notice);
    EXPECT_EQ(notice.captions[0], "OK");
    EXPECT_EQ(notice.captions[1], "");
    // The normal pointer for the notice; nothing of the player is touched after it.
    EXPECT_LT(game.Position("view:BusyPointer(off)"), game.Position("dialog:"));
    // A search limited to position 0 tests for a prefix: the last log entry is the dialog, so the
    // start did nothing logged after it.
    EXPECT_EQ(game.log.back().rfind("dialog:", 0), 0u);
    // The start gave up before marking the run as unfinished. The next start will therefore not
    // ask about an abnormal end.
    EXPECT_EQ(game.store.Read("Quorvane", "LastExitOK", ""), "-1");
    EXPECT_FALSE(std::filesystem::exists(game.ScoreboardFile("player")));
}

TEST(Startup, ASecondCopyIsRefusedWithoutTouchingTheSettingsStore) {
    ShellGame game;
    game.lock.heldElsewhere = true;

    EXPECT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::AlreadyRunning);

    const std::vector<std::string> expected { "intro:Load(" + BuildBitsText() + ")", "lock:held",
        "sound:beep", "window:SystemNotice(Duplicate Activation|Quorvane is already running)" };
    // The whole log is compared, so any additional step before the refusal fails the test, not
    // just a wrong order.
    EXPECT_EQ(game.log, expected);
    // Counts accesses and not changes, so even reading a setting before the lock is decided would
    // fail.
    EXPECT_EQ(game.store.accesses, 0);
    EXPECT_FALSE(std::filesystem::exists(game.folder / "data"));
}

// Something not the game's where the lock goes: the game runs, and says it cannot keep a second
// copy out.
TEST(Startup, ALockThatCannotBeMadeIsToldAndTheGameRuns) {
    ShellGame game;
    game.lock.problem = "why";
    EXPECT_NE(StartProgram(game.ctx, game.profile, game.app), StartupResult::AlreadyRunning);
    // The notice must follow directly after the lock attempt, with no other logged step between
    // them.
    EXPECT_EQ(game.Position("window:SystemNotice(Quorvane|why)"), game.Position("lock:taken") + 1);
}

TEST(Startup, SeveralPlayersTakeTheAutoResumePlayerOrElseAskForOne) {
    // One start with three players on file: the name stored as the last player, the player
    // expected to be current, and whether the choice window had to open.
    struct Case {
        std::string lastPlayer;
        std::string chosen;
        bool asked;
    };
    // Cleo is stored and exists, so she is taken silently. An empty name and Gone, who is not
    // among the players, both lead to the question, which Bob answers.
    for (const Case& c : { Case { "Cleo", "Cleo", false }, Case { "", "Bob", true },
             Case { "Gone", "Bob", true } }) {
        ShellGame game;
        Returning(game);
        game.store.Write("Quorvane", "LastPlayer", c.lastPlayer);
        for (const char* name : { "Cleo", "Ann", "Bob" })
            ASSERT_TRUE(AddPlayer(game.profile, name));
        // Scripted for the Cleo case too: if the start asked there by mistake, Bob would become
        // current and the case would fail.
        game.playerWindows.choices = { std::string("Bob") };

        ASSERT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Running)
            << c.lastPlayer;
        EXPECT_EQ(game.profile.CurrentPlayer, c.chosen) << c.lastPlayer;
        EXPECT_EQ(game.Logged("players:ShowGameWindow"), c.asked) << c.lastPlayer;
        EXPECT_EQ(game.Logged("players:ChoosePlayer(1) -> Bob"), c.asked) << c.lastPlayer;
        EXPECT_TRUE(game.Logged("speak:Hello " + c.chosen)) << c.lastPlayer;
    }
}

TEST(Startup, LeavingOverACorruptScoreboardExitsWithoutFurtherQuestions) {
    ShellGame game;
    Returning(game);
    game.store.Write("Quorvane", "LastExitOK", "-1");
    std::filesystem::create_directories(game.folder / "data");
    // The name must be the one the program uses for this player's scoreboard, or the file would
    // not be opened and no corruption noticed.
    game.folder.Write("data/player.scb", "this is no scoreboard\r\n");
    game.dialogs.answers = { 2 }; // "No": leave the program

    EXPECT_EQ(StartProgram(game.ctx, game.profile, game.app), StartupResult::Exited);
    // Exactly one dialog: after "No" the program leaves without asking for confirmation.
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Corrupt Scoreboard File for Player");
    EXPECT_TRUE(game.window.ended);
    // Leaving this way counts as a clean end, so the next start does not offer safe mode.
    EXPECT_EQ(game.store.Read("Quorvane", "LastExitOK", ""), "-1");
    EXPECT_FALSE(game.Logged("speak:Hello Player"));
}

} // namespace
