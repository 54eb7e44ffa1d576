// Texts fitted to their width: set smaller, then cut.
#include "ui/TextFit.h"

#include <QFontMetrics>

namespace quorvane {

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
    fitted.text = metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
    fitted.elided = true;
    fitted.width = metrics.horizontalAdvance(fitted.text);
    return fitted;
}

} // namespace quorvane
