/*
 * Checks the menus from their fixed tree through to what a chosen item does. Most tests build a
 * ShellGame, whose fakes write what they are asked to a log of text lines, run a command on its
 * ctx, profile and app, and then read the log, the dialogs shown and the state. app.menus holds
 * the item states, and menuBar.shown what reached the fake menu bar. The set-up clears the log
 * before the tested command, because several tests compare the whole log or positions in it.
 * Answers to dialogs and windows must be queued before the command that asks.
 */
#include "core/Menus.h"

#include "ShellFakes.h"
#include "game/Prompts.h"
#include "game/Refusals.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "shell/Commands.h"
#include "shell/MenuRules.h"
#include "support/CardNotation.h"
#include "support/ReadOnlyFolder.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

using M = MenuItem;

// Turns a menu into lines that can be compared whole: "name:caption" for an item, "-" and the name
// for a separator. A plain separator has no name and gives "-"; the popup's named one gives
// "-discdummy".
std::vector<std::string> Rendered(MenuItem menu) {
    std::vector<std::string> lines;
    for (const MenuEntry& entry : ItemsOf(menu))
        lines.push_back(entry.separator ? std::string("-") + entry.name
                                        : std::string(entry.name) + ":" + entry.caption);
    return lines;
}

// The expected lists spell out names, captions and order, so a change to the menu tree has to be
// made here as well.
TEST(MenuTree, HoldsEveryItemWithItsCaptionAndAccessKeyInOrder) {
    std::vector<std::string> bar;
    for (MenuItem menu : TopMenus())
        bar.push_back(std::string(EntryOf(menu).name) + ":" + EntryOf(menu).caption);
    EXPECT_EQ(bar,
        (std::vector<std::string> { "menuGame:&Game", "menuEdit:&Edit", "menuView:&View",
            "menuAssistant:&Assist", "menuHelp:&Help" }));

    EXPECT_EQ(Rendered(M::menuGame),
        (std::vector<std::string> { "menuAutoPlay:&AutoPlayer",
            "menuPlayerChange:&Change Players...", "-", "menuRestartRound:&Restart Round",
            "menuDeal:Re&deal Game", "-", "menuClearScoreboard:Reset Score&board",
            "menuSaveScoreboard:&Save Scoreboard", "-", "MenuQuit:E&xit" }));
    EXPECT_EQ(Rendered(M::menuEdit),
        (std::vector<std::string> { "menuPlayerUndo:&Undo", "-", "menuSwitch:S&wap Cards", "-",
            "menuMusicNowPlaying:&Music Playing", "-", "menuConfigure:&Preferences..." }));
    EXPECT_EQ(Rendered(M::menuView),
        (std::vector<std::string> { "menuScorerounds:&Round Scores", "MenuScoreBoard:&Game Scores",
            "-", "menuLeague:&League Table", "menuHallOfFame:&Hall Of Fame", "-",
            "menuRulesBonuses:Toggle Rules/&Bonuses", "menuFullScreen:&Full Screen", "-",
            "menuProgressChart:&Progress Chart..." }));
    EXPECT_EQ(Rendered(M::menuAssistant),
        (std::vector<std::string> { "menuAssist:&Explain", "menuHint:&Suggest", "-",
            "menuRecall:&Recall", "menuShowDistribution:&Distribution" }));
    EXPECT_EQ(Rendered(M::menuHelp),
        (std::vector<std::string> { "menuHelpHelp:&Help On Help", "-",
            "menuHelpContents:Main &Contents", "menuHelpTopics:&Search Topics", "-",
            "menuReadHalberin:ReadMe &File (Halberin)", "menuReadMe:&ReadMe File (Quorvane)",
            "menuHomePage:&Halberin Home Page (Internet)", "-", "MenuAbout:&About Quorvane" }));
    EXPECT_EQ(Rendered(M::menuPopup),
        (std::vector<std::string> { "menuDiscard:Discard", "-discdummy",
            "menuPopPreferences:Preferences...", "menuPopPlaying:Music Playing", "-",
            "menuPopChangePlayers:Change Players", "menuPopChangeSkill:Change Skill", "-",
            "menuPopRoundScoreboard:Round Scores", "menuPopGameScoreboard:Game Scores",
            "menuPopProgressChart:Progress Chart...", "-", "menuPopHelp:Help" }));
    EXPECT_FALSE(EntryOf(M::menuPopup).onBar);

    // Every item once, under a menu.
    std::set<int> seen;
    for (const MenuEntry& entry : MenuTree()) {
        // Plain separators share one value and would count as duplicates. The named one,
        // discdummy, is an item of its own and stays in the count.
        if (entry.item == M::Separator)
            continue;
        EXPECT_TRUE(seen.insert(static_cast<int>(entry.item)).second) << entry.name;
        // A menu is its own parent, so this holds when the entry sits directly under a menu and
        // fails for one hung under an ordinary item.
        EXPECT_EQ(EntryOf(entry.parent).parent, entry.parent) << entry.name;
    }
    // With no duplicates, reaching MenuItemCount means that no item is missing from the tree.
    EXPECT_EQ(seen.size(), MenuItemCount);
}

// The Help menu's two H's are as the menu has always had them; the View menu, which gained the
// Progress Chart, keeps one key an item.
TEST(MenuTree, NoTwoItemsShareAnAccessKeyOutsideTheHelpMenu) {
    // The popup is left out too: its captions have no access keys.
    for (MenuItem menu : { M::menuGame, M::menuEdit, M::menuView, M::menuAssistant }) {
        std::set<char> keys;
        for (const MenuEntry& entry : ItemsOf(menu)) {
            const std::string caption = entry.caption;
            const auto amp = caption.find('&');
            // An ampersand at the very end marks no letter, and reading past it would go beyond
            // the caption.
            if (entry.separator || amp == std::string::npos || amp + 1 >= caption.size())
                continue;
            // The key is the letter after the ampersand whatever its case: "Re&deal Game" gives d
            // and "Reset Score&board" gives b, which keeps both clear of the R of "&Restart
            // Round".
            const char key = static_cast<char>(std::tolower(caption[amp + 1]));
            EXPECT_TRUE(keys.insert(key).second) << entry.name << " in " << EntryOf(menu).name;
        }
    }
}

// The index into the states is the item's enum value, so this loop relies on the items being
// numbered from 0 without gaps.
TEST(MenuTree, StartsWithUndoAndMusicPlayingDisabledAndThePopupsOptionalItemsHidden) {
    const MenuStates states = InitialMenuStates();
    const std::set<M> disabled { M::menuPlayerUndo, M::menuMusicNowPlaying };
    // The named separator is hidden along with the Discard item, so that the popup does not open
    // with a line at its top.
    const std::set<M> hidden { M::menuDiscard, M::discdummy, M::menuPopPlaying };
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const M item = static_cast<M>(i);
        EXPECT_EQ(states[i].enabled, !disabled.count(item)) << EntryOf(item).name;
        EXPECT_EQ(states[i].visible, !hidden.count(item)) << EntryOf(item).name;
        EXPECT_FALSE(states[i].checked);
        EXPECT_EQ(states[i].caption, EntryOf(item).caption);
    }
}

// A game for "Player" with his file loaded, the user about to take a card.
struct MenuGame : ShellGame {
    // Google Test's ASSERT macros return from the function and cannot be used in a constructor,
    // hence EXPECT. The log and the dialogs are emptied last, so what a test finds there comes
    // from its own commands.
    MenuGame() {
        OpenPlayer(ctx, profile);
        BeginRound(ctx);
        EXPECT_EQ(ctx.state.Phase, TurnPhase::TakeCard);
        log.clear();
        dialogs.shown.clear();
    }
};

// Every command that only beeps while the table is held.
const std::vector<M> GuardedItems { M::menuAutoPlay, M::menuPlayerChange, M::menuPopChangePlayers,
    M::menuRestartRound, M::menuDeal, M::menuClearScoreboard, M::menuSaveScoreboard, M::MenuQuit,
    M::menuPlayerUndo, M::menuSwitch, M::menuMusicNowPlaying, M::menuPopPlaying, M::menuConfigure,
    M::menuPopPreferences, M::menuScorerounds, M::menuPopRoundScoreboard, M::MenuScoreBoard,
    M::menuPopGameScoreboard, M::menuLeague, M::menuHallOfFame, M::menuRulesBonuses,
    M::menuProgressChart, M::menuPopProgressChart, M::menuAssist, M::menuHint, M::menuRecall,
    M::menuShowDistribution, M::menuHelpHelp, M::menuHelpContents, M::menuHelpTopics,
    M::menuPopHelp };

TEST(Commands, WhileBusyEveryGuardedCommandOnlyBeeps) {
    for (M item : GuardedItems) {
        // A fresh game for each item, so that nothing one command leaves behind can hide or cause
        // a failure in the next.
        MenuGame game;
        game.ctx.prefs.NoBell = true; // the guard's beep is the system's, not the game's bell
        game.ctx.flow.Busy = true;
        const GameState before = game.ctx.state;
        RunCommand(game.ctx, game.profile, game.app, item);
        // The whole log is compared: a dialog, a window or a change on the table beside the beep
        // would fail as well.
        EXPECT_EQ(game.log, (std::vector<std::string> { "sound:beep" })) << EntryOf(item).name;
        EXPECT_EQ(game.ctx.state.PlayerHand.slots, before.PlayerHand.slots) << EntryOf(item).name;
    }
}

TEST(Commands, WhileTheAutoPlayerRunsTheGuardedCommandsBeepButGameScoresStaysSilent) {
    for (M item : GuardedItems) {
        if (item == M::menuAutoPlay)
            continue; // the toggle that stops it
        MenuGame game;
        game.ctx.autoPlay.AutoPlayerRunning = true;
        RunCommand(game.ctx, game.profile, game.app, item);
        // Both ways to the game scores, from the menu bar and from the popup, must leave the log
        // empty, so the window does not open either.
        const bool gameScores = item == M::MenuScoreBoard || item == M::menuPopGameScoreboard;
        EXPECT_EQ(game.log,
            gameScores ? std::vector<std::string> {} : std::vector<std::string> { "sound:beep" })
            << EntryOf(item).name;
    }
}

TEST(Commands, TheDocumentsAndAboutWorkWhileCommandsAreBlocked) {
    const std::vector<std::pair<M, std::string>> cases { { M::menuReadHalberin,
                                                             "windows:Document(MakersReadme)" },
        { M::menuReadMe, "windows:Document(GamesReadme)" },
        { M::menuHomePage, "windows:Document(HomePage)" }, { M::MenuAbout, "windows:About" } };
    for (const auto& [item, entry] : cases) {
        MenuGame game;
        // Both reasons for blocking are set at once, and the log must still hold the one entry for
        // the document or window, without a beep.
        game.ctx.flow.Busy = true;
        game.ctx.autoPlay.AutoPlayerRunning = true;
        RunCommand(game.ctx, game.profile, game.app, item);
        EXPECT_EQ(game.log, (std::vector<std::string> { entry })) << EntryOf(item).name;
    }
}

// Each case names the log line that proves the command arrived. The lines ending in "-> 2" are
// questions answered with the second button, so the round, the game and the scoreboard are not
// really reset.
TEST(Commands, EachItemReachesItsOperation) {
    const std::vector<std::pair<M, std::string>> cases {
        { M::menuRestartRound, "dialog:Restart Round|Are You Sure? -> 2" },
        { M::menuDeal, "dialog:Redeal Game|Are You Sure? -> 2" },
        { M::menuClearScoreboard, "dialog:Reset Scoreboard|Are You Sure? -> 2" },
        { M::menuSaveScoreboard, "dialog:Quorvane|Scoreboard saved for Player -> 2" },
        { M::menuMusicNowPlaying, "windows:MusicPlaying" },
        { M::menuPopPlaying, "windows:MusicPlaying" },
        { M::menuConfigure, "windows:Preferences" },
        { M::menuPopPreferences, "windows:Preferences" },
        { M::menuScorerounds, "windows:Scoreboard(rounds)" },
        { M::menuPopRoundScoreboard, "windows:Scoreboard(rounds)" },
        { M::MenuScoreBoard, "windows:Scoreboard(games)" },
        { M::menuPopGameScoreboard, "windows:Scoreboard(games)" },
        { M::menuLeague, "windows:LeagueTable" },
        { M::menuHallOfFame, "windows:HallOfFame" },
        { M::menuRulesBonuses, "windows:ToggleRulesPanel" },
        { M::menuFullScreen, "windows:FullScreen" },
        { M::menuProgressChart, "windows:ProgressChart" },
        { M::menuPopProgressChart, "windows:ProgressChart" },
        { M::menuAssist, "windows:Explain" },
        { M::menuHint, "assistant:Suggest" },
        { M::menuRecall, "windows:Recall" },
        { M::menuShowDistribution, "dialog:Display Card Distribution|Are You Sure? -> 2" },
        { M::menuHelpHelp, "windows:Help(HelpOnHelp)" },
        { M::menuHelpContents, "windows:Help(Contents)" },
        { M::menuHelpTopics, "windows:Help(SearchTopics)" },
        { M::menuPopHelp, "windows:Help(Contents)" },
        { M::menuPopChangeSkill, "windows:ChangeSkill" },
        { M::menuPlayerChange, "players:ChoosePlayer(3) -> none" },
        { M::menuPopChangePlayers, "players:ChoosePlayer(3) -> none" },
        { M::menuAutoPlay, "windows:ChooseAutoPlayerSkill" },
        { M::MenuQuit, "dialog:Exit Quorvane|Are You Sure? -> 2" },
    };
    for (const auto& [item, entry] : cases) {
        MenuGame game;
        // Two answers are queued, enough for a command that shows a second dialog after the first.
        game.dialogs.answers = { 2, 2 };
        RunCommand(game.ctx, game.profile, game.app, item);
        // The line is looked for anywhere in the log, since some commands also write others, such
        // as the busy pointer around the scoreboard window.
        EXPECT_TRUE(game.Logged(entry)) << EntryOf(item).name;
        EXPECT_FALSE(game.Logged("sound:beep")) << EntryOf(item).name;
    }
}

TEST(Commands, SwapCardsAndUndoActOnTheUsersTurn) {
    MenuGame game;
    // Copies of both hands from before the swap, as the command changes the originals.
    const auto player = game.ctx.state.PlayerHand.slots;
    const auto opponent = game.ctx.state.OpponentHand.slots;
    RunCommand(game.ctx, game.profile, game.app, M::menuSwitch);
    // Multisets compare the cards by number and leave the order of the slots out of it.
    std::multiset<int> swapped, before;
    for (CardCode c : game.ctx.state.PlayerHand.slots)
        swapped.insert(NumberOf(c));
    for (CardCode c : opponent)
        before.insert(NumberOf(c));
    EXPECT_EQ(swapped, before);
    // Guards against a swap that does nothing, which could otherwise pass if both hands held equal
    // cards.
    EXPECT_NE(game.ctx.state.PlayerHand.slots, player);

    // Selecting comes after the take, so that there is a selected card for Undo to let go.
    ASSERT_TRUE(TakeStock(game.ctx));
    ASSERT_TRUE(ToggleSelect(game.ctx, 1));
    RunCommand(game.ctx, game.profile, game.app, M::menuPlayerUndo);
    EXPECT_EQ(game.ctx.state.PlayerHand.SelectedCount, 0);
}

TEST(Commands, CancelOnTheDistributionQuestionOpensNothing) {
    MenuGame game;
    // Answers count buttons from 1: here 1 is "Yes" and 2 is "Cancel".
    game.dialogs.answers = { 2 };
    RunCommand(game.ctx, game.profile, game.app, M::menuShowDistribution);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    const MessageRequest& question = game.dialogs.shown[0];
    EXPECT_EQ(question.text, "Are You Sure?");
    EXPECT_EQ(question.title, "Display Card Distribution");
    EXPECT_EQ(question.kind, MessageKind::Warning);
    EXPECT_EQ(question.captions, (std::array<std::string, 4> { "Yes", "Cancel", "", "" }));
    // The default is Cancel, so confirming without reading does not show the cards.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_FALSE(game.Logged("windows:Distribution"));

    // The same game is asked again with Yes, which shows that the first answer was what kept the
    // window shut.
    game.dialogs.answers = { 1 };
    RunCommand(game.ctx, game.profile, game.app, M::menuShowDistribution);
    EXPECT_TRUE(game.Logged("windows:Distribution"));
}

TEST(Commands, TheScoreboardWindowHoldsTheTableWhileItIsOpen) {
    MenuGame game;
    bool busyWhileOpen = false;
    // Called while the window is open, the one moment at which Busy can be seen set; by the time
    // RunCommand returns it is clear again.
    game.windows.onScoreboard = [&] { busyWhileOpen = game.ctx.flow.Busy; };
    RunCommand(game.ctx, game.profile, game.app, M::menuScorerounds);
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_FALSE(game.ctx.flow.Busy);
    // The pointer must turn busy before the window opens and go back after it closes.
    EXPECT_LT(game.Position("view:BusyPointer(on)"), game.Position("windows:Scoreboard(rounds)"));
    EXPECT_GT(game.Position("view:BusyPointer(off)"), game.Position("windows:Scoreboard(rounds)"));
}

// A table with a loaded player and no round begun, waiting for the start button: the state from
// which the AutoPlayer is switched on.
struct AutoPlayFixture : ::testing::Test {
    AutoPlayFixture() {
        OpenPlayer(game.ctx, game.profile);
        AwaitOrStart(game.ctx);
        EXPECT_TRUE(game.ctx.flow.WaitingForStart);
        game.log.clear();
    }
    bool Checked() const { return game.app.menus[IndexOf(M::menuAutoPlay)].checked; }
    // True when every top menu is enabled, so a false answer means at least one of them is off.
    bool TopMenusOn() const {
        for (M menu : TopMenus()) {
            if (!game.app.menus[IndexOf(menu)].enabled)
                return false;
        }
        return true;
    }
    ShellGame game;
};

// No autoPlayerChoice is set here, which the fake window reports as a cancel. The check mark, the
// menus and the skill of -1 must all be as they were.
TEST_F(AutoPlayFixture, ACancelledSkillWindowLeavesTheTableWaitingAsBefore) {
    RunCommand(game.ctx, game.profile, game.app, M::menuAutoPlay);
    EXPECT_TRUE(game.Logged("windows:ChooseAutoPlayerSkill"));
    EXPECT_FALSE(game.Logged("assistant:AutoPlayerSession"));
    EXPECT_FALSE(Checked());
    EXPECT_TRUE(TopMenusOn());
    EXPECT_TRUE(game.ctx.flow.WaitingForStart);
    EXPECT_FALSE(game.ctx.flow.Busy);
    EXPECT_EQ(game.ctx.assistant.AutoPlayerSkill, -1);
}

TEST_F(AutoPlayFixture, AScoreboardThatCannotBeSavedKeepsTheAutoPlayerFromStarting) {
    // A round in the table together with a matching round number makes the scoreboard count as
    // changed, which brings up the offer to save before the AutoPlayer starts.
    game.profile.scoreboard.RoundsTable.push_back({ 2, 12000, 85, 40 });
    game.ctx.state.RoundNumber = 2;
    // Makes writing this player's scoreboard file fail for as long as the object lives, so it must
    // stay in scope until the command has run.
    BlockedSaves blocked(game.ScoreboardFile("player"));
    // The first 1 accepts the offer to save, the second closes the message that saving failed.
    game.dialogs.answers = { 1, 1 };

    RunCommand(game.ctx, game.profile, game.app, M::menuAutoPlay);

    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_EQ(game.dialogs.shown[1].text, "The scoreboard for Player could not be saved.");
    EXPECT_FALSE(game.Logged("windows:ChooseAutoPlayerSkill"));
    EXPECT_FALSE(game.Logged("assistant:AutoPlayerSession"));
    EXPECT_FALSE(Checked());
    EXPECT_TRUE(game.ctx.flow.WaitingForStart);
    EXPECT_FALSE(game.ctx.flow.Busy);
    // A failed save must not mark the scoreboard as saved, or the rounds would be lost without
    // another question.
    EXPECT_TRUE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
}

TEST_F(AutoPlayFixture, TheMenusAreOffWhileItPlaysAtTheChosenSkillAndComeBackAfterwards) {
    game.windows.autoPlayerChoice = AutoPlayerChoice { 4, true, true };
    // A game of the player's own not yet saved is offered for saving first.
    game.profile.scoreboard.RoundsTable.push_back({ 2, 12000, 85, 40 });
    game.ctx.state.RoundNumber = 2;
    // The second button of this question does not call the start off: the session is expected to
    // follow it.
    game.dialogs.answers = { 2 };
    // Filled in from inside the session, because the command has put the menus and flags back by
    // the time it returns.
    struct During {
        bool checked, menusOn, busy, quickly, quietly, menuBarOff;
        int skill;
    } during {};
    // Stands in for the playing itself: it notes the state at that moment, then presses the menu
    // item again as a user would to stop it.
    game.assistant.duringAutoPlay = [&] {
        during = { Checked(), TopMenusOn(), game.ctx.flow.Busy, game.ctx.autoPlay.Quickly,
            game.ctx.autoPlay.Quietly, !game.menuBar.shown[M::menuView].enabled,
            game.ctx.assistant.AutoPlayerSkill };
        // Its stop button, while it plays.
        game.ctx.autoPlay.AutoPlayerRunning = true;
        game.ctx.flow.Busy = true;
        // Although the table is held, this second call must be taken as a stop: it sets
        // StopRequested and clears the check mark. The check for no beep further down covers this
        // press too.
        AutoPlayerCommand(game.ctx, game.profile, game.app, false);
        EXPECT_TRUE(game.ctx.autoPlay.StopRequested);
        EXPECT_FALSE(Checked());
        game.ctx.flow.Busy = false;
    };

    RunCommand(game.ctx, game.profile, game.app, M::menuAutoPlay);

    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Initiating AutoPlay");
    EXPECT_LT(
        game.Position("dialog:Initiating AutoPlay"), game.Position("assistant:AutoPlayerSession"));
    EXPECT_TRUE(during.checked);
    EXPECT_FALSE(during.menusOn);
    // The item states and the bar that is shown are looked at separately, since a state could
    // change without reaching the window.
    EXPECT_TRUE(during.menuBarOff);
    EXPECT_FALSE(during.busy);
    EXPECT_TRUE(during.quickly);
    EXPECT_TRUE(during.quietly);
    EXPECT_EQ(during.skill, 4);
    EXPECT_FALSE(game.Logged("sound:beep"));

    EXPECT_FALSE(Checked());
    EXPECT_TRUE(TopMenusOn());
    EXPECT_TRUE(game.ctx.flow.WaitingForStart);
    // The hook left this flag true, so its being false shows that it is cleared once the session
    // is over.
    EXPECT_FALSE(game.ctx.autoPlay.AutoPlayerRunning);
    // The pointer's return to the start button comes last, after the menus and the table are ready
    // for it.
    EXPECT_EQ(game.log.back(), "view:PointerToStatusStart");
}

TEST_F(AutoPlayFixture, TheRoundItPlayedLeavesTheTableWhenTheStartButtonWaitsAgain) {
    game.windows.autoPlayerChoice = AutoPlayerChoice { 3, true, true };
    // The AutoPlayer's round is abandoned: cards on the table, no round in play.
    game.assistant.duringAutoPlay = [&] {
        game.ctx.state.NoRound = true;
        // Drops what was logged up to this point, so the positions below belong to the tidying up
        // after the session.
        game.log.clear();
    };
    RunCommand(game.ctx, game.profile, game.app, M::menuAutoPlay);
    const int cleared = game.Position("view:ClearTable");
    const int deck = game.Position("view:MoveDeckToCentre(place)");
    const int waiting = game.Position("view:ShowStartButton(on)");
    // With the first position at 0 or more, the two comparisons below put the others above it, so
    // all three entries are known to be in the log. The order is clear the table, place the deck,
    // offer the start button.
    ASSERT_GE(cleared, 0);
    EXPECT_LT(cleared, deck);
    EXPECT_LT(deck, waiting);
}

// Either reason is enough: a selected card with ActedThisTurn false enables Undo, and so does
// ActedThisTurn with nothing selected. It is off when both are missing.
TEST(MenuRules, UndoIsEnabledWhenTheEditMenuOpensExactlyWhenThereIsSomethingToUndo) {
    struct Case {
        bool selected, acted, enabled;
    };
    for (const Case& c : { Case { false, false, false }, Case { true, false, true },
             Case { false, true, true }, Case { true, true, true } }) {
        MenuGame game;
        ASSERT_TRUE(TakeStock(game.ctx));
        // Taking a card is an act of the turn, so the flag is put back to leave the case's own
        // value in charge.
        game.ctx.state.ActedThisTurn = false;
        if (c.selected) {
            ASSERT_TRUE(ToggleSelect(game.ctx, 2));
        }
        // Set after the selecting, so that whatever the selection does to the flag cannot alter
        // the case.
        game.ctx.state.ActedThisTurn = c.acted;
        // The item is brought up to date as its menu opens; before this call its state may be out
        // of step with the turn.
        MenuOpened(game.ctx, game.app, M::menuEdit);
        EXPECT_EQ(game.app.menus[IndexOf(M::menuPlayerUndo)].enabled, c.enabled);
        // at() throws when the item never reached the bar, so a missing update fails the test
        // instead of reading as disabled.
        EXPECT_EQ(game.menuBar.shown.at(M::menuPlayerUndo).enabled, c.enabled);
    }
}

TEST(MenuRules, ToggleRulesBonusesFollowsTheRulesPanelWhenTheViewMenuOpens) {
    // Rules at their defaults give the panel nothing to show, the starting point for the cases
    // below.
    EXPECT_FALSE(RulesPanelHasContent(Rules {}));
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*set)(Preferences&);
        bool enabled;
    };
    const std::vector<Case> cases {
        { [](Preferences&) {}, false },
        { [](Preferences& p) { p.rules.GoingOut = true; }, true },
        { [](Preferences& p) { p.rules.Persian = true; }, true },
        { [](Preferences& p) { p.rules.RestrictMelds = MeldRestriction::RunsOnly; }, true },
        { [](Preferences& p) {
             // A rule in force would enable the item, but NoRulesPanel outweighs it and the result
             // is false.
             p.rules.TwoClubs = true;
             p.NoRulesPanel = true;
         },
            false },
    };
    for (const Case& c : cases) {
        MenuGame game;
        c.set(game.ctx.prefs);
        MenuOpened(game.ctx, game.app, M::menuView);
        EXPECT_EQ(game.app.menus[IndexOf(M::menuRulesBonuses)].enabled, c.enabled);
    }
}

TEST(MenuRules, SwapCardsIsOffFromTheFirstTakeUntilTheUsersNextTurn) {
    MenuGame game;
    // The window shows the table's requests on the menu item.
    auto follow = [&game] {
        // Entries gives what follows the prefix, so "view:EnableSwapCards(on)" arrives as "on)".
        // Requests are applied in the order logged, and the last one decides.
        for (const std::string& e : game.Entries("view:EnableSwapCards("))
            SetSwapCardsEnabled(game.app, e == "on)");
    };
    PromptForPhase(game.ctx, TurnPhase::TakeCard);
    follow();
    EXPECT_TRUE(game.app.menus[IndexOf(M::menuSwitch)].enabled);

    // Without emptying the log, follow would apply the earlier requests again before the new ones.
    game.log.clear();
    ASSERT_TRUE(TakeStock(game.ctx));
    follow();
    EXPECT_FALSE(game.app.menus[IndexOf(M::menuSwitch)].enabled);

    game.log.clear();
    // The opponent's turn runs inside this call, so both the turn and the request that follows it
    // are in the log when it returns.
    ASSERT_TRUE(Discard(game.ctx, 1));
    ASSERT_EQ(game.ctx.state.Phase, TurnPhase::TakeCard);
    const int opponent = game.Position("opponent:turn");
    const int on = game.Position("view:EnableSwapCards(on)");
    ASSERT_GE(opponent, 0);
    // Swapping must come back after the opponent has played; enabled any earlier, it would be open
    // during his turn.
    EXPECT_GT(on, opponent);
    follow();
    EXPECT_TRUE(game.app.menus[IndexOf(M::menuSwitch)].enabled);
}

TEST(MenuRules, TheRoundCommandsWaitWithTheTableForTheStartButton) {
    ShellGame game;
    OpenPlayer(game.ctx, game.profile);
    ChangePlayersCommand(game.ctx, game.profile, game.app); // cancelled: nothing changes
    EXPECT_TRUE(game.app.menus[IndexOf(M::menuDeal)].enabled);

    ASSERT_TRUE(AddPlayer(game.profile, "Bob"));
    // The name the fake window will return as the chosen player; without one the window counts as
    // cancelled, as in the call above.
    game.playerWindows.choices = { std::string("Bob") };
    ChangePlayersCommand(game.ctx, game.profile, game.app);
    EXPECT_EQ(game.profile.CurrentPlayer, "Bob");
    EXPECT_TRUE(game.ctx.flow.WaitingForStart);
    // With no round dealt there is nothing for these commands to act on, so they stay off until
    // the start button is pressed.
    for (M item : RoundCommands())
        EXPECT_FALSE(game.app.menus[IndexOf(item)].enabled) << EntryOf(item).name;

    // Deals the round and turns the commands on again, which is then checked on the bar that the
    // user sees.
    StartButtonPressed(game.ctx, game.app);
    EXPECT_FALSE(game.ctx.flow.WaitingForStart);
    EXPECT_FALSE(game.ctx.state.NoRound);
    for (M item : RoundCommands())
        EXPECT_TRUE(game.menuBar.shown.at(item).enabled) << EntryOf(item).name;
}

// No two items share a key, and no key is an access key of the menus or a key of the table.
TEST(MenuKeys, EachKeyIsOneItemsAndNoneIsTheTablesOrAnAccessKey) {
    // Keys the table uses itself. A menu item with one of them would compete with the table for
    // the same press.
    const std::set<std::string> tableKeys { "Tab", "Shift+Tab", "Left", "Right", "Up", "Down",
        "Home", "End", "Return", "Enter", "Space", "Del", "D", "Ctrl+Left", "Ctrl+Right", "S" };
    std::set<std::string> seen;
    for (const MenuKey& key : MenuKeys())
        for (const std::string text : key.keys) {
            // One set serves every item, so a key given to two items fails at the second.
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_FALSE(tableKeys.count(text)) << text;
            EXPECT_EQ(text.find("Alt+"), std::string::npos) << text;
            // Nor a letter alone, which the menu bar takes once Alt is let go.
            EXPECT_GT(text.size(), 1u) << text;
        }
}

// A key chooses its item as the menu would: Undo, enabled only as its menu opens, takes its key
// at once; an item its menu shows greyed out beeps; the new game's key starts the waiting table.
TEST(MenuKeys, AKeyRunsItsItemAsTheMenuWouldAndStartsTheWaitingTable) {
    MenuGame game;
    ASSERT_TRUE(TakeStock(game.ctx));
    ASSERT_TRUE(ToggleSelect(game.ctx, 1));
    // The Edit menu has not been opened, so the stored state is still the disabled one. The key
    // must work out the state afresh instead of trusting it.
    EXPECT_FALSE(game.app.menus[IndexOf(M::menuPlayerUndo)].enabled);
    MenuKeyPressed(game.ctx, game.profile, game.app, M::menuPlayerUndo);
    EXPECT_EQ(game.ctx.state.PlayerHand.SelectedCount, 0);
    EXPECT_FALSE(game.Logged("sound:beep"));

    // Nothing left to undo now the stock card is back: the menu would grey the item.
    RunCommand(game.ctx, game.profile, game.app, M::menuPlayerUndo);
    game.log.clear();
    MenuKeyPressed(game.ctx, game.profile, game.app, M::menuPlayerUndo);
    EXPECT_TRUE(game.Logged("sound:beep"));

    // The AutoPlayer's bar is off: its items' keys beep and do nothing.
    game.log.clear();
    EnableTopMenus(game.app, false);
    MenuKeyPressed(game.ctx, game.profile, game.app, M::menuLeague);
    // The exact log shows that the league table did not open behind the beep.
    EXPECT_EQ(game.log, (std::vector<std::string> { "sound:beep" }));
    EnableTopMenus(game.app, true);

    ShellGame waiting;
    OpenPlayer(waiting.ctx, waiting.profile);
    ASSERT_TRUE(AddPlayer(waiting.profile, "Bob"));
    waiting.playerWindows.choices = { std::string("Bob") };
    ChangePlayersCommand(waiting.ctx, waiting.profile, waiting.app);
    ASSERT_TRUE(waiting.ctx.flow.WaitingForStart);
    // While the table waits for the start button, this key deals at once and asks nothing, as
    // there is no game to lose.
    MenuKeyPressed(waiting.ctx, waiting.profile, waiting.app, M::menuDeal);
    EXPECT_FALSE(waiting.ctx.flow.WaitingForStart);
    EXPECT_FALSE(waiting.ctx.state.NoRound);
    // Once dealt, the key asks the Redeal Game question.
    waiting.dialogs.answers = { 2 };
    MenuKeyPressed(waiting.ctx, waiting.profile, waiting.app, M::menuDeal);
    EXPECT_TRUE(waiting.Logged("dialog:Redeal Game|Are You Sure? -> 2"));
}

TEST(MenuRules, ChangingToAnAutoStartPlayerDealsWithTheRoundCommandsOn) {
    ShellGame game;
    OpenPlayer(game.ctx, game.profile);
    ASSERT_TRUE(AddPlayer(game.profile, "Bob"));
    // The stored -1 switches AutoStart on for Bob, so changing to him goes straight into a round
    // without the start button.
    game.store.Write("Bob", "AutoStart", "-1");
    game.playerWindows.choices = { std::string("Bob") };
    ChangePlayersCommand(game.ctx, game.profile, game.app);
    EXPECT_FALSE(game.ctx.flow.WaitingForStart);
    EXPECT_FALSE(game.ctx.state.NoRound);
    EXPECT_TRUE(game.app.menus[IndexOf(M::menuRestartRound)].enabled);
}

TEST(MenuRules, TopMenusAndMusicPlayingGoTogether) {
    ShellGame game;
    EnableTopMenus(game.app, false);
    for (M menu : TopMenus())
        EXPECT_FALSE(game.menuBar.shown.at(menu).enabled);
    // The popup is not one of the top menus, so switching those off leaves it usable.
    EXPECT_TRUE(game.app.menus[IndexOf(M::menuPopup)].enabled);
    EnableTopMenus(game.app, true);
    for (M menu : TopMenus())
        EXPECT_TRUE(game.menuBar.shown.at(menu).enabled);

    // One call drives two items in different ways: the Edit menu's is greyed or enabled, the
    // popup's is hidden or shown.
    SetMusicPlaying(game.app, true);
    EXPECT_TRUE(game.menuBar.shown.at(M::menuMusicNowPlaying).enabled);
    EXPECT_TRUE(game.menuBar.shown.at(M::menuPopPlaying).visible);
    SetMusicPlaying(game.app, false);
    EXPECT_FALSE(game.menuBar.shown.at(M::menuMusicNowPlaying).enabled);
    EXPECT_FALSE(game.menuBar.shown.at(M::menuPopPlaying).visible);
}

TEST(MenuRules, ThePopupsDiscardItemNamesTheCardAndCountsOnlyWhileTheTableIsFree) {
    ShellGame game;
    // The card's name becomes part of the caption, and the separator below the item appears with
    // it.
    ShowDiscardItem(game.app, Card("QS"));
    EXPECT_EQ(game.menuBar.shown.at(M::menuDiscard).caption, "Discard Queen of Spades");
    EXPECT_TRUE(game.menuBar.shown.at(M::menuDiscard).visible);
    EXPECT_TRUE(game.menuBar.shown.at(M::discdummy).visible);
    // 0 stands for no card: the item and its separator go together.
    ShowDiscardItem(game.app, 0);
    EXPECT_FALSE(game.menuBar.shown.at(M::menuDiscard).visible);
    EXPECT_FALSE(game.menuBar.shown.at(M::discdummy).visible);

    // Asked apart from the item's visibility, since the popup may already be open when the table
    // becomes held.
    EXPECT_TRUE(PopupDiscardAccepted(game.ctx));
    game.ctx.flow.Busy = true;
    EXPECT_FALSE(PopupDiscardAccepted(game.ctx));
}

TEST(MenuRules, OpeningThePopupClearsARefusalUnlessTheTableIsHeld) {
    MenuGame game;
    // Puts up a refusal to be cleared. The ASSERT makes sure there is one, or the last checks
    // would prove nothing.
    ShowRefusal(game.ctx, RefusalCode::DiscardToEndTurn);
    ASSERT_FALSE(game.ctx.turn.RefusalText.empty());
    game.ctx.flow.Busy = true;
    // The table is held, so opening the popup must leave the message alone; the same call clears
    // it once Busy is off.
    PopupOpened(game.ctx);
    EXPECT_FALSE(game.ctx.turn.RefusalText.empty());
    game.ctx.flow.Busy = false;
    PopupOpened(game.ctx);
    EXPECT_TRUE(game.ctx.turn.RefusalText.empty());
    // Clearing the refusal also brings the prompt for the current phase back to the status line,
    // so the user again reads what to do.
    EXPECT_EQ(game.view.status, game.ctx.prompt.PromptText);
}

} // namespace
