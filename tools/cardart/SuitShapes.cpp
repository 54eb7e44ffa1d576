/*
 * Builds suit symbols and index characters as vector paths and paints them at any size. Suit
 * outlines are made in a unit box around the origin, characters as centre lines in a box 10 units
 * high. DrawPip and DrawGlyph map those paths to their final place and size themselves, then fill
 * the pip or stroke the character. The pip paths are built once and shared by later calls, while a
 * glyph is assembled from its characters each time.
 */
#include "SuitShapes.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace cardart {

bool IsRedSuit(PipSuit suit) {
    return suit == PipSuit::Diamonds || suit == PipSuit::Hearts;
}

QColor SuitInk(PipSuit suit) {
    return IsRedSuit(suit) ? RedInk : BlackInk;
}

namespace {

QPainterPath Heart() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.1, 0.36, -0.5, 0.12, -0.5, -0.18);
    path.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.25, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    path.cubicTo(0.02, -0.42, 0.1, -0.5, 0.25, -0.5);
    path.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.18);
    path.cubicTo(0.5, 0.12, 0.1, 0.36, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath Diamond() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.16, -0.2, 0.4, 0);
    path.quadTo(0.16, 0.2, 0, 0.5);
    path.quadTo(-0.16, 0.2, -0.4, 0);
    path.quadTo(-0.16, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

// The foot stands on the bottom edge at y 0.5. The top has to lie inside the body the stem is
// joined to: the spade's lower notch is at y 0.22, so its stem starts higher, at 0.1.
QPainterPath Stem(double top) {
    QPainterPath stem;
    stem.moveTo(0.035, top);
    stem.quadTo(0.05, 0.4, 0.21, 0.5);
    stem.lineTo(-0.21, 0.5);
    stem.quadTo(-0.05, 0.4, -0.035, top);
    stem.closeSubpath();
    return stem;
}

QPainterPath Spade() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.1, -0.34, 0.5, -0.14, 0.5, 0.11);
    body.cubicTo(0.5, 0.3, 0.37, 0.38, 0.25, 0.38);
    body.cubicTo(0.12, 0.38, 0.04, 0.3, 0, 0.22);
    body.cubicTo(-0.04, 0.3, -0.12, 0.38, -0.25, 0.38);
    body.cubicTo(-0.37, 0.38, -0.5, 0.3, -0.5, 0.11);
    body.cubicTo(-0.5, -0.14, -0.1, -0.34, 0, -0.5);
    body.closeSubpath();
    return body.united(Stem(0.1));
}

QPainterPath Club() {
    // Radius 0.235 plus the centre offset 0.265 makes 0.5, so the leaves just touch the edges of
    // the unit box.
    const double r = 0.235;
    QPainterPath path;
    path.addEllipse(QPointF(0, -0.265), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(-0.265, 0.085), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(0.265, 0.085), r, r);
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.0), 0.15, 0.15);
    // Uniting gives one outline. Left as overlapping subpaths, the shared areas would come out as
    // holes under Qt's default odd-even fill. The middle disc closes the 0.06 gap between the
    // lower leaves.
    return path.united(left).united(right).united(middle).united(Stem(0.05));
}

} // namespace

QPainterPath PipPath(PipSuit suit) {
    switch (suit) {
    case PipSuit::Clubs:
        return Club();
    case PipSuit::Diamonds:
        return Diamond();
    case PipSuit::Hearts:
        return Heart();
    case PipSuit::Spades:
        return Spade();
    }
    return {};
}

void DrawPip(
    QPainter& p, PipSuit suit, double cx, double cy, double size, bool flipped, const QColor* ink) {
    // The order must match PipSuit, because the suit's numeric value is the index below.
    static const QPainterPath paths[4] = { PipPath(PipSuit::Clubs), PipPath(PipSuit::Diamonds),
        PipPath(PipSuit::Hearts), PipPath(PipSuit::Spades) };
    // Qt applies the step added last first, so the unit shape is scaled and turned about its own
    // centre before it moves to (cx, cy).
    QTransform t;
    t.translate(cx, cy);
    if (flipped)
        t.rotate(180);
    t.scale(size, size);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink ? *ink : SuitInk(suit));
    p.drawPath(t.map(paths[static_cast<int>(suit)]));
    p.restore();
}

namespace {

// Glyph centre lines in a box 10 units high; widths are the box widths.
QPainterPath Digit(QChar c) {
    QPainterPath g;
    switch (c.unicode()) {
    case 'A':
        g.moveTo(0, 10);
        g.lineTo(3, 0);
        g.lineTo(6, 10);
        g.moveTo(1.1, 6.6);
        g.lineTo(4.9, 6.6);
        break;
    case '1':
        g.moveTo(0, 2.2);
        g.lineTo(1.8, 0);
        g.lineTo(1.8, 10);
        break;
    case '0':
        g.addEllipse(QRectF(0, 0, 4.4, 10));
        break;
    case '2':
        g.moveTo(0.25, 1.9);
        g.arcTo(QRectF(0.1, 0, 5.8, 5.8), 148, -188);
        g.lineTo(0, 10);
        g.lineTo(6, 10);
        break;
    case '3':
        g.moveTo(0.5, 1.2);
        // This arc ends at the bottom of its box and the next starts at the top of the lower one,
        // both at (3, 4.6), so the bowls join.
        g.arcTo(QRectF(0.7, 0, 4.6, 4.6), 150, -240);
        g.arcTo(QRectF(0.3, 4.6, 5.4, 5.4), 90, -240);
        break;
    case '4':
        g.moveTo(4.5, 10);
        g.lineTo(4.5, 0);
        g.lineTo(0, 7);
        g.lineTo(6.2, 7);
        break;
    case '5':
        g.moveTo(5.6, 0);
        g.lineTo(1.0, 0);
        g.lineTo(0.55, 4.5);
        g.arcTo(QRectF(-0.1, 3.75, 6.1, 6.25), 136, -286);
        break;
    case '6':
        g.moveTo(5.3, 0.6);
        g.cubicTo(3.6, -0.5, 0.0, -0.2, 0.0, 6.9);
        g.addEllipse(QRectF(0, 3.9, 6, 6.1));
        break;
    case '7':
        g.moveTo(0, 0);
        g.lineTo(6, 0);
        g.cubicTo(4.2, 2.8, 2.6, 6.0, 2.3, 10);
        break;
    case '8':
        g.addEllipse(QRectF(0.55, 0, 4.9, 4.7));
        g.addEllipse(QRectF(0, 4.7, 6, 5.3));
        break;
    case '9': {
        QPainterPath six = Digit('6');
        // Maps (x, y) to (6 - x, 10 - y), a half turn within the 6 by 10 box. Any change to the 6
        // changes the 9 too.
        g = QTransform().translate(6, 10).rotate(180).map(six);
        break;
    }
    case 'J':
        g.moveTo(2.2, 0);
        g.lineTo(5, 0);
        g.lineTo(5, 7.4);
        g.arcTo(QRectF(0, 5.0, 5, 5), 0, -175);
        break;
    case 'Q':
        g.addEllipse(QRectF(0, 0, 6, 10));
        g.moveTo(3.6, 7.2);
        g.lineTo(6.3, 10.4);
        break;
    case 'K':
        g.moveTo(0, 0);
        g.lineTo(0, 10);
        g.moveTo(6, 0);
        g.lineTo(0, 6.2);
        g.moveTo(2.1, 4.1);
        g.lineTo(6, 10);
        break;
    case 'O':
        g.addEllipse(QRectF(0, 0, 6, 10));
        break;
    case 'E':
        g.moveTo(5.6, 0);
        g.lineTo(0, 0);
        g.lineTo(0, 10);
        g.lineTo(5.6, 10);
        g.moveTo(0, 5);
        g.lineTo(4.6, 5);
        break;
    case 'R':
        g.moveTo(0, 10);
        g.lineTo(0, 0);
        g.lineTo(3.2, 0);
        g.arcTo(QRectF(0.6, 0, 5.2, 5.2), 90, -180);
        g.lineTo(0, 5.2);
        g.moveTo(3.0, 5.2);
        g.lineTo(6, 10);
        break;
    // A character without a case gives an empty path, yet DigitWidth still reserves 6 units for
    // it.
    default:
        break;
    }
    return g;
}

// These widths have to agree with the shapes in Digit, or spacing and centring drift.
double DigitWidth(QChar c) {
    switch (c.unicode()) {
    case '1':
        return 1.8;
    case '0':
        return 4.4;
    default:
        return 6;
    }
}

} // namespace

QPainterPath GlyphPath(const QString& glyph) {
    QPainterPath path;
    double x = 0;
    for (qsizetype i = 0; i < glyph.size(); ++i) {
        // The gap goes between characters, not before the first: "10" is 1.8 + 1.3 + 4.4 = 7.5
        // wide. GlyphWidth must advance by the same steps.
        if (i > 0)
            x += 1.3;
        path.addPath(QTransform().translate(x, 0).map(Digit(glyph[i])));
        x += DigitWidth(glyph[i]);
    }
    return path;
}

double GlyphWidth(const QString& glyph) {
    double x = 0;
    for (qsizetype i = 0; i < glyph.size(); ++i)
        x += DigitWidth(glyph[i]) + (i > 0 ? 1.3 : 0);
    return x;
}

void DrawGlyph(QPainter& p, const QString& glyph, double cx, double y, double height, double weight,
    const QColor& ink) {
    const double scale = height / 10.0;
    // "10" is narrowed so it fits the index column of the single-character ranks.
    const double squeeze = glyph.size() > 1 ? 0.8 : 1.0;
    QTransform t;
    // With a height of 20 the scale is 2, so "10" becomes 7.5 * 2 * 0.8 = 12 wide, the same as a
    // "K", and starts 6 left of cx.
    t.translate(cx - GlyphWidth(glyph) * scale * squeeze / 2, y);
    t.scale(scale * squeeze, scale);
    p.save();
    QPen pen(ink, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Mapping the path before stroking keeps the line at `weight`; scaling the painter instead
    // would scale and squeeze the stroke as well.
    p.drawPath(t.map(GlyphPath(glyph)));
    p.restore();
}

// The rank is not range-checked: 14 comes back as "14".
QString RankText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

} // namespace cardart
