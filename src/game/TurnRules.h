// The rules a play must pass that the user's actions and the computer's planning share, so that
// what the Assistant suggests is exactly what the actions will accept.
#pragma once

#include "core/Cards.h"

namespace quorvane {

struct GameState;
struct Hand;
struct MeldTable;
struct Rules;

// With BornToMeld a side may meld only once it has taken cards from the pile that it had to meld.
bool MayMeld(const GameState& state, SideCode side, const Rules& rules);
bool MayMeld(bool born, const Rules& rules);

// A card just taken from the pile may not go straight back, unless it is the last card in hand.
bool DiscardRefusedAsJustTaken(const Hand& hand, CardCode card, CardCode justTaken);

// A play that empties the hand ends the round, so it may leave no meld of fewer than three
// cards: cardsPlayed go onto meld target (0 for a new meld) from a hand of cardsHeld.
bool GoingOutLeavesUnfinishedMeld(
    const MeldTable& melds, int target, int cardsPlayed, int cardsHeld);

// The card taken from the pile that must be melded this turn is still in the user's hand.
bool MustMeldCardHeld(const GameState& state);

} // namespace quorvane
