// The computer opponent the round flow plays against: its turn at the configured skill level and
// the check whether a card of the user's could be melded now.
#pragma once

#include "game/GameState.h"
#include "ports/OpponentPlayer.h"

namespace quorvane {

class ComputerOpponent : public OpponentPlayer {
public:
    void PlayTurn(GameContext& ctx) override;
    bool CanMeldCard(GameContext& ctx, CardCode card) override;
};

} // namespace quorvane
