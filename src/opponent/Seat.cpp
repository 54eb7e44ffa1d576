#include "opponent/Seat.h"

namespace quorvane {

Seat SeatOf(const GameState& state, SideCode side) {
    const SideCode other = OtherSide(side);
    Seat seat;
    seat.Side = side;
    seat.Phase = state.Phase;
    seat.Own = state.HandOf(side);
    seat.Own.ClearSelection();
    seat.Other = state.HandOf(other);
    seat.Other.ClearSelection();
    for (int slot = 1; slot <= seat.Other.SlotCount; ++slot) {
        CardCode& card = seat.Other[slot];
        if (card != EmptySlot && OriginOf(card) == FromStock)
            card = 0;
    }
    seat.DiscardPile = state.DiscardPile;
    seat.DiscardCount = state.DiscardCount;
    seat.Melds = state.Melds;
    seat.StockNext = state.StockNext;
    seat.DeckSize = state.DeckSize;
    seat.TurnCount = state.TurnCount;
    seat.Born = state.Born[side];
    seat.OwnScore = state.RoundScore[side];
    seat.OtherScore = state.RoundScore[other];
    seat.OwnTotal = state.GameTotal[side];
    seat.OtherTotal = state.GameTotal[other];
    seat.MustMeldCard = state.MustMeldCard;
    seat.JustTakenCard = state.JustTakenCard;
    return seat;
}

} // namespace quorvane
