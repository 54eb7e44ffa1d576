// The current player's records of finished rounds and games: the rounds of the game in progress
// in the rounds table, the finished games in the game list, each dated with today's day number.
#pragma once

#include "ports/GameRecords.h"

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class PlayerRecords : public GameRecords {
public:
    // The context is handed over once it exists: it holds this object among its ports.
    void Bind(GameContext& ctx, PlayerProfile& profile) {
        ctx_ = &ctx;
        profile_ = &profile;
    }

    void RecordRound(SkillLevel roundSkill, int playerPoints, int opponentPoints) override;
    void RecordGame(SkillLevel roundSkill, int playerTotal, int opponentTotal) override;
    void ClearGameInProgress() override;

private:
    GameContext& Context();
    GameContext* ctx_ = nullptr;
    PlayerProfile* profile_ = nullptr;
};

} // namespace quorvane
