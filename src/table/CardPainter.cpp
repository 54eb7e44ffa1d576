/*
 * Copies cards from the sheet onto a target image and fills the areas around them with a tiled
 * picture or a plain colour. DrawCard first paints a tint where one is wanted, then lays the card
 * over it piece by piece, leaving out the corner pixels when the card is rounded. Both
 * FillBackground versions end in TileRect or a plain fill, and BackdropColourAt repeats TileRect's
 * arithmetic for a single point, so the two must change together. Coordinates are in the table's
 * pixels; DeviceRect converts source rectangles to the image's own.
 */
#include "table/CardPainter.h"

#include <QPainter>
#include <algorithm>

namespace quorvane {

QImage NewSurface(QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::black);
    return image;
}

QColor ToQColor(Colour colour) {
    if (colour < 0) {
        // System colours: the window text (8) is black, everything else the button face grey.
        return (colour & 0xFF) == 8 ? QColor(0, 0, 0) : QColor(192, 192, 192);
    }
    // Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

CardColours CardColoursFrom(const Preferences& prefs) {
    return { ToQColor(prefs.CardHiliteColor).rgb(), ToQColor(prefs.OppMeldColor).rgb() };
}

bool UseRoundedCorners(
    bool trueCorners, int width, int drawnWidth, bool floatingCard, bool suspended) {
    // A strip of a covered card is narrower than drawnWidth and so keeps square corners.
    return trueCorners && !floatingCard && width == drawnWidth && !suspended;
}

void DrawCard(QImage& target, int x, int y, int wd, int ht, CardSheet& sheet, int sx, int sy,
    CardMode mode, const CardColours& colours, bool rounded) {
    if (!sheet.Loaded() || wd <= 0 || ht <= 0 || target.isNull())
        return;
    bool tinted = false;
    bool inverted = false;
    // The tint cell is part of the sheet's own image, so it is filled before anything is copied
    // from the sheet. It holds one colour at a time, which is why it is filled again on each
    // tinted call.
    if (mode == CardMode::OpponentTint) {
        sheet.PrepareTintCell(colours.oppMeld);
        tinted = true;
    } else if (mode == CardMode::Highlight) {
        // The alpha byte is masked off, because an opaque black QRgb is 0xFF000000 and not 0.
        if ((colours.hilite & 0xFFFFFF) == 0) {
            inverted = true;
        } else {
            sheet.PrepareTintCell(colours.hilite);
            tinted = true;
        }
    }
    const QImage& src = sheet.Image();
    const QPoint tint = sheet.CellOrigin(TintCell);
    QPainter painter(&target);

    // One piece of the card: dx, dy relative to the card's corner, w x h pixels.
    auto tintPiece = [&](int dx, int dy, int w, int h) {
        if (w <= 0 || h <= 0)
            return;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The remainders turn sheet coordinates into an offset within one cell, so a strip that
        // starts inside a card reads the same part of the tint cell. With cards 72 wide, sx = 268
        // gives 52.
        const QRect piece(
            tint.x() + sx % sheet.CardWidth() + dx, tint.y() + sy % sheet.CardHeight() + dy, w, h);
        painter.drawImage(QPointF(x + dx, y + dy), src, DeviceRect(src, piece));
    };
    auto cardPiece = [&](int dx, int dy, int w, int h) {
        if (w <= 0 || h <= 0)
            return;
        // The AND needs the tint already in the target, so tintPiece runs before cardPiece.
        // NotSource writes the inverted card and ignores what the target held.
        if (tinted)
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        else if (inverted)
            painter.setCompositionMode(QPainter::RasterOp_NotSource);
        else
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(
            QPointF(x + dx, y + dy), src, DeviceRect(src, QRect(sx + dx, sy + dy, w, h)));
    };

    if (!rounded) {
        if (tinted)
            tintPiece(0, 0, wd, ht);
        cardPiece(0, 0, wd, ht);
        return;
    }

    const int dw = sheet.DrawnWidth();
    const int h = sheet.CardHeight();
    // For a card 96 high, a full draw gives 92 rows, 2 to 93. A height of 20 gives 18 rows, 2 to
    // 19, and no bottom corners.
    const int middle = std::min(ht, h - 2) - 2; // rows 2 .. h - 3, cut to the height asked for
    const bool bottom = ht > h - 3;
    if (tinted) {
        // The outermost rows get no tint: there the card is combined with what the target already
        // holds, and black sheet pixels stay black.
        tintPiece(1, 1, dw - 2, 1);
        tintPiece(0, 2, wd, middle);
        if (bottom)
            tintPiece(1, h - 2, dw - 2, 1);
    }
    // Row 0 starts two pixels in and row 1 one pixel in. The three outer pixels of each corner are
    // therefore never written, and the target's own background shows through them.
    cardPiece(2, 0, dw - 4, 1);
    cardPiece(1, 1, dw - 2, 1);
    cardPiece(0, 2, wd, middle);
    // cardPiece leaves its own mode set; under NotSource these black pixels would come out white.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(x + 1, y + 1, 1, 1, Qt::black);
    painter.fillRect(x + dw - 2, y + 1, 1, 1, Qt::black);
    if (bottom) {
        cardPiece(1, h - 2, dw - 2, 1);
        cardPiece(2, h - 1, dw - 4, 1);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(x + 1, y + h - 2, 1, 1, Qt::black);
        painter.fillRect(x + dw - 2, y + h - 2, 1, 1, Qt::black);
    }
}

namespace {
int Wrap(int v, int m) {
    // In C++ the remainder takes the sign of v, so -3 with m = 8 gives -3 first and 5 after the
    // correction.
    return ((v % m) + m) % m;
}
} // namespace

void TileRect(QImage& target, const QRect& rect, const QImage& tile, QPoint origin) {
    if (target.isNull())
        return;
    QPainter painter(&target);
    TileRect(painter, rect, tile, origin);
}

void TileRect(QPainter& painter, const QRect& rect, const QImage& tile, QPoint origin) {
    const int pw = LogicalSize(tile).width();
    const int ph = LogicalSize(tile).height();
    if (pw <= 0 || ph <= 0 || rect.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int y = rect.top();
    // Only the first row and column of tiles can start partway into the picture. With a tile 64
    // wide, left 10 and origin 100, ox is 46: the first piece is 18 wide and the next starts at x
    // = 28 with ox 0.
    int oy = Wrap(rect.top() + origin.y(), ph);
    while (y <= rect.bottom()) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. As oy stays below
        // ph, the height is at least 1 and the loop ends.
        const int hgt = std::min(rect.bottom() + 1 - y, ph - oy);
        int x = rect.left();
        int ox = Wrap(rect.left() + origin.x(), pw);
        while (x <= rect.right()) {
            const int wid = std::min(rect.right() + 1 - x, pw - ox);
            painter.drawImage(QPointF(x, y), tile, DeviceRect(tile, QRect(ox, oy, wid, hgt)));
            x += wid;
            ox = 0;
        }
        y += hgt;
        oy = 0;
    }
}

void FillBackground(QImage& target, const QRect& rect, const Backdrop& backdrop) {
    // Clipping does not shift the pattern, since TileRect takes its phase from absolute
    // coordinates and not from the rectangle's corner.
    const QRect r = rect.intersected(LogicalRect(target));
    if (r.isEmpty())
        return;
    if (backdrop.tile && !backdrop.tile->isNull()) {
        TileRect(target, r, *backdrop.tile, backdrop.origin);
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(r, backdrop.colour);
}

void FillBackground(QPainter& painter, const QRect& rect, const Backdrop& backdrop) {
    if (rect.isEmpty())
        return;
    if (backdrop.tile && !backdrop.tile->isNull()) {
        TileRect(painter, rect, *backdrop.tile, backdrop.origin);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, backdrop.colour);
}

QColor BackdropColourAt(const Backdrop& backdrop, QPoint at) {
    if (!backdrop.tile || backdrop.tile->isNull())
        return backdrop.colour;
    const QImage& tile = *backdrop.tile;
    const QSize size = LogicalSize(tile);
    if (size.isEmpty())
        return backdrop.colour;
    // The tile's pixel at the top left of that point, as TileRect puts it there.
    const qreal k = tile.devicePixelRatio();
    // The point is wrapped in the table's pixels and only then scaled: x = 5 with origin 100 and a
    // tile 64 wide gives 41, which is device pixel 82 at ratio 2.
    const QPoint p(static_cast<int>(Wrap(at.x() + backdrop.origin.x(), size.width()) * k),
        static_cast<int>(Wrap(at.y() + backdrop.origin.y(), size.height()) * k));
    return tile.rect().contains(p) ? tile.pixelColor(p) : backdrop.colour;
}

void DrawPanelFrame(QImage& target, bool sunken, bool clear, QColor background, bool no3D) {
    if (target.isNull())
        return;
    QPainter painter(&target);
    const int r = LogicalSize(target).width() - 1;
    const int b = LogicalSize(target).height() - 1;
    if (clear)
        painter.fillRect(LogicalRect(target), background);
    if (no3D) {
        painter.setPen(Qt::black);
        // The pen draws on column r and row b themselves, so r and b are the size less one; a
        // larger value would put those edges outside the image.
        painter.drawRect(0, 0, r, b);
        return;
    }
    const QColor topLeft = sunken ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor bottomRight = sunken ? QColor(255, 255, 255) : QColor(96, 96, 96);
    painter.setPen(topLeft);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    // Drawn second, this colour wins the two corners both pairs of lines share, bottom left and
    // top right.
    painter.setPen(bottomRight);
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
}

} // namespace quorvane
