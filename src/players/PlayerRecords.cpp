/*
 * Adds finished rounds and games to the scoreboard of the bound context, and each game to the game
 * list file as well. RecordGame reads the rounds table, so it must run before ClearGameInProgress
 * empties it.
 */
#include "players/PlayerRecords.h"

#include "game/GameContext.h"
#include "players/Scoreboard.h"
#include "ports/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

GameContext& PlayerRecords::Context() {
    if (!ctx_)
        throw std::logic_error("PlayerRecords used before Bind");
    return *ctx_;
}

void PlayerRecords::RecordRound(SkillLevel roundSkill, int playerPoints, int opponentPoints) {
    GameContext& ctx = Context();
    ctx.profile.scoreboard.RoundsTable.push_back(
        { static_cast<int>(roundSkill), ctx.ports.clock.Today(), playerPoints, opponentPoints });
    ctx.state.RoundSkill = SkillLevel::Carefree;
}

void PlayerRecords::RecordGame(SkillLevel roundSkill, int playerTotal, int opponentTotal) {
    GameContext& ctx = Context();
    // The game is filed under the highest skill among its recorded rounds and the one passed in:
    // rounds at 2 and 4 with a roundSkill of 3 give 4.
    int skill = static_cast<int>(roundSkill);
    for (const ScoreRecord& round : ctx.profile.scoreboard.RoundsTable)
        skill = std::max(skill, round.Skill);
    const ScoreRecord game { skill, ctx.ports.clock.Today(), playerTotal, opponentTotal };
    ctx.profile.scoreboard.GameList.push_back(game);
    AppendToGameListFile(ctx, game);
}

void PlayerRecords::ClearGameInProgress() {
    GameContext& ctx = Context();
    ctx.profile.scoreboard.RoundsTable.clear();
    ctx.state.RoundSkill = SkillLevel::Carefree;
}

} // namespace quorvane
