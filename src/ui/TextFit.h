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
    int width = 0; // the drawn text's advance in its font
};

// The text in the font, half a point smaller at a time until it fits the width, no smaller than
// the floor share of the font's size; cut at the floor when it still does not fit.
FittedText FitText(const QFont& font, const QString& text, int width);

} // namespace quorvane
