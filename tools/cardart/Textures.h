// The seamless table pictures: a mahogany wood tile for the window and a green cloth for the mat.
#pragma once

#include <QImage>

namespace cardart {

// Logical tile sizes; the pictures are rendered at ratio times these in device pixels. The wood
// is twice as wide as high, along its grain, so its repeat is less noticeable on a wide window.
inline constexpr int WoodWidth = 512, WoodHeight = 256;
inline constexpr int ClothSide = 256;

QImage RenderMahogany(int ratio);
QImage RenderGreenCloth(int ratio);

} // namespace cardart
