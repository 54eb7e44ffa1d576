// Every card a round has placed, each where it lies: the stock still to be drawn, the discard
// pile bottom first, the two hands slot by slot (empty slots left out) and the melds card by card.
#pragma once

#include "game/GameState.h"

#include <cstddef>

namespace quorvane {

template <typename Visit> void ForEachPlacedCard(const GameState& s, Visit&& visit) {
    for (int p = s.StockNext; p <= s.DeckSize; ++p)
        visit(s.StockPile[static_cast<std::size_t>(p)]);
    for (int p = 1; p <= s.DiscardCount; ++p)
        visit(s.DiscardAt(p));
    for (const Hand* hand : { &s.PlayerHand, &s.OpponentHand }) {
        for (int slot = 1; slot <= hand->SlotCount; ++slot) {
            if ((*hand)[slot] != EmptySlot)
                visit((*hand)[slot]);
        }
    }
    for (int m = 1; m <= s.Melds.MeldCount; ++m) {
        for (int i = 1; i <= s.Melds[m].Count; ++i)
            visit(s.Melds[m][i]);
    }
}

} // namespace quorvane
