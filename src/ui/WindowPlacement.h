// Where the score windows stand and how their pixel positions follow the display's font scale.
#pragma once

#include <QWidget>
#include <optional>

namespace quorvane {

struct GameContext;
class SettingsStore;

// The Main window's place from one run to the next: where its outer top-left corner stood when
// the game last ended, as long as a window of that outer size fits on a screen there now (a
// screen taken away, or made smaller, leaves the window where its size puts it).
std::optional<QPoint> SavedWindowPlace(SettingsStore& store, QSize outerSize);
// Keeps the window's place, unless it fills the screen or is minimized (the last place stays).
void SaveWindowPlace(SettingsStore& store, const QWidget* window);

// Centred horizontally over the game window and 10 pixels below its vertical centre (on the
// screen's centre without a game window).
void PlaceBelowCentreOf(QWidget* window, const QWidget* main);

// A position designed for the standard font scale, on this display and in the widget's font.
int Scaled(const QWidget* widget, int designPixels);

// A size designed in pixels of the standard screen, on this display whatever the font.
int ScreenScaled(const QWidget* widget, int designPixels);

// Whether a window of the game is open beneath the one about to open (a message it was opened
// from, the Change Players window).
bool ModalWindowBeneath();
// A window of the players closed: with AutoMouse on the pointer goes back where the table wants
// it, unless it was opened over another window of the game.
void RestoreAutoMouse(GameContext& ctx, bool overAnotherWindow);

// Moves the pointer onto the middle of the widget.
void PointerOnto(const QWidget* widget);

} // namespace quorvane
