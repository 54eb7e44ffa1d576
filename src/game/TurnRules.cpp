#include "game/TurnRules.h"

#include "game/GameState.h"

namespace quorvane {

bool MayMeld(const GameState& state, SideCode side, const Rules& rules) {
    return !rules.BornToMeld || state.Born[side];
}

bool DiscardRefusedAsJustTaken(const Hand& hand, CardCode card, CardCode justTaken) {
    return hand.CardCount > 1 && justTaken != 0 && SameCard(card, justTaken);
}

bool MustMeldCardHeld(const GameState& state) {
    return state.MustMeldCard != 0 && state.PlayerHand.FindCard(state.MustMeldCard) > 0;
}

} // namespace quorvane
