// Backgrounds the game fixes (the message window's grey, the score boxes' colour the player
// chooses) come with their text colour in one palette: under a dark desktop palette the light text
// it gives would not read on them.
#pragma once

#include <QColor>

class QWidget;

namespace quorvane {

// Black on a light background, white on a dark one.
QColor TextColourOn(const QColor& background);
// Sets the widget's background and, with it, the colours its text is drawn in (its own and that
// of the labels and views it holds); the widget fills its background itself.
void SetFixedBackground(QWidget& widget, const QColor& background);

} // namespace quorvane
