/*
 * Paints all the cards of one size into a single image by calling the face, joker, back and icon
 * drawing in turn. Each card is drawn at the origin of its own shifted and clipped cell, so the
 * drawing code needs no knowledge of the sheet.
 */
#include "CardSheet.h"

#include "CardBacks.h"
#include "CardFaces.h"
#include "StatusIcons.h"

#include <QPainter>

namespace cardart {

namespace {

// Sheet rows of the suits, Hearts before Spades.
constexpr PipSuit RowSuits[4]
    = { PipSuit::Clubs, PipSuit::Diamonds, PipSuit::Hearts, PipSuit::Spades };

} // namespace

QImage RenderSheet(const CardSize& size, int ratio) {
    QImage sheet(SheetWidth(size) * ratio, SheetHeight(size) * ratio, QImage::Format_RGB32);
    // Must be set before the painter is created: from then on coordinates are logical, and at
    // ratio 2 each unit covers two pixels.
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Paper);
    QPainter p(&sheet);
    // Cards are one unit narrower than their cell, leaving a strip of paper at its right edge.
    const double drawnWidth = size.width - 1;
    auto inCell = [&](int column, int row, auto draw) {
        p.save();
        p.translate(column * size.width, row * size.height);
        p.setClipRect(QRectF(0, 0, drawnWidth, size.height));
        draw();
        p.restore();
    };
    for (int row = 0; row < 4; ++row)
        for (int rank = 1; rank <= 13; ++rank)
            inCell(
                rank - 1, row, [&] { DrawFace(p, drawnWidth, size.height, RowSuits[row], rank); });
    inCell(BlackJokerColumn, ExtrasRow, [&] { DrawJoker(p, drawnWidth, size.height, false); });
    inCell(RedJokerColumn, ExtrasRow, [&] { DrawJoker(p, drawnWidth, size.height, true); });
    for (int back = 1; back <= StandardBackCount; ++back)
        inCell(back + 1, ExtrasRow, [&] { DrawStandardBack(p, drawnWidth, size.height, back); });
    p.save();
    p.translate(IconGridColumn * size.width, ExtrasRow * size.height);
    DrawIconGrid(p, size.width, size.height, size.iconCell);
    p.restore();
    p.end();
    return sheet;
}

} // namespace cardart
