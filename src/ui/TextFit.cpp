// Texts fitted to their width: set smaller, then cut.
#include "ui/TextFit.h"

#include <QFontMetrics>

namespace quorvane {

// The width is measured before any shrinking, so a text that fits keeps its font. Otherwise sizes
// fall by half a point: a 10 point font is tried at 9.5, 9 and so on down to its floor of 7, and
// only then is the text cut. A font sized in pixels reports no point size (-1), so it is returned
// as it came, even when the text is wider than asked.
FittedText FitText(const QFont& font, const QString& text, int width) {
    FittedText fitted { font, text, false, QFontMetrics(font).horizontalAdvance(text) };
    const double start = font.pointSizeF();
    if (fitted.width <= width || start <= 0)
        return fitted;
    const double floor = start * FitFloorShare;
    for (double points = start - 0.5; points >= floor; points -= 0.5) {
        fitted.font.setPointSizeF(points);
        fitted.width = QFontMetrics(fitted.font).horizontalAdvance(text);
        if (fitted.width <= width)
            return fitted;
    }
    fitted.font.setPointSizeF(floor);
    const QFontMetrics metrics(fitted.font);
    // A negative width, as from a panel narrower than its margins, counts as zero.
    fitted.text = metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
    fitted.elided = true;
    fitted.width = metrics.horizontalAdvance(fitted.text);
    return fitted;
}

FittedText FitTextOnTwoLines(const QFont& font, const QString& text, int width, int height) {
    FittedText one = FitText(font, text, width);
    if (!one.elided)
        return one;
    // The break that leaves the wider of the two lines narrowest.
    const QFontMetrics metrics(font);
    // The break is chosen once, at the full size, and kept for the smaller ones. With equally wide
    // letters, "aaaa bb cc" breaks after "aaaa" (4 against 5, wider 5), not after "bb" (7 against
    // 2, wider 7). On a tie the earlier break stays.
    qsizetype best = -1;
    int bestWidth = 0;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i > 0;
         i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int wider = std::max(metrics.horizontalAdvance(text.left(i).trimmed()),
            metrics.horizontalAdvance(text.mid(i + 1).trimmed()));
        if (best < 0 || wider < bestWidth) {
            best = i;
            bestWidth = wider;
        }
    }
    // A single word has no break to offer, so the one-line cut stands.
    if (best < 0)
        return one;
    const QString first = text.left(best).trimmed();
    const QString second = text.mid(best + 1).trimmed();
    const double start = font.pointSizeF();
    const double floor = start * FitFloorShare;
    FittedText two { font, first + QLatin1Char('\n') + second, false, 0, 2 };
    // The small tolerance keeps rounding in the floor from skipping the last step when it lands on
    // the floor, and the max below then holds the size at the floor.
    for (double points = start; points >= floor - 0.001; points -= 0.5) {
        two.font.setPointSizeF(std::max(points, floor));
        const QFontMetrics m(two.font);
        two.width = std::max(m.horizontalAdvance(first), m.horizontalAdvance(second));
        if (two.width <= width && 2 * m.lineSpacing() <= height)
            return two;
    }
    return one;
}

} // namespace quorvane
