/*
 * Window places are kept between runs through the settings store, as the outer frame's top-left
 * corner, and a stored place is used again only if the whole window fits on one present screen.
 * Other windows are placed relative to the Main window, falling back to the primary screen. The
 * scaling functions turn design pixels into pixels of the widget's display. The rest decides when
 * and where the mouse pointer is moved.
 */
#include "ui/WindowPlacement.h"

#include "game/GameContext.h"
#include "ports/SettingsStore.h"
#include "ports/TableView.h"
#include "prefs/SettingsKeys.h"
#include "prefs/SettingsReading.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
constexpr const char* WindowLeftKey = "WindowLeft";
constexpr const char* WindowTopKey = "WindowTop";
// Stands for a missing setting. Zero or -1 would not do, since screens left of or above the
// primary one have negative coordinates.
constexpr int NoPlace = -99999;
} // namespace

std::optional<QPoint> SavedWindowPlace(SettingsStore& store, QSize outerSize) {
    const int left = ReadNumberSetting(store, ApplicationSection, WindowLeftKey, NoPlace);
    const int top = ReadNumberSetting(store, ApplicationSection, WindowTopKey, NoPlace);
    if (left == NoPlace || top == NoPlace)
        return std::nullopt;
    const QRect place(QPoint(left, top), outerSize);
    // The whole outer rectangle must lie within one screen's free area, so a window that straddled
    // two screens is not put back.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place))
            return place.topLeft();
    return std::nullopt;
}

void SaveWindowPlace(SettingsStore& store, const QWidget* window) {
    if (!window || !window->isVisible()
        || (window->windowState()
            & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // The frame's corner, not the client area's, matches both the outer size checked on reading
    // and what QWidget::move expects.
    const QPoint place = window->frameGeometry().topLeft();
    SettingsChanges together(store);
    store.Write(ApplicationSection, WindowLeftKey, std::to_string(place.x()));
    store.Write(ApplicationSection, WindowTopKey, std::to_string(place.y()));
}

// The window needs its final size before this call, because the offset is half its frame. Over a
// centre of (500, 400), a 300 by 200 window goes to (350, 310).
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
    if (!widget)
        return designPixels;
    // The positions were made for 96 dots to the inch and a font whose digits are five pixels
    // wide; a larger screen font or a wider typeface spreads them out alike, so the columns
    // keep their order and never run into each other.
    constexpr double DesignDigitWidth = 5.0;
    const double byScreen = widget->logicalDpiX() / 96.0;
    const double byFont
        = widget->fontMetrics().horizontalAdvance(QLatin1Char('0')) / DesignDigitWidth;
    // The larger factor wins: at 120 dots to the inch (1.25) with digits 7 pixels wide (1.4), 100
    // design pixels become 140.
    return static_cast<int>(std::lround(designPixels * std::max(byScreen, byFont)));
}

// Without a widget the factor is 1. At 120 dots to the inch, 50 becomes 62.5 and rounds to 63.
int ScreenScaled(const QWidget* widget, int designPixels) {
    const double byScreen = widget ? widget->logicalDpiX() / 96.0 : 1.0;
    return static_cast<int>(std::lround(designPixels * byScreen));
}

// Ask before the new window is shown modally; afterwards it would find that window itself.
bool ModalWindowBeneath() {
    return QApplication::activeModalWidget() != nullptr;
}

void RestoreAutoMouse(GameContext& ctx, bool overAnotherWindow) {
    if (ctx.prefs.AutoMouse && !overAnotherWindow)
        ctx.ports.view.PointerToNextAction();
}

void PointerOnto(const QWidget* widget) {
    if (widget && widget->isVisible())
        QCursor::setPos(widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2)));
}

} // namespace quorvane
