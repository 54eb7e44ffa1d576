// Where the keyboard's focus ring stands: around the visible part of the focused card, or around
// the focused place, in the window's client coordinates.
#pragma once

#include "table/TableDisplay.h"
#include "table/TableFocus.h"
#include "table/TableLayout.h"

namespace quorvane {

// The places of the table as they stand in the window, and the card's size as drawn.
struct FocusFrame {
    AreaRect stock;
    AreaRect discards;
    AreaRect hand;
    AreaRect melds;
    AreaRect table;
    int drawnWidth = 71;
    int cardHeight = 96;
    bool staggerHand = false;
};

// The rectangle the ring is drawn around (it is drawn just outside it).
AreaRect FocusRingRect(const GameState& state, const TableDisplay& display, const FocusFrame& frame,
    const TableFocus& focus);

} // namespace quorvane
