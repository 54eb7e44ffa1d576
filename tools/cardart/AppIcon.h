// The program's icon: two cards fanned on a round of green cloth, the same picture at every size
// (the window's icon, the About window's, and the desktop's menu entry).
#pragma once

#include <QImage>

class QPainter;

namespace cardart {

// Draws the icon into the square (0, 0, size, size) of the painter.
void DrawAppIcon(QPainter& p, double size);
// The icon as a picture of size × size pixels with a transparent background.
QImage RenderAppIcon(int size);

} // namespace cardart
