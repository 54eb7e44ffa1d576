// The one way a card reaches the table: copied from the card sheet plain, highlighted or tinted,
// whole with rounded corners or as the visible strip of a covered card; and the backgrounds
// behind the cards (tiled pictures or plain colours) with the panels' 3D frames.
#pragma once

#include "core/Preferences.h"
#include "table/CardSheet.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace quorvane {

// An image's size in the table's pixels, whatever its device pixel ratio, and a rectangle of
// the table's pixels in the image's own.
inline QSize LogicalSize(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}
inline QRect LogicalRect(const QImage& image) {
    return QRect(QPoint(), LogicalSize(image));
}
inline QRectF DeviceRect(const QImage& image, const QRect& r) {
    const qreal k = image.devicePixelRatio();
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}
// A new opaque image of a logical size at a device pixel ratio.
QImage NewSurface(QSize size, qreal devicePixelRatio);

// A colour setting (0x00BBGGRR, or a system colour with the top bit set) as a Qt colour.
QColor ToQColor(Colour colour);

enum class CardMode { Plain, Highlight, OpponentTint };

struct CardColours {
    QRgb hilite = qRgb(0, 255, 0); // CardHiliteColor; black means inverted drawing
    QRgb oppMeld = qRgb(255, 255, 128);
};
CardColours CardColoursFrom(const Preferences& prefs);

// Rounded corners need TrueCorners, a full-width card, a target other than the moving card and,
// in the meld area, rounding not suspended.
bool UseRoundedCorners(
    bool trueCorners, int width, int drawnWidth, bool floatingCard, bool suspended);

// Draws the wd x ht rectangle of the sheet at (sx, sy) to (x, y) of the target. A tint fills
// the sheet's scratch cell and combines the card over it by bitwise AND, so white paper takes
// the tint and black stays black.
void DrawCard(QImage& target, int x, int y, int wd, int ht, CardSheet& sheet, int sx, int sy,
    CardMode mode, const CardColours& colours, bool rounded);

// The surface an area's background belongs to.
struct Backdrop {
    const QImage* tile = nullptr; // the effect picture, or nullptr for the plain colour
    QColor colour;
    QPoint origin; // the area's position in its surface, so tiles join across areas
};

// Copies tiles of the picture over the rectangle, phase-aligned to the surface's origin.
void TileRect(QImage& target, const QRect& rect, const QImage& tile, QPoint origin);
void TileRect(QPainter& painter, const QRect& rect, const QImage& tile, QPoint origin);
// Repaints a rectangle of an area with its background.
void FillBackground(QImage& target, const QRect& rect, const Backdrop& backdrop);
// The same straight onto a painter (a surface that keeps no image of its own).
void FillBackground(QPainter& painter, const QRect& rect, const Backdrop& backdrop);
// The colour the background shows at a point of the area (one pixel in the table's units).
QColor BackdropColourAt(const Backdrop& backdrop, QPoint at);
// A one-pixel 3D frame on the area's edge; clear fills the area with the colour first.
void DrawPanelFrame(QImage& target, bool sunken, bool clear, QColor background, bool no3D);

} // namespace quorvane
