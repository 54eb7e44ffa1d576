// Where the score windows stand and how their pixel positions follow the display's font scale.
#pragma once

#include <QWidget>

namespace quorvane {

// Centred horizontally over the game window and 10 pixels below its vertical centre (on the
// screen's centre without a game window).
void PlaceBelowCentreOf(QWidget* window, const QWidget* main);

// A position designed for the standard font scale, on this display and in the widget's font.
int Scaled(const QWidget* widget, int designPixels);

// A size designed in pixels of the standard screen, on this display whatever the font.
int ScreenScaled(const QWidget* widget, int designPixels);

// Moves the pointer onto the middle of the widget.
void PointerOnto(const QWidget* widget);

} // namespace quorvane
