/*
 * Appends finished rounds and games, dated with the clock's day number, to the bound profile's
 * scoreboard; Bind must come before any other call, since each of them reaches the context through
 * Context, which throws without it.
 */
#include "players/PlayerRecords.h"

#include "game/GameContext.h"
#include "players/Scoreboard.h"
#include "ports/Clock.h"
#include "prefs/PlayerProfile.h"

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
    profile_->scoreboard.RoundsTable.push_back(
        { static_cast<int>(roundSkill), ctx.ports.clock.Today(), playerPoints, opponentPoints });
    ctx.state.RoundSkill = SkillLevel::Carefree;
}

void PlayerRecords::RecordGame(SkillLevel roundSkill, int playerTotal, int opponentTotal) {
    GameContext& ctx = Context();
    int skill = static_cast<int>(roundSkill);
    // The game gets the highest of the skill passed in and those in the rounds table, so it must
    // be recorded before ClearGameInProgress empties the table: rounds of 1 and 3 with 2 passed in
    // give 3.
    for (const ScoreRecord& round : profile_->scoreboard.RoundsTable)
        skill = std::max(skill, round.Skill);
    const ScoreRecord game { skill, ctx.ports.clock.Today(), playerTotal, opponentTotal };
    profile_->scoreboard.GameList.push_back(game);
    AppendToGameListFile(*profile_, game);
}

void PlayerRecords::ClearGameInProgress() {
    GameContext& ctx = Context();
    profile_->scoreboard.RoundsTable.clear();
    ctx.state.RoundSkill = SkillLevel::Carefree;
}

} // namespace quorvane
