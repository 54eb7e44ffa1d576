// The four drag-and-drop mouse pointers: icoDrag, icoDrop, icoNoDrop and icoShift.
#pragma once

#include <QImage>
#include <QString>

namespace cardart {

enum class PointerKind { Drag, Drop, NoDrop, Shift };

// Logical size of every pointer; the hot spot is the arrow's tip at (1, 1).
inline constexpr int PointerSide = 32;

QString PointerName(PointerKind kind);
QImage RenderPointer(PointerKind kind, int ratio);

} // namespace cardart
