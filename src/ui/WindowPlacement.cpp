#include "ui/WindowPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quorvane {

void PlaceBelowCentreOf(QWidget* window, const QWidget* main) {
    QRect over;
    if (main && main->isVisible())
        over = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2 + 10);
}

int Scaled(const QWidget* widget, int designPixels) {
    // The positions were made for 96 dots to the inch; larger fonts spread them out alike.
    const double scale = widget ? widget->logicalDpiX() / 96.0 : 1.0;
    return static_cast<int>(std::lround(designPixels * scale));
}

void PointerOnto(const QWidget* widget) {
    if (widget && widget->isVisible())
        QCursor::setPos(widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2)));
}

} // namespace quorvane
