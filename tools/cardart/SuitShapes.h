// Vector shapes shared by all the artwork: suit pips, index glyphs and the common colours.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace cardart {

enum class PipSuit { Clubs, Diamonds, Hearts, Spades };

// Ink colours. Card paper is pure white so a bitwise AND with a tint colour takes the tint, and
// black ink is pure black so it stays black under any tint.
inline const QColor Paper { 255, 255, 255 };
inline const QColor BlackInk { 0, 0, 0 };
inline const QColor RedInk { 210, 0, 16 };

bool IsRedSuit(PipSuit suit);
QColor SuitInk(PipSuit suit);

// A suit symbol filling the unit box centred on the origin (-0.5..0.5 on both axes).
QPainterPath PipPath(PipSuit suit);

// Draws a pip of the given size centred on (cx, cy), upside down when flipped.
void DrawPip(QPainter& p, PipSuit suit, double cx, double cy, double size, bool flipped = false,
    const QColor* ink = nullptr);

// Centre line of an index glyph ("A", "2".."10", "J", "Q", "K" and the letters of "JOKER"),
// 10 units high starting at the origin; stroke it with round caps. GlyphWidth gives its width.
QPainterPath GlyphPath(const QString& glyph);
double GlyphWidth(const QString& glyph);

// Strokes a glyph whose centre line is `height` pixels high, horizontally centred on cx with its
// top at y. The stroke is `weight` pixels wide.
void DrawGlyph(QPainter& p, const QString& glyph, double cx, double y, double height, double weight,
    const QColor& ink);

// The rank's index text: "A", "2".."10", "J", "Q", "K".
QString RankText(int rank);

} // namespace cardart
