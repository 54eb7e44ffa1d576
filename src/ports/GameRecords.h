// Where finished rounds and games are recorded.
#pragma once

#include "core/Preferences.h"

namespace quorvane {

class GameRecords {
public:
    virtual ~GameRecords() = default;
    // A finished round, credited to the round's skill level.
    virtual void RecordRound(SkillLevel roundSkill, int playerPoints, int opponentPoints) = 0;
    // A finished game; it is credited to the highest skill of roundSkill and its recorded rounds.
    virtual void RecordGame(SkillLevel roundSkill, int playerTotal, int opponentTotal) = 0;
    // Forgets the rounds of the game that has ended.
    virtual void ClearGameInProgress() = 0;
};

} // namespace quorvane
