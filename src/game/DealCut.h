// The cut for the deal: the user cuts the shuffled deck, the opponent cuts below, and the higher
// card deals while the other side starts the game.
#pragma once

#include "core/Cards.h"

#include <string>

namespace quorvane {

struct GameContext;

struct CutOutcome {
    bool tie = false;
    CardCode playerCard = 0;
    CardCode opponentCard = 0;
    std::string playerText; // under the user's card
    std::string opponentText; // under the opponent's card
    std::string spoken;
    SideCode starter = SideCode::Player; // meaningful when not a tie
};

// Where the opponent cuts when the user cuts at position v (1..DeckSize - 1): never at v.
int OpponentCutPosition(int deckSize, int v);

// Cuts at position v. A tie shuffles the deck again, so the next cut draws other cards.
CutOutcome CutForDeal(GameContext& ctx, int v);

} // namespace quorvane
