// The computer opponent as the round flow sees it.
#pragma once

#include "core/Cards.h"

namespace quorvane {

struct GameContext;

class OpponentPlayer {
public:
    virtual ~OpponentPlayer() = default;
    // Plays the opponent's whole turn. Entered with TurnPhase 5 and WhoseTurn 5; leaves
    // TurnPhase 6 when the round is over, else 5.
    virtual void PlayTurn(GameContext& ctx) = 0;
    // Whether the user's card could be melded or laid off now.
    virtual bool CanMeldCard(GameContext& ctx, CardCode card) = 0;
};

} // namespace quorvane
