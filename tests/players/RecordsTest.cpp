/*
 * Checks what the real PlayerRecords leaves in the profile's scoreboard, the game list file and
 * the saved scoreboard. RecordedGame wires PlayerRecords into a GameContext beside fake ports, so
 * what is recorded through ctx.ports.records, directly or by way of EndRound, lands in
 * profile.scoreboard. Some tests call the port themselves to pin days and skills; others finish
 * rounds with PlayRound, then save and reopen the player. The fake clock supplies the day, so a
 * test sets it before the round or game it is to date.
 */
#include "game/RoundFlow.h"
#include "players/PlayerRecords.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "ports/Clock.h"
#include "prefs/TestFolders.h"
#include "support/CardNotation.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A game whose records go to the player's scoreboard instead of the recording fake.
struct RecordedGame {
    explicit RecordedGame(const TempFolder& data) {
        // ctx is built with records as one of its ports, while records needs ctx and profile in
        // turn. This half of the link is made in the constructor body, when all the members exist.
        records.Bind(ctx, profile);
        profile.store = &fakes.settings;
        profile.effects = &fakes.effects;
        profile.windows = &fakes.playerWindows;
        profile.DataFolder = data.Path();
        profile.GameListFile = data / "quorvane.tmp";
        profile.CurrentPlayer = "Bob";
    }

    // Ends a round through the round flow: the hands hold what is left, the round scores what
    // was melded; the flow scores, records and announces it and deals the next round (or ends
    // the game).
    void PlayRound(const std::string& playerHand, int playerMelded, const std::string& opponentHand,
        int opponentMelded, SkillLevel skill) {
        GameState& s = ctx.state;
        for (const auto& [hand, cards] : { std::pair { &s.PlayerHand, Cards(playerHand) },
                 std::pair { &s.OpponentHand, Cards(opponentHand) } }) {
            hand->Clear();
            // The count goes up before the slot is written, so from an empty hand the cards take
            // slots 1, 2 and on: "KH 9C" ends with SlotCount at 2.
            for (CardCode c : cards)
                (*hand)[++hand->SlotCount] = c;
            hand->RecountCards();
        }
        s.RoundScore.player = playerMelded;
        s.RoundScore.opponent = opponentMelded;
        s.RoundSkill = skill;
        s.WhoseTurn = SideCode::Player;
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
    }

    TestGame fakes;
    PlayerRecords records;
    // Members are built in the order they are declared, so fakes and records must stay above ctx,
    // whose initialiser refers to both.
    GameContext ctx { Ports { fakes.dialogs, fakes.view, fakes.sounds, fakes.speech, fakes.clock,
                          fakes.opponent, records, fakes.shell, fakes.music },
        RandomSource { 7 } };
    PlayerProfile profile;
};

// Day numbers count from 1 January 1994 as day 0, so the second round, a day later, is stored with
// day 1. The skills go in as numbers, Expert as 3 and Novice as 1.
TEST(PlayerRecords, DatesEachRoundWithTodaysDayNumber) {
    TempFolder data;
    RecordedGame game(data);
    game.fakes.clock.today = DayNumber(1994, 1, 1);
    game.ctx.ports.records.RecordRound(SkillLevel::Expert, 40, 25);
    game.fakes.clock.today = DayNumber(1994, 1, 2);
    game.ctx.ports.records.RecordRound(SkillLevel::Novice, 5, 60);
    EXPECT_EQ(game.profile.scoreboard.RoundsTable,
        (std::vector<ScoreRecord> { { 3, 0, 40, 25 }, { 1, 1, 5, 60 } }));
    // The state's own RoundSkill stays out of it: the rows above took their skills from the
    // arguments.
    EXPECT_EQ(game.ctx.state.RoundSkill, SkillLevel::Carefree);
}

// The rounds were played at 3, 1 and 4, so the game is stored with 4 although Carefree is passed.
// The second game has no rounds in the table, and there the passed Master, 5, is stored.
TEST(PlayerRecords, AGameIsCreditedToTheHighestSkillOfItsRounds) {
    TempFolder data;
    RecordedGame game(data);
    GameRecords& records = game.ctx.ports.records;
    game.fakes.clock.today = 11000;
    records.RecordRound(SkillLevel::Expert, 200, 100);
    records.RecordRound(SkillLevel::Novice, 150, 100);
    records.RecordRound(SkillLevel::Champion, 160, 100);
    records.RecordGame(SkillLevel::Carefree, 510, 300);
    records.ClearGameInProgress();
    records.RecordGame(SkillLevel::Master, 400, 505); // a game whose last round was not recorded

    const auto& board = game.profile.scoreboard;
    EXPECT_EQ(board.GameList,
        (std::vector<ScoreRecord> { { 4, 11000, 510, 300 }, { 5, 11000, 400, 505 } }));
    EXPECT_TRUE(board.RoundsTable.empty());
    // The game list file follows the list, line by line.
    EXPECT_EQ(ReadFileText(data / "quorvane.tmp"),
        FormatRecordLine({ 4, 11000, 510, 300 }) + FormatRecordLine({ 5, 11000, 400, 505 }));
    DeleteGameListFile(game.profile);
    EXPECT_FALSE(std::filesystem::exists(data / "quorvane.tmp"));
}

TEST(PlayerRecords, ASavedGameInProgressResumesAtTheNextRound) {
    TempFolder data;
    int totalPlayer = 0;
    int totalOpponent = 0;
    {
        // The inner scope ends this game before the next one opens, so what the second one knows
        // can come only from the folder.
        RecordedGame first(data);
        ASSERT_EQ(OpenPlayer(first.ctx, first.profile), PlayerOutcome::Opened);
        first.ctx.state.GameStarter = SideCode::Opponent;
        // With 1 January 1994 as day 0 this is day 12040, and the next round falls on 12041.
        first.fakes.clock.today = DayNumber(2026, 12, 19);
        first.PlayRound("KH 9C", 45, "7C 8D 2S", 20, SkillLevel::Expert);
        first.fakes.clock.today = DayNumber(2026, 12, 20);
        first.PlayRound("AS", 15, "", 60, SkillLevel::Novice);
        // EndRound works the points out from the melds and the cards left, so the totals are kept
        // for comparison instead of being written out here.
        totalPlayer = first.ctx.state.GameTotal.player;
        totalOpponent = first.ctx.state.GameTotal.opponent;
        EXPECT_EQ(first.ctx.state.RoundNumber, 3);
        EXPECT_TRUE(HasUnsavedChanges(first.ctx.state, first.profile.scoreboard));
        ASSERT_TRUE(SaveScoreboard(first.ctx, first.profile));
        EXPECT_FALSE(HasUnsavedChanges(first.ctx.state, first.profile.scoreboard));
    }

    RecordedGame again(data);
    ASSERT_EQ(OpenPlayer(again.ctx, again.profile), PlayerOutcome::Opened);
    const GameState& s = again.ctx.state;
    EXPECT_EQ(s.RoundNumber, 3);
    EXPECT_EQ(s.GameNumber, 1);
    EXPECT_EQ(s.GameStarter, SideCode::Opponent);
    EXPECT_EQ(s.GameTotal.player, totalPlayer);
    EXPECT_EQ(s.GameTotal.opponent, totalOpponent);
    // The skill of the last round comes back, not the Expert of the first.
    EXPECT_EQ(s.RoundSkill, SkillLevel::Novice);
    const auto& rounds = again.profile.scoreboard.RoundsTable;
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].Skill, 3);
    EXPECT_EQ(rounds[0].Day, DayNumber(2026, 12, 19));
    EXPECT_EQ(rounds[0].PlayerPoints + rounds[1].PlayerPoints, totalPlayer);
    EXPECT_EQ(s.RoundsWon.player + s.RoundsWon.opponent, 2);
    // This game has fakes of its own, so the four entries come from the opening, not from the
    // rounds played earlier.
    EXPECT_EQ(again.fakes.Entries("view:WriteScoreLine").size(), 4u);
}

TEST(PlayerRecords, TheAutoPlayersRecordsAreDiscardedWhenItStops) {
    TempFolder data;
    RecordedGame game(data);
    data.Write("bob.scb", ReadFileText(FixturePath("scoreboards/player_starts.scb")));
    OpenPlayer(game.ctx, game.profile);
    // A reference, so the checks after the restore read the state as it is by then.
    const GameState& s = game.ctx.state;
    ASSERT_EQ(s.GameNumber, 2);

    // The AutoPlayer plays a whole game under its skill level's name.
    game.ctx.autoPlay.AutoPlayerRunning = true;
    game.profile.CurrentPlayer = "Master";
    game.ctx.state.GameNumber = 1;
    game.ctx.state.RoundNumber = 1;
    game.ctx.state.GamesWon = {};
    game.PlayRound("", 520, "KS", 10, SkillLevel::Master); // the game ends with it
    EXPECT_EQ(game.profile.scoreboard.GameList.size(), 2u); // after the player's own
    // The refused save is what keeps the AutoPlayer's game from getting a file under its skill
    // level's name.
    EXPECT_FALSE(SaveScoreboard(game.ctx, game.profile));
    EXPECT_FALSE(std::filesystem::exists(data / "master.scb"));

    game.ctx.autoPlay.AutoPlayerRunning = false;
    ASSERT_EQ(RestorePlayerAfterAutoPlay(game.ctx, game.profile, "Bob"), PlayerOutcome::Opened);
    EXPECT_EQ(game.profile.CurrentPlayer, "Bob");
    EXPECT_EQ(s.GameNumber, 2);
    // Bob's file holds one finished game and three rounds, so play resumes at game 2, round 4. The
    // AutoPlayer's 520 points and its won game are gone from the state.
    EXPECT_EQ(s.RoundNumber, 4);
    EXPECT_EQ(s.GamesWon.player, 1);
    EXPECT_EQ(s.GamesWon.opponent, 0);
    EXPECT_EQ(s.GameTotal.player, 145);
    EXPECT_EQ(game.profile.scoreboard.GameList.size(), 1u);
    EXPECT_FALSE(HasUnsavedChanges(game.ctx.state, game.profile.scoreboard));
    EXPECT_EQ(ReadFileText(data / "quorvane.tmp"), FormatRecordLine({ 5, 11019, 512, 488 }));
}

} // namespace
