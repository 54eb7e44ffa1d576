/*
 * Draws the backs of playing cards with QPainter, at whatever size the caller asks for. Both
 * public functions pass a border colour and a pattern function to one shared frame routine, which
 * works out the inner panel, lets the pattern paint it and then covers the edges with margin,
 * outline and border. The patterns take their measures from the panel rectangle, with minimum
 * widths for some lines, so a design scales with the card. They may paint past the panel and leave
 * pen and brush changed, because the frame routine hides the overshoot and restores the painter.
 */
#include "CardBacks.h"

#include "CardFaces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardart {

namespace {

// The pattern area inside the white margin of a back.
QRectF PatternRect(double w, double h) {
    // The added 1 makes room for the one-pixel outline. A card of 72 by 96 gives round(3.24) + 1 =
    // 4, so the panel is 64 by 88.
    const double margin = std::max(2.0, std::round(0.045 * w)) + 1;
    return QRectF(margin, margin, w - 2 * margin, h - 2 * margin);
}

double Radius(const QRectF& r) {
    return std::max(1.5, 0.06 * r.width());
}

// Paints a back: the pattern, then the white margin around its rounded panel, the black
// outline and a border line. Painting the margin over the pattern, rather than clipping the
// pattern, keeps the drawing exportable to SVG, which has no clipping from the painter.
template <typename Pattern>
void Back(QPainter& p, double w, double h, const QColor& border, Pattern pattern) {
    // Patterns set pen and brush freely, and the matching restore gives the caller its painter
    // back as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = PatternRect(w, h);
    pattern(r);
    QPainterPath margin;
    // A QPainterPath fills by the odd-even rule unless told otherwise, so the rounded panel inside
    // the large rectangle becomes a hole. The rectangle reaches one card size past each edge to
    // cover what the pattern painted there.
    margin.addRect(QRectF(-w, -h, 3 * w, 3 * h));
    margin.addRoundedRect(r, Radius(r), Radius(r));
    p.fillPath(margin, Paper);
    QPainterPath outline;
    outline.addRect(QRectF(0, 0, w, h));
    // The second rectangle lies one pixel inside the first, and the odd-even rule leaves just the
    // ring between them.
    outline.addRect(QRectF(1, 1, w - 2, h - 2));
    p.fillPath(outline, BlackInk);
    p.setPen(QPen(border, std::max(1.0, w / 60)));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path. Moving the path in by half the pen width puts the outer edge
    // of the border on the edge of the panel.
    const double inset = std::max(1.0, w / 60) / 2;
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), Radius(r), Radius(r));
    p.restore();
}

// Lays the spheres in staggered rows. With the row step at √3/2 of the pitch, neighbours in the
// same row and in adjoining rows are equally far apart.
void Spheres(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(10, 22, 66));
    const double pitch = r.width() / 4;
    const double radius = pitch * 0.42;
    const double rowStep = pitch * std::sqrt(3.0) / 2;
    // Rows are counted from the centre outwards, with one to spare. A panel of 64 by 88 has a row
    // step of about 13.9, so 44 / 13.9 rounds up to 4 and rows run from -5 to 5.
    const int rows = static_cast<int>(std::ceil(r.height() / 2 / rowStep)) + 1;
    for (int row = -rows; row <= rows; ++row) {
        const double y = r.center().y() + row * rowStep;
        // In C++ -1 % 2 is -1, so without abs the odd rows above the centre would shift left
        // instead of right.
        const double shift = (std::abs(row) % 2) * pitch / 2;
        for (int col = -3; col <= 3; ++col) {
            const double x = r.center().x() + col * pitch + shift;
            // The focal point sits up and to the left of the sphere's centre, which places the
            // highlight there. The dark disc drawn first, a little down and to the right, shows as
            // a shadow.
            QRadialGradient g(QPointF(x - radius * 0.35, y - radius * 0.4), radius * 1.3,
                QPointF(x - radius * 0.45, y - radius * 0.5));
            g.setColorAt(0, QColor(235, 250, 255));
            g.setColorAt(0.25, QColor(90, 200, 230));
            g.setColorAt(0.75, QColor(16, 110, 170));
            g.setColorAt(1, QColor(6, 40, 90));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(4, 10, 36));
            p.drawEllipse(QPointF(x + radius * 0.12, y + radius * 0.14), radius, radius);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

// Paints the bands from top to bottom. Each is filled from its crest down past the panel's foot,
// and the next one covers its lower part, so the order of the loop matters.
void BlueWaves(QPainter& p, const QRectF& r) {
    const QColor bands[4]
        = { { 16, 60, 150 }, { 34, 102, 196 }, { 80, 150, 226 }, { 24, 82, 176 } };
    const double period = r.height() / 11;
    const double amplitude = period * 0.45;
    const double wavelength = r.width() / 2;
    auto crest = [&](int k) {
        QPainterPath path;
        const double y0 = r.top() + k * period;
        // Each crest starts 0.9 radians further along than the one above, so the waves do not line
        // up.
        const double phase = k * 0.9;
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            const double x = r.left() - 2 + (r.width() + 4) * i / steps;
            const double y = y0
                + amplitude * std::sin(2 * std::numbers::pi * (x - r.left()) / wavelength + phase);
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        return path;
    };
    p.fillRect(r, QColor(10, 36, 104));
    for (int k = -1; k <= 12; ++k) {
        QPainterPath band = crest(k);
        band.lineTo(r.right() + 2, r.bottom() + 2);
        band.lineTo(r.left() - 2, r.bottom() + 2);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        // The added 4 keeps the index from going negative: k = -1 takes bands[3] and k = 0 takes
        // bands[0].
        p.setBrush(bands[(k + 4) % 4]);
        p.drawPath(band);
        p.setPen(QPen(QColor(225, 240, 255), std::max(0.8, r.width() / 70)));
        p.setBrush(Qt::NoBrush);
        // The crest is built again as an open line, since stroking the closed band would also draw
        // its sides and bottom.
        p.drawPath(crest(k));
    }
}

void RedCrosshatch(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(255, 246, 244));
    const double spacing = std::max(6.0, r.width() / 8);
    const double width = std::max(1.0, spacing * 0.18);
    p.setPen(QPen(QColor(196, 16, 32), width));
    const double span = r.width() + r.height();
    const QPointF c = r.center();
    // Each d gives two 45-degree lines that cross at the height of the centre, d to its side. A
    // corner needs a d of only half the span, so the whole panel is covered.
    for (double d = -span; d <= span; d += spacing) {
        p.drawLine(
            QPointF(c.x() + d - span, c.y() - span), QPointF(c.x() + d + span, c.y() + span));
        p.drawLine(
            QPointF(c.x() + d + span, c.y() - span), QPointF(c.x() + d - span, c.y() + span));
    }
    p.setPen(QPen(QColor(196, 16, 32), std::max(1.0, r.width() / 40)));
    p.setBrush(Qt::NoBrush);
    const double in = std::max(2.5, r.width() / 12);
    p.drawRect(r.adjusted(in, in, -in, -in));
}

void Mountains(QPainter& p, const QRectF& r) {
    // Maps fractions of the panel to points, with (0, 0) at the top left. Values slightly outside
    // 0 to 1 run under the margin.
    auto at = [&](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QLinearGradient sky(at(0, 0), at(0, 0.62));
    sky.setColorAt(0, QColor(40, 96, 186));
    sky.setColorAt(0.65, QColor(120, 170, 225));
    sky.setColorAt(1, QColor(250, 204, 150));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(at(0.72, 0.3), r.width() * 0.11, r.width() * 0.11);
    // Closes a ridge line into a filled shape that reaches below the panel. Ranges are painted
    // from far to near, each hiding the foot of the one behind.
    auto range = [&](std::initializer_list<QPointF> peaks, const QColor& colour) {
        QPainterPath path;
        path.moveTo(at(-0.05, 1.05));
        for (const QPointF& pk : peaks)
            path.lineTo(at(pk.x(), pk.y()));
        path.lineTo(at(1.05, 1.05));
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    // Here x and y repeat a peak of the range just drawn, w is half the cap's width and d its
    // depth, with a jagged lower edge. A cap must come after its own range and before the next, so
    // that nearer hills can cover it.
    auto snow = [&](double x, double y, double w, double d) {
        QPainterPath cap;
        cap.moveTo(at(x, y));
        cap.lineTo(at(x + w, y + d));
        cap.lineTo(at(x + w * 0.45, y + d * 0.8));
        cap.lineTo(at(x, y + d * 1.1));
        cap.lineTo(at(x - w * 0.4, y + d * 0.75));
        cap.lineTo(at(x - w, y + d));
        cap.closeSubpath();
        p.setBrush(QColor(250, 252, 255));
        p.drawPath(cap);
    };
    range({ { -0.05, 0.58 }, { 0.18, 0.36 }, { 0.36, 0.5 }, { 0.58, 0.26 }, { 0.8, 0.46 },
              { 0.95, 0.38 }, { 1.05, 0.44 } },
        QColor(104, 112, 168));
    snow(0.18, 0.36, 0.08, 0.09);
    snow(0.58, 0.26, 0.1, 0.11);
    snow(0.95, 0.38, 0.06, 0.06);
    range({ { -0.05, 0.7 }, { 0.14, 0.56 }, { 0.32, 0.66 }, { 0.46, 0.52 }, { 0.7, 0.7 },
              { 0.86, 0.6 }, { 1.05, 0.68 } },
        QColor(46, 84, 110));
    snow(0.46, 0.52, 0.06, 0.06);
    range({ { -0.05, 0.8 }, { 0.3, 0.74 }, { 0.62, 0.82 }, { 1.05, 0.76 } }, QColor(30, 90, 52));
    QLinearGradient lake(at(0, 0.86), at(0, 1));
    lake.setColorAt(0, QColor(70, 130, 196));
    lake.setColorAt(1, QColor(24, 60, 120));
    // The lake comes after the ranges because their shapes run down past the panel's foot and
    // would cover it.
    p.fillRect(QRectF(at(0, 0.87), at(1, 1.01)), lake);
    p.setPen(QPen(QColor(190, 220, 250), std::max(0.8, r.width() / 70)));
    p.drawLine(at(0.6, 0.91), at(0.84, 0.91));
    p.drawLine(at(0.64, 0.95), at(0.8, 0.95));
}

void PurpleDiamonds(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(64, 16, 92));
    const double dw = r.width() / 4;
    const double dh = dw * 1.45;
    const QPointF c = r.center();
    // Rows lie half a diamond apart. For a panel of 64 by 88, dh is 23.2, so 88 / 23.2 / 2 rounds
    // up to 2 and rows run from -3 to 3.
    const int cols = 4, rows = static_cast<int>(std::ceil(r.height() / dh / 2)) + 1;
    for (int row = -rows; row <= rows; ++row)
        for (int col = -cols; col <= cols; ++col) {
            const double x = c.x() + col * dw / 2;
            const double y = c.y() + row * dh / 2;
            // Keeping only even sums staggers the rows so that the diamonds meet edge to edge.
            // Comparing with 0 also works for negative sums, whose remainder is -1.
            if ((row + col) % 2 != 0)
                continue;
            // Row and column are both even or both odd here, so whole rows alternate: row 0 is
            // light, row 1 dark.
            const bool light = (col + 400) % 2 == 0;
            QPainterPath d;
            d.moveTo(x, y - dh / 2);
            d.lineTo(x + dw / 2, y);
            d.lineTo(x, y + dh / 2);
            d.lineTo(x - dw / 2, y);
            d.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(light ? QColor(150, 66, 196) : QColor(100, 34, 140));
            p.drawPath(d);
        }
    // Argyle threads along the diagonals.
    p.setPen(QPen(QColor(226, 196, 110), std::max(0.7, r.width() / 90)));
    const double span = 2 * (r.width() + r.height());
    for (int k = -12; k <= 12; ++k) {
        // The threads start from the diamond centres of the middle row and run parallel to the
        // diamonds' edges, so they cross at centres.
        const QPointF o(c.x() + k * dw, c.y());
        const QPointF dir(dw / 2, dh / 2);
        const double s = span / dw;
        p.drawLine(o - dir * s, o + dir * s);
        p.drawLine(o - QPointF(dir.x(), -dir.y()) * s, o + QPointF(dir.x(), -dir.y()) * s);
    }
}

void Musical(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(108, 18, 40));
    const QColor gold(236, 198, 96);
    const double gap = r.height() / 34;
    const double line = std::max(0.6, gap * 0.22);
    // Draws a tilted note head and returns the point at its right side where a stem begins. Steps
    // count half gaps up from the bottom line: step 4 is the middle line, step 3 the space below
    // it.
    auto note = [&](double x, double staffTop, int step, bool hollow) {
        const double y = staffTop + 4 * gap - step * gap / 2;
        p.save();
        p.translate(x, y);
        p.rotate(-22);
        p.setPen(hollow ? QPen(gold, line * 1.6) : QPen(Qt::NoPen));
        p.setBrush(hollow ? QBrush(Qt::NoBrush) : QBrush(gold));
        p.drawEllipse(QPointF(0, 0), gap * 0.68, gap * 0.48);
        p.restore();
        return QPointF(x + gap * 0.6, y);
    };
    auto stem = [&](QPointF base, double length) {
        p.setPen(QPen(gold, line * 1.4));
        p.drawLine(base, base - QPointF(0, length));
    };
    // A bass clef at the start of a staff: its head on the second line, its two dots beside.
    auto clef = [&](double x, double top) {
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawEllipse(QPointF(x + 0.45 * gap, top + gap), 0.5 * gap, 0.5 * gap);
        p.drawEllipse(QPointF(x + 3.0 * gap, top + 0.5 * gap), 0.24 * gap, 0.24 * gap);
        p.drawEllipse(QPointF(x + 3.0 * gap, top + 1.5 * gap), 0.24 * gap, 0.24 * gap);
        QPainterPath curl;
        curl.moveTo(x + 0.1 * gap, top + 0.9 * gap);
        curl.cubicTo(x + 0.2 * gap, top - 0.35 * gap, x + 2.4 * gap, top - 0.35 * gap,
            x + 2.4 * gap, top + 1.3 * gap);
        curl.cubicTo(x + 2.4 * gap, top + 2.7 * gap, x + 1.2 * gap, top + 3.5 * gap, x - 0.2 * gap,
            top + 4.0 * gap);
        p.setPen(QPen(gold, gap * 0.42, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curl);
    };
    const double clefX = r.left() + r.width() * 0.06;
    // The clef's dots end 3.24 gaps from its left, so the notes' area begins just clear of them.
    const double left = clefX + 3.6 * gap;
    const double right = r.right() - r.width() * 0.06;
    const double usable = right - left;
    const double staffStep = r.height() / 3;
    for (int s = 0; s < 3; ++s) {
        // Centres a staff, four gaps high, in its third of the panel.
        const double top = r.top() + staffStep * s + staffStep / 2 - 2 * gap;
        p.setPen(QPen(gold, line));
        for (int l = 0; l < 5; ++l)
            p.drawLine(QPointF(r.left(), top + l * gap), QPointF(r.right(), top + l * gap));
        clef(clefX, top);
        const int pattern = s % 3;
        if (pattern == 0) {
            // A beamed pair and two quarters.
            QPointF a = note(left + usable * 0.12, top, 3, false);
            QPointF b = note(left + usable * 0.34, top, 5, false);
            stem(a, gap * 3.4);
            stem(b, gap * 3.4 + gap);
            p.setPen(QPen(gold, gap * 0.5, Qt::SolidLine, Qt::FlatCap));
            // Stem tips and beam ends use the same heights, 3.4 and 4.4 gaps above the heads. The
            // 0.7 is half the stem's pen width, so the flat-ended beam runs between the facing
            // edges of the stems. The pen is set again because stem() changed it.
            p.drawLine(a - QPointF(-line * 0.7, gap * 3.4), b - QPointF(line * 0.7, gap * 4.4));
            stem(note(left + usable * 0.6, top, 4, false), gap * 3.4);
            stem(note(left + usable * 0.84, top, 6, true), gap * 3.4);
        } else if (pattern == 1) {
            // A half note, then a run of three beamed eighths.
            stem(note(left + usable * 0.1, top, 2, true), gap * 3.4);
            QPointF a = note(left + usable * 0.38, top, 4, false);
            QPointF b = note(left + usable * 0.6, top, 5, false);
            QPointF c = note(left + usable * 0.82, top, 6, false);
            // Each head is half a gap higher than the last and each stem half a gap longer, so the
            // tips rise by one whole gap at a time. The middle tip therefore lies on the straight
            // beam from first to last.
            stem(a, gap * 3.4);
            stem(b, gap * 3.9);
            stem(c, gap * 4.4);
            p.setPen(QPen(gold, gap * 0.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a - QPointF(-line * 0.7, gap * 3.4), c - QPointF(line * 0.7, gap * 4.4));
        } else {
            stem(note(left + usable * 0.14, top, 6, false), gap * 3.4);
            stem(note(left + usable * 0.4, top, 4, true), gap * 3.4);
            QPointF a = note(left + usable * 0.66, top, 3, false);
            QPointF b = note(left + usable * 0.88, top, 3, false);
            stem(a, gap * 3.4);
            stem(b, gap * 3.4);
            p.setPen(QPen(gold, gap * 0.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a - QPointF(-line * 0.7, gap * 3.4), b - QPointF(line * 0.7, gap * 3.4));
        }
    }
}

} // namespace

// Numbers 1 to 6 follow the order of StandardBackNames. With another number nothing is drawn and
// the painter is left as it was.
void DrawStandardBack(QPainter& p, double width, double height, int back) {
    switch (back) {
    case 1:
        Back(p, width, height, QColor(90, 200, 230), [&](const QRectF& r) { Spheres(p, r); });
        break;
    case 2:
        Back(p, width, height, QColor(10, 36, 104), [&](const QRectF& r) { BlueWaves(p, r); });
        break;
    case 3:
        Back(p, width, height, QColor(196, 16, 32), [&](const QRectF& r) { RedCrosshatch(p, r); });
        break;
    case 4:
        Back(p, width, height, QColor(30, 60, 90), [&](const QRectF& r) { Mountains(p, r); });
        break;
    case 5:
        Back(p, width, height, QColor(226, 196, 110),
            [&](const QRectF& r) { PurpleDiamonds(p, r); });
        break;
    case 6:
        Back(p, width, height, QColor(236, 198, 96), [&](const QRectF& r) { Musical(p, r); });
        break;
    default:
        break;
    }
}

void DrawVellocBack(QPainter& p, double width, double height) {
    Back(p, width, height, QColor(226, 200, 120), [&](const QRectF& r) {
        p.fillRect(r, QColor(8, 76, 86));
        // Nine dots fit across the panel, the first half a pitch from the left edge.
        const double pitch = r.width() / 9;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 118, 124));
        for (double y = r.top() + pitch / 2; y < r.bottom(); y += pitch)
            for (double x = r.left() + pitch / 2; x < r.right(); x += pitch)
                p.drawEllipse(QPointF(x, y), pitch * 0.18, pitch * 0.18);
        // Draws three rings of petals, the largest first so that the smaller ones lie on top.
        // Their radii are 1, 0.7 and 0.4 of the given one, and each ring is turned 15 degrees
        // further.
        auto rosette = [&](QPointF c, double radius) {
            const QColor rings[3] = { { 110, 206, 196 }, { 238, 214, 140 }, { 250, 246, 228 } };
            const int petals[3] = { 12, 8, 6 };
            for (int ring = 0; ring < 3; ++ring) {
                const double rr = radius * (1.0 - ring * 0.3);
                for (int i = 0; i < petals[ring]; ++i) {
                    p.save();
                    p.translate(c);
                    p.rotate(360.0 * i / petals[ring] + ring * 15);
                    p.setBrush(rings[ring]);
                    p.setPen(QPen(QColor(8, 60, 70), std::max(0.5, radius / 30)));
                    // The petal's centre is 0.55 of the ring radius out and its half-length 0.45,
                    // so it reaches from 0.1 of the radius to exactly the full radius.
                    p.drawEllipse(QPointF(0, -rr * 0.55), rr * 0.2, rr * 0.45);
                    p.restore();
                }
            }
            // Each petal's restore brings back the empty pen set before the dots, so this disc has
            // no outline.
            p.setBrush(QColor(196, 60, 40));
            p.drawEllipse(c, radius * 0.12, radius * 0.12);
        };
        rosette(r.center(), r.width() * 0.42);
        // The corner rosettes are centred on the panel's corners. About a quarter of each shows,
        // and the margin painted afterwards hides the rest.
        rosette(r.topLeft(), r.width() * 0.3);
        rosette(r.topRight(), r.width() * 0.3);
        rosette(r.bottomLeft(), r.width() * 0.3);
        rosette(r.bottomRight(), r.width() * 0.3);
    });
}

} // namespace cardart
