/*
 * Paints a grid of small command icons on a grey background. DrawIconGrid walks a table that pairs
 * a column and row with a drawing function, and for each entry clips the painter to one square and
 * hands the function an IconBox. The box turns fractions of the square's side into painter
 * coordinates, so the drawings hold no pixel sizes and scale with the cell. Each entry runs
 * between a save and a restore, so the pens and brushes it leaves set do not reach the next icon.
 */
#include "StatusIcons.h"

#include "CardArtGeometry.h"
#include "SuitShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>

namespace cardart {

namespace {

const QColor DialogGrey { 192, 192, 192 };
const QColor Navy { 0, 40, 150 };

// Drawing inside one icon square in units of its side (0..1).
class IconBox {
public:
    IconBox(QPainter& p, double x, double y, double side)
        : p_(p)
        , x_(x)
        , y_(y)
        , side_(side) { }
    QPointF At(double u, double v) const { return { x_ + u * side_, y_ + v * side_ }; }
    double Len(double u) const { return u * side_; }
    // A twelfth of the side, but not under 1: a side of 36 gives 3, a side of 10 gives 1.
    double Pen() const { return std::max(1.0, side_ / 12); }
    QPainter& P() { return p_; }

    void Card(double u, double v, double w, double h, const QColor& paper) {
        p_.setPen(QPen(Qt::black, Pen() * 0.8));
        p_.setBrush(paper);
        p_.drawRect(QRectF(At(u, v), At(u + w, v + h)));
    }

private:
    QPainter& p_;
    double x_, y_, side_;
};

void Undo(IconBox& b) {
    QPainter& p = b.P();
    p.setPen(QPen(Navy, b.Len(0.15), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    // Angle 180 is the left end of the box, at (0.28, 0.51), and the negative sweep runs clockwise
    // over the top. The blunt start of the stroke lies under the arrowhead, which is centred on x
    // 0.285 and begins at y 0.46.
    arc.arcMoveTo(QRectF(b.At(0.28, 0.22), b.At(0.86, 0.8)), 180);
    arc.arcTo(QRectF(b.At(0.28, 0.22), b.At(0.86, 0.8)), 180, -250);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(b.At(0.06, 0.46));
    head.lineTo(b.At(0.51, 0.46));
    head.lineTo(b.At(0.285, 0.8));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawPath(head);
}

void Hint(IconBox& b) {
    QPainter& p = b.P();
    p.setPen(QPen(QColor(90, 70, 0), b.Pen() * 0.8));
    p.setBrush(QColor(255, 226, 40));
    p.drawEllipse(b.At(0.5, 0.4), b.Len(0.3), b.Len(0.3));
    p.setBrush(QColor(110, 110, 120));
    p.drawRect(QRectF(b.At(0.36, 0.68), b.At(0.64, 0.92)));
    p.setPen(QPen(QColor(255, 255, 235), b.Len(0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(b.At(0.38, 0.3), b.At(0.44, 0.22));
}

void Explain(IconBox& b) {
    QPainter& p = b.P();
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawEllipse(b.At(0.5, 0.5), b.Len(0.47), b.Len(0.47));
    QPainterPath q;
    q.moveTo(b.At(0.33, 0.36));
    q.cubicTo(b.At(0.33, 0.14), b.At(0.68, 0.14), b.At(0.68, 0.34));
    q.cubicTo(b.At(0.68, 0.48), b.At(0.5, 0.48), b.At(0.5, 0.62));
    p.setPen(QPen(Qt::white, b.Len(0.14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(b.At(0.5, 0.8), b.Len(0.08), b.Len(0.08));
}

// Card i starts at 0.04 + i * 0.3 and is 0.34 wide, so neighbours overlap by 0.04 and the third
// ends at 0.98. A top above 0.5 would push a card out of the square.
void Row(IconBox& b, const double (&tops)[3]) {
    for (int i = 0; i < 3; ++i)
        b.Card(0.04 + i * 0.3, tops[i], 0.34, 0.5, Qt::white);
    for (int i = 0; i < 3; ++i)
        DrawPip(b.P(), i == 1 ? PipSuit::Hearts : PipSuit::Spades, b.At(0.21 + i * 0.3, 0).x(),
            b.At(0, tops[i] + 0.16).y(), b.Len(0.16));
}

void Align(IconBox& b) {
    Row(b, { 0.25, 0.25, 0.25 });
}
void Stagger(IconBox& b) {
    Row(b, { 0.06, 0.44, 0.18 });
}

void ByValue(IconBox& b) {
    QPainter& p = b.P();
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    for (int i = 0; i < 4; ++i) {
        // The tops run 0.7, 0.5, 0.3, 0.1 over a shared bottom of 0.92, so the bars grow to the
        // right.
        const double top = 0.7 - i * 0.2;
        p.drawRect(QRectF(b.At(0.06 + i * 0.23, top), b.At(0.06 + i * 0.23 + 0.18, 0.92)));
    }
}

void BySuit(IconBox& b) {
    const PipSuit suits[4]
        = { PipSuit::Clubs, PipSuit::Diamonds, PipSuit::Hearts, PipSuit::Spades };
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: hearts, i = 2, lands at (0.27,
        // 0.73).
        const QPointF c = b.At(0.27 + (i % 2) * 0.46, 0.27 + (i / 2) * 0.46);
        DrawPip(b.P(), suits[i], c.x(), c.y(), b.Len(0.44));
    }
}

void Padlock(IconBox& b) {
    QPainter& p = b.P();
    p.setPen(QPen(QColor(60, 60, 60), b.Len(0.08)));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, so this is the upper half of the ellipse. Its
    // ends, at y 0.59, are covered by the body painted next.
    p.drawArc(QRectF(b.At(0.58, 0.42), b.At(0.88, 0.76)), 0, 180 * 16);
    p.setPen(QPen(Qt::black, b.Pen() * 0.7));
    p.setBrush(QColor(232, 176, 30));
    p.drawRect(QRectF(b.At(0.52, 0.6), b.At(0.94, 0.96)));
}

void Melds(IconBox& b, bool slashed) {
    const QColor tint(255, 255, 128);
    b.Card(0.08, 0.1, 0.44, 0.62, tint);
    b.Card(0.3, 0.22, 0.44, 0.62, tint);
    b.Card(0.52, 0.34, 0.44, 0.62, tint);
    if (slashed) {
        QPainter& p = b.P();
        p.setPen(QPen(QColor(220, 0, 0), b.Len(0.12)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(b.At(0.5, 0.5), b.Len(0.4), b.Len(0.4));
        // The ends meet the ring: on the diagonal it lies at 0.5 - 0.4 * 0.707, about 0.22.
        p.drawLine(b.At(0.22, 0.22), b.At(0.78, 0.78));
    }
}

} // namespace

void DrawIconGrid(QPainter& p, int width, int height, int cell) {
    p.save();
    // The fill stops one unit short of the width, so the last column keeps what was there before.
    p.fillRect(QRectF(0, 0, width - 1, height), DialogGrey);
    p.setRenderHint(QPainter::Antialiasing);
    struct Entry {
        int column, row;
        std::function<void(IconBox&)> draw;
    };
    const Entry entries[] = {
        { 0, 0, Undo },
        { 1, 0, Hint },
        { 2, 0, Explain },
        { 0, 1, Align },
        { 1, 1, Stagger },
        { 0, 2, ByValue },
        { 1, 2, BySuit },
        { 0, 3, [](IconBox& b) { Melds(b, true); } },
        { 1, 3, [](IconBox& b) { Melds(b, false); } },
        { 0, 4,
            [](IconBox& b) {
                ByValue(b);
                Padlock(b);
            } },
        { 1, 4,
            [](IconBox& b) {
                BySuit(b);
                Padlock(b);
            } },
    };
    const double side = IconSide(cell);
    for (const Entry& e : entries) {
        const double x = IconLeft(cell, e.column), y = IconTop(cell, e.row);
        p.save();
        p.setClipRect(QRectF(x, y, side, side));
        IconBox box(p, x, y, side);
        e.draw(box);
        p.restore();
    }
    p.restore();
}

} // namespace cardart
