// The table as one side sees it from its seat: the value every plan of the computer's is worked
// out on, for either side, so that no search ever changes the game itself.
#pragma once

#include "game/GameState.h"

#include <array>

namespace quorvane {

// What the side may know: its own hand whole; the other side's hand with only the cards that side
// was seen to take from the pile, every other card blank (0) but counted; the pile, the melds,
// the stock's place (not its cards) and the counters of the round, each read from this side.
// A plain value of fixed size: a search changes its copy freely and puts it back by assignment.
struct Seat {
    SideCode Side = SideCode::Opponent;
    TurnPhase Phase = TurnPhase::Nothing;
    Hand Own;
    Hand Other;
    std::array<CardCode, MaxDeck + 1> DiscardPile {}; // 1-based, position 1 at the bottom
    int DiscardCount = 0;
    MeldTable Melds;
    int StockNext = 1;
    int DeckSize = 52;
    int TurnCount = 1;
    bool Born = false; // the side has taken from the pile what it had to meld
    int OwnScore = 0; // the round's scores
    int OtherScore = 0;
    int OwnTotal = 0; // the game's totals
    int OtherTotal = 0;
    // The side's constraints of the turn: the card taken from the pile that must be melded, and
    // the card just taken, which may not go straight back.
    CardCode MustMeldCard = 0;
    CardCode JustTakenCard = 0;

    CardCode DiscardAt(int pos) const { return DiscardPile[static_cast<std::size_t>(pos)]; }
    int StockLeft() const { return DeckSize - StockNext + 1; }
    bool StockEmpty() const { return StockNext > DeckSize; }
};

// The seat of the given side at the table as it stands.
Seat SeatOf(const GameState& state, SideCode side);

} // namespace quorvane
