// The start of a player with a round left in progress: a new account plays, leaves by a kill or
// by Exit, and the next start shows the same table and prompt; a file that cannot be restored
// gives its one notice and a new round, the scoreboard as it was.
#include "ShellFakes.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "shell/Commands.h"
#include "shell/RoundKeeper.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"
#include "support/TableSetup.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A program of its own on the data folder given, the round keeper listening as in the window.
struct Program {
    explicit Program(const std::string& dataFolder, bool autoStart) {
        game.profile.DataFolder = dataFolder;
        game.profile.GameListFile = dataFolder + "/quorvane.tmp";
        game.store.Write("Quorvane", "FirstRun", "11000");
        game.store.Write("Quorvane", "LastExitOK", "-1");
        game.store.Write("Player", "AutoStart", autoStart ? "-1" : "0");
    }
    ShellGame game;
    RoundKeeper keeper { game.ctx, game.profile };
};

struct Table {
    std::string user, pile;
    int stockNext;
    std::string prompt;
    bool operator==(const Table&) const = default;
};

Table Seen(const GameContext& ctx) {
    const GameState& s = ctx.state;
    std::vector<CardCode> pile;
    for (int p = 1; p <= s.DiscardCount; ++p)
        pile.push_back(s.DiscardAt(p));
    return { HandText(s.PlayerHand), Notation(pile), s.StockNext, ctx.prompt.PromptText };
}

// The first start of a new account: the game is dealt and the user takes the stock card.
Table PlayFirstStart(Program& run) {
    EXPECT_EQ(StartProgram(run.game.ctx, run.game.profile, run.game.app), StartupResult::Running);
    GameContext& ctx = run.game.ctx;
    EXPECT_EQ(ctx.state.Phase, TurnPhase::TakeCard);
    EXPECT_TRUE(TakeStock(ctx));
    return Seen(ctx);
}

TEST(RoundAtStart, ARoundLeftByAKillOrByExitComesBackAtTheNextStart) {
    for (const bool byExit : { false, true }) {
        SCOPED_TRACE(byExit ? "Exit" : "kill");
        TempFolder home;
        const std::string data = home / "Quorvane"; // not there yet: a new account
        Table left;
        {
            Program first(data, true);
            left = PlayFirstStart(first);
            ASSERT_EQ(left.prompt, "Play your turn.  Meld or discard.");
            if (byExit) {
                // A card moved in the hand is no play: only the way out keeps it.
                first.game.ctx.state.MoveWithinPlayerHand(1, 3);
                left = Seen(first.game.ctx);
                first.game.dialogs.answers = { 1 }; // "Are You Sure?": "Yes"
                ASSERT_TRUE(ExitProgram(
                    first.game.ctx, first.game.profile, first.game.app, ExitMode::Asked));
            }
            // A kill: nothing more runs.
        }
        for (const bool autoStart : { false, true }) {
            Program next(data, autoStart);
            ASSERT_EQ(StartProgram(next.game.ctx, next.game.profile, next.game.app),
                StartupResult::Running);
            const GameContext& ctx = next.game.ctx;
            EXPECT_EQ(Seen(ctx), left);
            EXPECT_FALSE(ctx.flow.WaitingForStart);
            EXPECT_FALSE(ctx.flow.Busy);
            EXPECT_TRUE(next.game.dialogs.shown.empty());
            // No new deal: the shuffle's sound and the deal's prompts never came.
            EXPECT_EQ(next.game.Position("Dealing..."), -1);
        }
    }
}

TEST(RoundAtStart, EachPlayersRoundWaitsForHimThroughAChangeOfPlayerAndTheAutoPlayer) {
    TempFolder home;
    Program run(home / "Quorvane", true);
    GameContext& ctx = run.game.ctx;
    PlayerProfile& profile = run.game.profile;
    PlayFirstStart(run);
    // Not a play: kept by the change of player itself.
    ctx.state.MoveWithinPlayerHand(1, 4);
    const Table left = Seen(ctx);

    ASSERT_TRUE(AddPlayer(profile, "Bob"));
    run.game.store.Write("Bob", "AutoStart", "-1");
    run.game.playerWindows.choices = { std::string("Bob") };
    ChangePlayersCommand(ctx, profile, run.game.app);
    ASSERT_EQ(profile.CurrentPlayer, "Bob");
    EXPECT_NE(Seen(ctx), left); // Bob's own game, dealt
    EXPECT_TRUE(std::filesystem::exists(home / "Quorvane/bob.round"));

    run.game.playerWindows.choices = { std::string("Player") };
    ChangePlayersCommand(ctx, profile, run.game.app);
    ASSERT_EQ(profile.CurrentPlayer, "Player");
    EXPECT_EQ(Seen(ctx), left);

    // The AutoPlayer deals and plays under its own name, then hands the table back.
    run.game.windows.autoPlayerChoice = AutoPlayerChoice { 3, true, true };
    run.game.assistant.duringAutoPlay = [&] {
        profile.CurrentPlayer = "Expert";
        ctx.autoPlay.AutoPlayerRunning = true;
        BeginRound(ctx);
        ctx.autoPlay.AutoPlayerRunning = false;
        RestorePlayerAfterAutoPlay(ctx, profile, "Player");
    };
    RunCommand(ctx, profile, run.game.app, MenuItem::menuAutoPlay);
    EXPECT_EQ(Seen(ctx), left);
    EXPECT_FALSE(std::filesystem::exists(home / "Quorvane/expert.round"));
}

TEST(RoundAtStart, ACorruptRoundGivesTheOneNoticeAndANewRoundAndLeavesTheScoreboard) {
    TempFolder home;
    const std::string data = home / "Quorvane";
    {
        Program first(data, true);
        PlayFirstStart(first);
    }
    std::filesystem::resize_file(data + "/player.round", 100);
    const std::string scoreboard = ReadText(data + "/player.scb");
    const std::string cut = ReadText(data + "/player.round");

    Program next(data, true);
    ASSERT_EQ(
        StartProgram(next.game.ctx, next.game.profile, next.game.app), StartupResult::Running);
    const auto& shown = next.game.dialogs.shown;
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                  [](const MessageRequest& m) {
                      return m.text
                          == "The unfinished round could not be restored; a new round is dealt.";
                  }),
        1);
    EXPECT_EQ(ReadText(data + "/player.round.bad"), cut);
    EXPECT_EQ(ReadText(data + "/player.scb"), scoreboard);
    // A new round, kept from its first turn.
    EXPECT_NE(next.game.Position("Dealing..."), -1);
    EXPECT_EQ(next.game.ctx.state.Phase, TurnPhase::TakeCard);
    EXPECT_TRUE(ParseRound(ReadText(data + "/player.round")).round);
}

} // namespace
