// One finished game or round of a player, as the scoreboard file keeps it.
#pragma once

#include <cstdint>

namespace quorvane {

struct ScoreRecord {
    int Skill = -1; // SkillLevel credited; -1 unknown
    std::int32_t Day = 0; // days since 1 January 1994; 0 unknown
    int PlayerPoints = 0;
    int OpponentPoints = 0;

    // Ties count for the opponent.
    bool WonByPlayer() const { return OpponentPoints < PlayerPoints; }
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

} // namespace quorvane
