/*
 * Draws card faces as vectors at any size, each measure being derived from the width and height
 * passed in. The entry points paint the blank card first, then the corner marks, then the middle:
 * pips laid out on a unit grid, a court figure drawn twice, or the jester. FaceMetrics is worked
 * out once per card and handed to the helpers, so index, pips and frame keep clear of each other.
 * Figure maps drawings made in unit coordinates onto a box of the card. Painting runs from back to
 * front throughout, so the order of the calls decides what covers what.
 */
#include "CardFaces.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace cardart {

namespace {

// Proportions of a face. The index is relatively larger on small cards, where it carries the
// card on its own when the hand is packed tightly.
struct FaceMetrics {
    // All values are in the painter's units. The constructor works them out in sequence, later
    // ones building on earlier ones, so its assignments can't be reordered freely.
    double w, h;
    double glyphHeight, weight, indexCx, indexTop, indexPip, indexPipCy, indexRight;
    double pip, colLeft, colRight, rowTop, rowBottom;
    double line; // outline width of figure drawings

    FaceMetrics(double width, double height)
        : w(width)
        , h(height) {
        // The fixed 5 makes the index relatively larger on small cards: a width of 57 gives 12.1,
        // about 21% of the card, while 111 gives 18.9, about 17%.
        glyphHeight = 5.0 + 0.125 * w;
        weight = 0.17 * glyphHeight;
        indexCx = 2.2 + weight / 2 + 0.3 * glyphHeight;
        indexTop = 2.6 + weight / 2;
        indexPip = 0.62 * glyphHeight;
        indexPipCy = indexTop + glyphHeight + weight / 2 + 1.4 + indexPip / 2;
        indexRight = indexCx + 0.3 * glyphHeight + weight / 2;
        pip = 0.2 * w;
        // The pip columns sit at 30% of the width unless that would bring a pip within 2 units of
        // the index. At width 71 the index ends at 12.9, so 12.9 + 2 + 7.1 = 22.0 wins over 21.3;
        // at 111 the 33.3 wins.
        colLeft = std::max(0.3 * w, indexRight + 2.0 + pip / 2);
        colRight = w - colLeft;
        rowTop = 0.155 * h;
        rowBottom = h - rowTop;
        // Below a width of 60 the floor of 0.75 holds, so outlines don't fade away on the smallest
        // cards.
        line = std::max(0.75, w / 80.0);
    }
};

// A place on the pip grid, independent of the card's size; DrawFace stretches it between the outer
// columns and rows.
struct PipSpot {
    double x; // 0 left column, 0.5 centre, 1 right column
    double y; // 0 top row .. 1 bottom row
};

std::vector<PipSpot> PipSpots(int rank) {
    const double third = 1.0 / 3, sixth = 1.0 / 6;
    std::vector<PipSpot> spots;
    // Adds one pip in each outer column at the same height.
    auto pair = [&](double y) {
        spots.push_back({ 0, y });
        spots.push_back({ 1, y });
    };
    switch (rank) {
    case 2:
        spots = { { 0.5, 0 }, { 0.5, 1 } };
        break;
    case 3:
        spots = { { 0.5, 0 }, { 0.5, 0.5 }, { 0.5, 1 } };
        break;
    case 4:
        pair(0);
        pair(1);
        break;
    case 5:
        pair(0);
        pair(1);
        spots.push_back({ 0.5, 0.5 });
        break;
    case 6:
        pair(0);
        pair(0.5);
        pair(1);
        break;
    // The single extra pip lies between the upper two rows only, so the seven, unlike the other
    // pip cards, looks different when turned round.
    case 7:
        pair(0);
        pair(0.5);
        pair(1);
        spots.push_back({ 0.5, 0.25 });
        break;
    case 8:
        pair(0);
        pair(0.5);
        pair(1);
        spots.push_back({ 0.5, 0.25 });
        spots.push_back({ 0.5, 0.75 });
        break;
    case 9:
        pair(0);
        pair(third);
        pair(2 * third);
        pair(1);
        spots.push_back({ 0.5, 0.5 });
        break;
    // Four rows of two, with the centre pips halfway between the first two rows and the last two:
    // 1/6 lies between 0 and 1/3.
    case 10:
        pair(0);
        pair(third);
        pair(2 * third);
        pair(1);
        spots.push_back({ 0.5, sixth });
        spots.push_back({ 0.5, 1 - sixth });
        break;
    // Other ranks give no spots; the Ace and the court cards are drawn without this grid.
    default:
        break;
    }
    return spots;
}

// The "10" of an index: its two digits drawn apart with a finer stroke, so they never run into
// each other, and kept inside the strip a card shows in a tightly packed hand (a quarter of its
// width) and clear of the first pip, narrowing the digits rather than the gap where room is short.
void DrawTen(QPainter& p, const FaceMetrics& m, const QColor& ink) {
    // Digit outlines are scaled from a height of 10 units; the 1.8 and 4.4 below are digit widths
    // in the same units.
    const double scale = m.glyphHeight / 10.0;
    const double pen = 0.8 * m.weight;
    const double left = 1.5 + pen / 2;
    // Clear of the next card in the hand, and of the first pip of the middle.
    const double right = std::min(m.w / 4 - 2.0, m.colLeft - m.pip / 2 - 1.5) - pen / 2;
    // Measured between the outlines, not the painted edges. Each stroke reaches half a pen width
    // into the gap, so a whole pen width is added to leave at least one unit of paper.
    const double gap = pen + std::max(1.0, 0.08 * m.glyphHeight);
    double one = 1.8 * scale, zero = 4.4 * scale;
    double squeeze = 1.0;
    // At width 71 the digits need 8.6 plus a gap of 3.0, but only 10.0 is free, so both are
    // narrowed to about 0.81 of their width. Taking the gap off before dividing keeps it at full
    // size.
    if (one + gap + zero > right - left)
        squeeze = (right - left - gap) / (one + zero);
    one *= squeeze;
    zero *= squeeze;
    const double total = one + gap + zero;
    // Centred over the small pip where possible, then pushed inside the limits. Squeezed digits
    // fill the whole span and so start at its left end.
    const double x0 = std::clamp(m.indexCx - total / 2, left, right - total);
    p.save();
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const std::pair<QString, double> digits[]
        = { { QStringLiteral("1"), x0 }, { QStringLiteral("0"), x0 + one + gap } };
    for (const auto& [digit, x] : digits) {
        QTransform t;
        t.translate(x, m.indexTop);
        // Only the width is squeezed; the height stays that of the other ranks. The path is mapped
        // before it is stroked, so the pen keeps an even thickness.
        t.scale(scale * squeeze, scale);
        p.drawPath(t.map(GlyphPath(digit)));
    }
    p.restore();
}

// Both corner indices: the rank over a small pip, and the same turned round at the bottom.
void DrawIndices(QPainter& p, const FaceMetrics& m, const QString& text, PipSuit suit) {
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            // Moving to the far corner and turning by 180 degrees sends (x, y) to (w - x, h - y),
            // so both corners can use the same coordinates.
            p.translate(m.w, m.h);
            p.rotate(180);
        }
        if (text == QStringLiteral("10"))
            DrawTen(p, m, SuitInk(suit));
        else
            DrawGlyph(p, text, m.indexCx, m.indexTop, m.glyphHeight, m.weight, SuitInk(suit));
        DrawPip(p, suit, m.indexCx, m.indexPipCy, m.indexPip);
        p.restore();
    }
}

// Figure colours: robes follow the suit's colour, the trim is gold on every court card.
const QColor Gold { 240, 188, 40 };
const QColor Skin { 252, 218, 182 };
const QColor Outline { 0, 0, 0 };
const QColor FramePaper { 255, 247, 222 };

QColor RobeColour(PipSuit suit) {
    return IsRedSuit(suit) ? QColor(196, 18, 30) : QColor(28, 52, 138);
}

// Draws in a box whose corners are (0, 0) and (1, 1), at whatever size that box has on the card.
// Shapes are mapped here while the painter itself stays unscaled, so line widths remain in card
// units and don't stretch with the box. It keeps a reference to the painter, which must outlive
// it.
class Figure {
public:
    Figure(QPainter& p, QRectF box, double line)
        : p_(p)
        , line_(line) {
        // The later call applies first to a point: it is scaled to the box, then moved to the
        // box's corner.
        t_.translate(box.left(), box.top());
        t_.scale(box.width(), box.height());
    }

    // Sets both brush and pen on each call, so no shape depends on what was drawn before it.
    void Fill(const QPainterPath& path, const QColor& colour, bool outline = true) {
        p_.setBrush(colour);
        p_.setPen(outline ? QPen(Outline, line_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                          : QPen(Qt::NoPen));
        p_.drawPath(t_.map(path));
    }
    void Ellipse(
        double cx, double cy, double rx, double ry, const QColor& colour, bool outline = true) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        Fill(path, colour, outline);
    }
    // The ends are in box coordinates but the width is in card units, which is why callers pass
    // multiples of LineWidth().
    void Line(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(t_.map(QPointF(x1, y1)), t_.map(QPointF(x2, y2)));
    }
    QPointF Map(double x, double y) const { return t_.map(QPointF(x, y)); }
    double Scale() const { return t_.m11(); }
    double LineWidth() const { return line_; }

private:
    QPainter& p_;
    QTransform t_;
    double line_;
};

// Joins the points in the order given and closes the shape, so the first point needn't be
// repeated.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The head shared by all court figures. It is opaque, so hair has to be painted before it and
// beard or headgear after it.
void DrawFace(Figure& f) {
    f.Ellipse(0.5, 0.46, 0.16, 0.19, Skin);
    f.Ellipse(0.442, 0.44, 0.024, 0.026, Outline, false);
    f.Ellipse(0.558, 0.44, 0.024, 0.026, Outline, false);
    f.Line(0.465, 0.555, 0.535, 0.555, QColor(170, 40, 40), f.LineWidth());
}

void DrawRobe(Figure& f, PipSuit suit, const QColor& collar) {
    QPainterPath robe;
    // The hem runs to 1.02, just past the box. The caller's clip cuts it there, so no outline
    // shows along the middle of the card.
    robe.moveTo(0.08, 1.02);
    robe.lineTo(0.12, 0.82);
    robe.quadTo(0.16, 0.7, 0.34, 0.66);
    robe.lineTo(0.66, 0.66);
    robe.quadTo(0.84, 0.7, 0.88, 0.82);
    robe.lineTo(0.92, 1.02);
    robe.closeSubpath();
    f.Fill(robe, RobeColour(suit));
    f.Fill(Polygon({ { 0.44, 0.68 }, { 0.56, 0.68 }, { 0.59, 1.02 }, { 0.41, 1.02 } }), Gold);
    // Comes last to cover the upper edges of both the robe and its gold strip.
    f.Ellipse(0.5, 0.67, 0.2, 0.05, collar);
}

// Half of a court card: the figure stands on the centre line of the card.
void DrawCourtHalf(Figure& f, PipSuit suit, int rank) {
    // Also used for the King's jewel and the Jack's cap, so that they match the robe.
    const QColor robe = RobeColour(suit);
    if (rank == 13) {
        // The King: a pointed crown, a full beard and a sword.
        f.Fill(Polygon({ { 0.845, 0.08 }, { 0.885, 0.08 }, { 0.885, 0.62 }, { 0.845, 0.62 } }),
            QColor(215, 220, 228));
        f.Fill(Polygon({ { 0.78, 0.62 }, { 0.95, 0.62 }, { 0.95, 0.67 }, { 0.78, 0.67 } }), Gold);
        DrawRobe(f, suit, Paper);
        for (double x : { 0.36, 0.5, 0.64 })
            f.Ellipse(x, 0.67, 0.014, 0.016, Outline, false);
        DrawFace(f);
        QPainterPath beard;
        beard.moveTo(0.34, 0.47);
        // The upper edge dips only to about 0.55 in the middle, so the eyes at 0.44 stay free.
        beard.cubicTo(0.34, 0.66, 0.44, 0.75, 0.5, 0.76);
        beard.cubicTo(0.56, 0.75, 0.66, 0.66, 0.66, 0.47);
        beard.cubicTo(0.6, 0.58, 0.4, 0.58, 0.34, 0.47);
        beard.closeSubpath();
        f.Fill(beard, QColor(236, 232, 224));
        // The crown's base at 0.32 hides the top of the head, which reaches up to 0.27.
        f.Fill(Polygon({ { 0.33, 0.32 }, { 0.29, 0.09 }, { 0.41, 0.19 }, { 0.5, 0.02 },
                   { 0.59, 0.19 }, { 0.71, 0.09 }, { 0.67, 0.32 } }),
            Gold);
        f.Ellipse(0.5, 0.26, 0.04, 0.04, robe);
    } else if (rank == 12) {
        // The Queen: long hair, a round tiara with pearls and a rose.
        QPainterPath hair;
        // Wider than the head and painted before robe and face, so it shows only around them.
        hair.addRoundedRect(QRectF(0.27, 0.25, 0.46, 0.47), 0.16, 0.16);
        f.Fill(hair, QColor(196, 120, 36));
        DrawRobe(f, suit, Gold);
        DrawFace(f);
        QPainterPath tiara;
        tiara.moveTo(0.34, 0.32);
        tiara.cubicTo(0.36, 0.14, 0.64, 0.14, 0.66, 0.32);
        tiara.closeSubpath();
        f.Fill(tiara, Gold);
        for (auto [x, y] : { std::pair { 0.36, 0.23 }, { 0.5, 0.15 }, { 0.64, 0.23 } })
            f.Ellipse(x, y, 0.04, 0.04, Paper);
        f.Line(0.15, 0.6, 0.19, 0.9, QColor(30, 120, 50), 1.4 * f.LineWidth());
        // Painted over the upper end of the stem, which starts inside the bloom.
        f.Ellipse(0.15, 0.55, 0.075, 0.075, QColor(214, 24, 44));
    } else {
        // The Jack: short hair, a flat cap with a feather, and a staff.
        f.Fill(Polygon({ { 0.11, 0.14 }, { 0.15, 0.14 }, { 0.15, 1.02 }, { 0.11, 1.02 } }),
            QColor(132, 84, 40));
        f.Fill(Polygon({ { 0.13, 0.01 }, { 0.19, 0.15 }, { 0.07, 0.15 } }), QColor(215, 220, 228));
        DrawRobe(f, suit, Paper);
        f.Ellipse(0.5, 0.4, 0.18, 0.16, QColor(110, 66, 28));
        DrawFace(f);
        QPainterPath feather;
        // The feather goes down before the cap, whose rim then hides its lower end.
        feather.moveTo(0.56, 0.27);
        feather.cubicTo(0.62, 0.16, 0.66, 0.1, 0.74, 0.03);
        feather.cubicTo(0.74, 0.14, 0.7, 0.22, 0.62, 0.31);
        feather.closeSubpath();
        f.Fill(feather, QColor(40, 150, 80));
        QPainterPath cap;
        cap.addEllipse(QPointF(0.5, 0.28), 0.22, 0.085);
        f.Fill(cap, robe);
    }
}

QRectF FrameRect(const FaceMetrics& m) {
    // The same margin on both sides, just clear of the index, keeps the frame centred, so it falls
    // on itself when the card is turned round.
    const double x0 = m.indexRight + 1.2;
    // A whole number plus a half centres the horizontal lines on a pixel row: at height 96, 5.28
    // rounds to 5 and gives 5.5.
    const double y0 = std::round(0.055 * m.h) + 0.5;
    return QRectF(x0, y0, m.w - 2 * x0, m.h - 2 * y0);
}

void DrawFrame(QPainter& p, const FaceMetrics& m, const QRectF& frame, const QColor& ink) {
    p.setPen(QPen(ink, m.line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void DrawCourt(QPainter& p, const FaceMetrics& m, PipSuit suit, int rank) {
    const QRectF frame = FrameRect(m);
    p.fillRect(frame, FramePaper);
    const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    // The suit sits on the side the figure leaves free.
    const double pipX = rank == 13 ? 0.16 : 0.85;
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) {
            p.translate(m.w, m.h);
            p.rotate(180);
        }
        // Set after the turn, so the same rectangle covers the lower half on the second pass.
        // Without it each figure would run over into the other's half.
        p.setClipRect(half);
        Figure figure(p, half, m.line);
        DrawCourtHalf(figure, suit, rank);
        // Only the position goes through the figure's box. The pip is drawn straight on the card,
        // so it isn't distorted when the half is taller or shorter than it is wide.
        const QPointF at = figure.Map(pipX, 0.16);
        DrawPip(p, suit, at.x(), at.y(), 0.24 * half.width());
        p.restore();
    }
    // Drawn after both halves, so the line covers the seam where their clipped robes meet.
    p.setPen(QPen(SuitInk(suit), m.line));
    p.drawLine(QPointF(frame.left(), m.h / 2), QPointF(frame.right(), m.h / 2));
    DrawFrame(p, m, frame, SuitInk(suit));
}

} // namespace

void DrawBlankCard(QPainter& p, double width, double height) {
    // The outline is what remains of a black rectangle after a smaller paper one is laid on it,
    // which makes it exactly one unit wide on every side.
    p.fillRect(QRectF(0, 0, width, height), BlackInk);
    p.fillRect(QRectF(1, 1, width - 2, height - 2), Paper);
}

void DrawFace(QPainter& p, double width, double height, PipSuit suit, int rank) {
    const FaceMetrics m(width, height);
    // Restoring at the end also gives the caller back its own antialiasing setting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawBlankCard(p, width, height);
    DrawIndices(p, m, RankText(rank), suit);
    if (rank == 1) {
        DrawPip(p, suit, width / 2, height / 2, 0.5 * width);
    } else if (rank <= 10) {
        for (const PipSpot& spot : PipSpots(rank)) {
            // For the nine at 71 by 96, rows run from 14.9 to 81.1, so the second row, at 1/3,
            // lies at 37.0.
            const double x = m.colLeft + spot.x * (m.colRight - m.colLeft);
            const double y = m.rowTop + spot.y * (m.rowBottom - m.rowTop);
            // The last argument is set only for pips strictly below the middle, so a pip at
            // exactly 0.5 is drawn like those above it.
            DrawPip(p, suit, x, y, m.pip, spot.y > 0.5);
        }
    } else {
        DrawCourt(p, m, suit, rank);
    }
    p.restore();
}

void DrawJoker(QPainter& p, double width, double height, bool red) {
    const FaceMetrics m(width, height);
    const QColor main = red ? RedInk : QColor(24, 24, 24);
    const QColor second = red ? Gold : QColor(40, 150, 80);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawBlankCard(p, width, height);

    // The word stacked down both corners.
    const double letter = 0.5 * m.glyphHeight;
    // The letter's height plus one stroke width, because strokes stick out by half a width above
    // and below, plus 1.2 of clear paper. At width 71 that is about 9.9.
    const double step = letter + m.weight * 0.75 + 1.2;
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(width, height);
            p.rotate(180);
        }
        const QString word = QStringLiteral("JOKER");
        for (int i = 0; i < word.size(); ++i)
            DrawGlyph(
                p, word.mid(i, 1), m.indexCx, m.indexTop + i * step, letter, m.weight * 0.75, main);
        p.restore();
    }

    const QRectF frame = FrameRect(m);
    p.fillRect(frame, FramePaper);
    // The jester is 1.5 frame widths tall, centred in the frame.
    const double fw = frame.width();
    // Height is limited to leave a little room inside the frame. At 71 by 96 the frame is 42.8 by
    // 85, so the jester gets 64.2.
    const double fh = std::min(frame.height() - 2, 1.5 * fw);
    // The box is only the top two thirds of the jester: its coordinates go from 0 to 1.5
    // downwards, so 1.5 lands on the full height.
    const QRectF box(frame.left(), frame.center().y() - fh / 2, fw, fh / 1.5);
    p.save();
    p.setClipRect(frame);
    Figure f(p, box, m.line);
    // Tunic of diamonds.
    QPainterPath tunic = Polygon({ { 0.2, 0.82 }, { 0.8, 0.82 }, { 0.97, 1.5 }, { 0.03, 1.5 } });
    f.Fill(tunic, second);
    for (int row = 0; row < 3; ++row)
        for (int col = -1; col < 4; ++col) {
            // Diamonds are 0.27 wide and spaced by the same, so neighbours touch at their points;
            // odd rows shift by half of that to fill the gaps.
            const double cx = 0.1 + col * 0.27 + (row % 2) * 0.135;
            const double cy = 0.95 + row * 0.2;
            QPainterPath d = Polygon(
                { { cx, cy - 0.1 }, { cx + 0.135, cy }, { cx, cy + 0.1 }, { cx - 0.135, cy } });
            // The columns run past both sides of the tunic, so each diamond is cut to its shape;
            // one that lies wholly outside leaves nothing to paint.
            f.Fill(d.intersected(tunic), main, false);
        }
    // Ruff collar.
    for (int i = 0; i < 7; ++i) {
        // Points are 0.12 wide but only 0.1 apart, so they overlap slightly and leave no gaps.
        // Seven of them, alternating, put paper at both ends.
        const double x = 0.2 + i * 0.1;
        f.Fill(Polygon({ { x - 0.06, 0.76 }, { x + 0.06, 0.76 }, { x, 0.92 } }),
            i % 2 ? second : Paper);
    }
    // Head and its three-pointed cap with bells.
    f.Ellipse(0.5, 0.58, 0.18, 0.2, Skin);
    f.Ellipse(0.44, 0.55, 0.025, 0.03, Outline, false);
    f.Ellipse(0.56, 0.55, 0.025, 0.03, Outline, false);
    QPainterPath smile;
    smile.moveTo(0.41, 0.64);
    smile.quadTo(0.5, 0.74, 0.59, 0.64);
    // The smile is an open curve that must be stroked and not filled, so it goes round
    // Figure::Fill and sets its own pen and an empty brush.
    p.setPen(QPen(QColor(170, 30, 30), 1.3 * m.line, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The same mapping that Figure builds from this box; the two must agree or the mouth would
    // slip off the face.
    QTransform boxT;
    boxT.translate(box.left(), box.top());
    boxT.scale(box.width(), box.height());
    p.drawPath(boxT.map(smile));
    QPainterPath left;
    left.moveTo(0.3, 0.46);
    left.cubicTo(0.2, 0.3, 0.12, 0.22, 0.04, 0.24);
    left.cubicTo(0.16, 0.14, 0.34, 0.2, 0.46, 0.42);
    left.closeSubpath();
    // Mirrors about the middle of the box by turning x into 1 - x: the tip at 0.04 lands on 0.96.
    QPainterPath right = QTransform().translate(1, 0).scale(-1, 1).map(left);
    QPainterPath middle;
    middle.moveTo(0.34, 0.44);
    middle.cubicTo(0.36, 0.26, 0.44, 0.12, 0.5, 0.04);
    middle.cubicTo(0.56, 0.12, 0.64, 0.26, 0.66, 0.44);
    middle.closeSubpath();
    f.Fill(left, main);
    f.Fill(right, main);
    // Painted over the inner edges of the side points; the gold band that follows hides where all
    // three begin.
    f.Fill(middle, second);
    f.Fill(Polygon({ { 0.3, 0.47 }, { 0.7, 0.47 }, { 0.68, 0.4 }, { 0.32, 0.4 } }), Gold);
    for (auto [x, y] : { std::pair { 0.04, 0.24 }, { 0.5, 0.04 }, { 0.96, 0.24 } })
        f.Ellipse(x, y, 0.055, 0.055, Gold);
    // Lifts the clip before the frame is drawn, since it would cut away the outer half of the
    // frame's line.
    p.restore();
    DrawFrame(p, m, frame, main);
    p.restore();
}

} // namespace cardart
