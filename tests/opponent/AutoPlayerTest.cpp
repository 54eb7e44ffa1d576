/*
 * Lets the AutoPlayer play whole rounds against the real computer opponent, with the other ports
 * faked so that pauses, sounds, speech and messages can be counted afterwards. A run ends when
 * StopRequested is set, either by the records after two rounds or by a hook on the clock during a
 * search. The tests then look at the log, the closing message and the state left behind.
 */
#include "opponent/AutoPlayer.h"

#include "opponent/ComputerOpponent.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Records that switch the AutoPlayer off once a round has been recorded.
class StopAfterRounds : public GameRecords {
public:
    // Takes the context pointer by reference because the records must exist before the context
    // that uses them. The pointer is still null at this point and is read only when a round is
    // recorded.
    StopAfterRounds(GameContext*& ctx, const PlayerProfile& profile, int rounds)
        : ctx_(ctx)
        , profile_(profile)
        , left_(rounds) { }
    void RecordRound(SkillLevel, int, int) override {
        ++recorded;
        // Noted while the session is running, because the player's own name is back in the profile
        // by the time a test can look.
        playerDuringRound = profile_.CurrentPlayer;
        // Starting from 2, the first round leaves 1 and the second reaches 0, which asks for the
        // stop.
        if (--left_ == 0)
            ctx_->autoPlay.StopRequested = true;
    }
    void RecordGame(SkillLevel, int, int) override { }
    void ClearGameInProgress() override { }
    int recorded = 0;
    std::string playerDuringRound;

private:
    GameContext*& ctx_;
    const PlayerProfile& profile_;
    int left_;
};

// Members are initialised in the order declared, so `self` and `profile` must stand before
// `records`, and `records` and `opponent` before `ctx`, which is handed references to them. The
// fakes bring a context of their own, but only its preferences are copied; the game under test is
// `ctx`.
struct AutoGame {
    TestGame fakes;
    ComputerOpponent opponent;
    GameContext* self = nullptr;
    PlayerProfile profile;
    StopAfterRounds records { self, profile, 2 };
    GameContext ctx { Ports { fakes.dialogs, fakes.view, fakes.sounds, fakes.speech, fakes.clock,
                          opponent, records, fakes.shell, fakes.music },
        RandomSource { 5 } };
    AutoGame() {
        // From here on the records can reach the context.
        self = &ctx;
        ctx.prefs = fakes.ctx.prefs;
        ctx.prefs.AutoStart = true;
        ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Expert);
    }
    // Counts log entries that begin with the prefix, so "wait:" covers pauses of any length.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : fakes.log)
            n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST(AutoPlayer, QuicklyAndQuietlyPlayRoundsWithoutPausesOrSounds) {
    AutoGame game;
    game.ctx.autoPlay.Quickly = true;
    game.ctx.autoPlay.Quietly = true;
    RunAutoPlayer(game.ctx);
    EXPECT_EQ(game.records.recorded, 2);
    EXPECT_EQ(game.Count("wait:"), 0);
    EXPECT_EQ(game.Count("sound:card"), 0);
    EXPECT_EQ(game.Count("speak:"), 1); // only the closing "Resume normal play."
    ASSERT_FALSE(game.fakes.dialogs.shown.empty());
    EXPECT_EQ(game.fakes.dialogs.shown.back().title, "Quorvane AutoPlayer");
    EXPECT_EQ(game.fakes.dialogs.shown.back().text, "Finished.  Resume normal play.");
    EXPECT_FALSE(game.ctx.autoPlay.AutoPlayerRunning);
    EXPECT_TRUE(game.ctx.state.NoRound);
}

TEST(AutoPlayer, WithoutQuicklyItPausesBetweenItsPlays) {
    AutoGame game;
    game.ctx.autoPlay.Quietly = true;
    RunAutoPlayer(game.ctx);
    // The exact number depends on how the rounds go, so only a lower bound is set.
    EXPECT_GT(game.Count("wait:1000"), 10);
}

// With no animation and no pauses nothing else lets the window run: the searches do, and the
// stop the user asks for then ends the AutoPlayer before its round is over.
TEST(AutoPlayer, TheSearchesLetTheWindowRunAndAStopAskedThenEndsIt) {
    AutoGame game;
    game.ctx.prefs.NoAnimation = true;
    game.ctx.autoPlay.Quickly = true;
    game.ctx.autoPlay.Quietly = true;
    // Asks for the stop at one event only, early in the first round. If the searches did not let
    // events through, it would not be asked for here and the records would end the run after two
    // rounds instead.
    game.fakes.clock.onProcessEvents = [&game] {
        if (game.fakes.clock.eventsProcessed == 3)
            game.ctx.autoPlay.StopRequested = true;
    };
    RunAutoPlayer(game.ctx);
    EXPECT_GE(game.fakes.clock.eventsProcessed, 3);
    // The round was broken off before it was recorded, so the stop came from the hook and not from
    // the records.
    EXPECT_EQ(game.records.recorded, 0);
    EXPECT_FALSE(game.ctx.autoPlay.AutoPlayerRunning);
    ASSERT_FALSE(game.fakes.dialogs.shown.empty());
    EXPECT_EQ(game.fakes.dialogs.shown.back().text, "Finished.  Resume normal play.");
}

TEST(AutoPlayer, ASessionRecordsUnderTheSkillNameAndGivesThePlayerBack) {
    AutoGame game;
    const TempFolder folder;
    // Points the profile at a temporary folder, so whatever the session writes stays out of real
    // player data.
    game.profile.DataFolder = folder.Path();
    game.profile.CurrentPlayer = "Ann";
    game.ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Master);
    game.ctx.autoPlay.Quickly = true;
    AutoPlayerSession(game.ctx, game.profile);
    EXPECT_EQ(game.records.playerDuringRound, "Master");
    EXPECT_EQ(game.profile.CurrentPlayer, "Ann");
}

} // namespace
} // namespace quorvane::test
