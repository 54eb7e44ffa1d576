// The six standard card backs and the default custom back, drawn in vector at any card size.
#pragma once

class QPainter;

namespace cardart {

// Back n (1 "Spheres", 2 "Blue Waves", 3 "Red Crosshatch", 4 "Mountains", 5 "Purple Diamonds",
// 6 "Musical") at the painter's origin, `width` (the drawn width) by `height`.
void DrawStandardBack(QPainter& p, double width, double height, int back);

// The back offered as the default custom picture: a teal rosette on a fine lattice.
void DrawVellocBack(QPainter& p, double width, double height);

} // namespace cardart
