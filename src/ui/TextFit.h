// Texts set smaller to fit the width they are given, down to a floor, and cut with an ellipsis
// below it, so a long prompt or name is never clipped mid-letter.
#pragma once

#include <QFont>
#include <QString>

namespace quorvane {

// The smallest a fitted text is set, as a share of the size it was meant to have.
inline constexpr double FitFloorShare = 0.7;

struct FittedText {
    QFont font;
    QString text; // the text as drawn: whole, or cut with an ellipsis
    bool elided = false;
    int width = 0; // the drawn text's advance in its font (its widest line)
    int lines = 1; // the lines it is drawn on, separated by line feeds in text
};

// The text in the font, half a point smaller at a time until it fits the width, no smaller than
// the floor share of the font's size; cut at the floor when it still does not fit.
FittedText FitText(const QFont& font, const QString& text, int width);

// As FitText, but a text that does not fit on one line even at the floor is broken between two
// words onto two lines, at the largest size both fit in the width and, one above the other, in
// the height; cut on one line only when they do not.
FittedText FitTextOnTwoLines(const QFont& font, const QString& text, int width, int height);

} // namespace quorvane
