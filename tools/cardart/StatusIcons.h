// The status-bar command icons, laid out as the grid the window copies them from.
#pragma once

class QPainter;

namespace cardart {

// Paints the icon grid into a cell of width x height at the painter's origin for an icon cell
// size `cell` (see IconLeft / IconTop). The grid background is the dialog grey.
void DrawIconGrid(QPainter& p, int width, int height, int cell);

} // namespace cardart
