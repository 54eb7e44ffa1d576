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

// Lets the engine judge the user's hand: the hands and round scores are exchanged while it
// lives. The user's selection survives the exchange.
class SwappedHands {
public:
    explicit SwappedHands(GameState& state);
    ~SwappedHands();
    SwappedHands(const SwappedHands&) = delete;
    SwappedHands& operator=(const SwappedHands&) = delete;

private:
    GameState& state_;
    decltype(Hand::selected) selected_;
    int selectedCount_;
};

} // namespace quorvane
