// Card faces: pip cards, court cards and the two jokers, drawn in vector at any card size.
#pragma once

#include "SuitShapes.h"

class QPainter;

namespace cardart {

// Paints the card at the painter's origin, `width` (the drawn width) by `height` logical pixels:
// a black outline on white paper, with the face of the given rank (1 Ace .. 13 King).
void DrawFace(QPainter& p, double width, double height, PipSuit suit, int rank);

// The joker of column 0 (black and green) or of column 1 (red and gold).
void DrawJoker(QPainter& p, double width, double height, bool red);

// The white card with its black outline, shared with the backs.
void DrawBlankCard(QPainter& p, double width, double height);

} // namespace cardart
