// Renders the 13 x 5 card sheet of one card size at a device pixel ratio.
#pragma once

#include "CardArtGeometry.h"

#include <QImage>

namespace cardart {

// The whole sheet, opaque RGB32, SheetWidth x SheetHeight logical pixels times `ratio`, with
// that device pixel ratio set. Cells 11 and 12 of the fifth row stay blank paper.
QImage RenderSheet(const CardSize& size, int ratio);

} // namespace cardart
