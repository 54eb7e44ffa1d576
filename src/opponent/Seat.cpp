/*
 * Builds a copy of the table as one side may see it, only reading the game state. The copy first
 * takes both hands whole, then loses their card selections and the other side's unseen cards.
 */
#include "opponent/Seat.h"

namespace quorvane {

Seat SeatOf(const GameState& state, SideCode side) {
    const SideCode other = OtherSide(side);
    // Every field written once, in place.
    Seat seat { .Side = side,
        .Phase = state.Phase,
        .Own = state.HandOf(side),
        .Other = state.HandOf(other),
        .DiscardPile = state.DiscardPile,
        .DiscardCount = state.DiscardCount,
        .Melds = state.Melds,
        .StockNext = state.StockNext,
        .DeckSize = state.DeckSize,
        .TurnCount = state.TurnCount,
        .Born = state.Born[side],
        .OwnScore = state.RoundScore[side],
        .OtherScore = state.RoundScore[other],
        .OwnTotal = state.GameTotal[side],
        .OtherTotal = state.GameTotal[other],
        .MustMeldCard = state.MustMeldCard,
        .JustTakenCard = state.JustTakenCard };
    seat.Own.ClearSelection();
    seat.Other.ClearSelection();
    for (int slot = 1; slot <= seat.Other.SlotCount; ++slot) {
        // A card from the stock becomes 0, not EmptySlot, so it still counts as a held card; the
        // others stay known.
        CardCode& card = seat.Other[slot];
        if (card != EmptySlot && OriginOf(card) == FromStock)
            card = 0;
    }
    return seat;
}

} // namespace quorvane
