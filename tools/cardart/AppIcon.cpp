#include "AppIcon.h"

#include "SuitShapes.h"

#include <QPainter>
#include <QPainterPath>

namespace cardart {

namespace {
const QColor Cloth { 22, 122, 58 };
const QColor ClothEdge { 10, 70, 32 };
const QColor CardEdge { 60, 60, 60 };

// One card of the fan: its outline, paper and the big pip in its middle, turned about the
// bottom centre of the icon.
void DrawFannedCard(QPainter& p, double size, double degrees, PipSuit suit) {
    const double w = 0.42 * size, h = 0.58 * size;
    p.save();
    p.translate(0.5 * size, 0.86 * size);
    p.rotate(degrees);
    const QRectF card(-w / 2, -h - 0.04 * size, w, h);
    QPainterPath outline;
    outline.addRoundedRect(card, 0.06 * size, 0.06 * size);
    p.setPen(QPen(CardEdge, std::max(1.0, size / 64.0)));
    p.setBrush(Paper);
    p.drawPath(outline);
    DrawPip(p, suit, card.center().x(), card.center().y(), 0.27 * size);
    // The corner pip reads only when there is room for it.
    if (size >= 32)
        DrawPip(p, suit, card.left() + 0.07 * size, card.top() + 0.08 * size, 0.07 * size);
    p.restore();
}
} // namespace

void DrawAppIcon(QPainter& p, double size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double margin = size / 32.0;
    const QRectF round(margin, margin, size - 2 * margin, size - 2 * margin);
    p.setPen(QPen(ClothEdge, std::max(1.0, size / 48.0)));
    p.setBrush(Cloth);
    p.drawRoundedRect(round, 0.22 * size, 0.22 * size);
    DrawFannedCard(p, size, -16, PipSuit::Spades);
    DrawFannedCard(p, size, 14, PipSuit::Hearts);
}

QImage RenderAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawAppIcon(p, size);
    p.end();
    return image;
}

} // namespace cardart
