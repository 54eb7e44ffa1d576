/*
 * Draws the drag-and-drop pointers as transparent square images. RenderPointer first paints a
 * small card with a sign for the given kind, then lays the same arrow over it, so the kinds differ
 * only in what surrounds the arrow.
 */
#include "Pointers.h"

#include "SuitShapes.h"

#include <QPainter>
#include <QPainterPath>

namespace cardart {

QString PointerName(PointerKind kind) {
    switch (kind) {
    case PointerKind::Drag:
        return QStringLiteral("icoDrag");
    case PointerKind::Drop:
        return QStringLiteral("icoDrop");
    case PointerKind::NoDrop:
        return QStringLiteral("icoNoDrop");
    case PointerKind::Shift:
        return QStringLiteral("icoShift");
    }
    // A value that matches no case gives a null string.
    return {};
}

namespace {

void Arrow(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 20);
    arrow.lineTo(5.5, 15.8);
    arrow.lineTo(9, 23.5);
    arrow.lineTo(12, 22.2);
    arrow.lineTo(8.6, 14.6);
    arrow.lineTo(14.6, 14.6);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// The card is drawn around the origin, so `at` is its centre and the angle, in degrees clockwise,
// turns it about that point.
void SmallCard(QPainter& p, QPointF at, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-5.5, -7.5, 11, 15), 1.5, 1.5);
    DrawPip(p, PipSuit::Hearts, 0, 0, 6.5);
    p.restore();
}

} // namespace

QImage RenderPointer(PointerKind kind, int ratio) {
    QImage image(PointerSide * ratio, PointerSide * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case PointerKind::Drag:
        SmallCard(p, QPointF(22, 20), 12);
        p.setPen(QPen(QColor(40, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 27), QPointF(16, 27));
        p.drawLine(QPointF(13.5, 30), QPointF(17.5, 30));
        break;
    // The braces are needed because this case declares a path, and a later case label may not jump
    // past its initialisation.
    case PointerKind::Drop: {
        SmallCard(p, QPointF(23, 23), 0);
        QPainterPath down;
        down.moveTo(19, 8);
        down.lineTo(27, 8);
        down.lineTo(23, 14);
        down.closeSubpath();
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(QColor(0, 160, 40));
        p.drawRect(QRectF(21.5, 1.5, 3, 7));
        // The arrowhead starts at 8 and the shaft ends at 8.5, so drawing the head second hides
        // the shaft's lower edge.
        p.drawPath(down);
        break;
    }
    case PointerKind::NoDrop:
        SmallCard(p, QPointF(23, 22), 0);
        // The ring is drawn twice: white at 4.4, then red at 2.6, which leaves a white rim of 0.9
        // on either side.
        p.setPen(QPen(Qt::white, 4.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(23, 22), 7, 7);
        p.setPen(QPen(QColor(215, 0, 0), 2.6));
        p.drawEllipse(QPointF(23, 22), 7, 7);
        p.drawLine(QPointF(18, 17), QPointF(28, 27));
        break;
    case PointerKind::Shift: {
        SmallCard(p, QPointF(23, 18), 0);
        QPainterPath both;
        both.moveTo(14.5, 28);
        both.lineTo(18, 24.5);
        both.lineTo(18, 27);
        both.lineTo(27.5, 27);
        both.lineTo(27.5, 24.5);
        both.lineTo(31.5, 28);
        both.lineTo(27.5, 31.5);
        both.lineTo(27.5, 29);
        both.lineTo(18, 29);
        both.lineTo(18, 31.5);
        both.closeSubpath();
        p.setPen(QPen(Qt::white, 0.8));
        p.setBrush(QColor(0, 60, 180));
        p.drawPath(both);
        break;
    }
    }
    // Comes last so that the arrow stays whole wherever the card reaches under it.
    Arrow(p);
    p.end();
    return image;
}

} // namespace cardart
