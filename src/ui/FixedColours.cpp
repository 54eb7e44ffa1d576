/*
 * Picks black or white text from a background's weighted brightness and writes both colours into a
 * copy of the widget's palette, which then replaces the old one.
 */
#include "ui/FixedColours.h"

#include <QPalette>
#include <QWidget>

namespace quorvane {

QColor TextColourOn(const QColor& background) {
    // The relative luminance's rough form: green weighs most, blue least.
    const int luma
        = (background.red() * 299 + background.green() * 587 + background.blue() * 114) / 1000;
    // Grey 192, 192, 192 gives 192, so black; pure blue gives 29, so white.
    return luma >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void SetFixedBackground(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    const QColor text = TextColourOn(background);
    // The Disabled group keeps the colours it had.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace quorvane
