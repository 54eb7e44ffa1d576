// The pointer's shapes over the Main window.
#include "ui/TablePointer.h"

#include "table/TableInteraction.h"

#include <QPixmap>

namespace quorvane {

// The window and canvas are held by reference, so both must outlive this object.
TablePointer::TablePointer(QWidget& window, const TableCanvas& canvas, QString programFolder)
    : window_(window)
    , canvas_(canvas)
    , programFolder_(std::move(programFolder)) { }

void TablePointer::SetBusyPointer(bool busy) {
    // Forgets the last code, so the next SetPointer call isn't dropped as a repeat of a shape this
    // call has just replaced.
    lastPointer_ = -1;
    if (busy)
        window_.setCursor(Qt::WaitCursor);
    else
        window_.unsetCursor();
}

// Gives nothing when the standard pointers are preferred or no picture loads; SetPointer then
// falls back to a platform shape.
std::optional<QCursor> TablePointer::PointerPicture(const char* name) const {
    if (canvas_.Ctx().prefs.StandardPointers)
        return std::nullopt;
    const bool dense = window_.devicePixelRatioF() > 1.0;
    const QString base = programFolder_ + "/Pointers/" + name;
    QPixmap picture(dense ? base + "@2x.png" : base + ".png");
    // A dense screen without an @2x picture makes do with the plain one.
    if (picture.isNull())
        picture = QPixmap(base + ".png");
    if (picture.isNull())
        return std::nullopt;
    // Wider pictures are shown 32 units wide: 64 pixels get a ratio of 2.0.
    if (picture.width() > 32)
        picture.setDevicePixelRatio(picture.width() / 32.0);
    return QCursor(picture, 1, 1); // the arrow's tip
}

void TablePointer::SetPointer(int code) {
    // While the AutoPlayer plays the pointer stays the hourglass.
    if (canvas_.Ctx().autoPlay.AutoPlayerRunning) {
        // Recorded as the last code, so the first different code after the AutoPlayer stops passes
        // the repeat check below.
        lastPointer_ = static_cast<int>(PointerCode::Busy);
        window_.setCursor(Qt::WaitCursor);
        return;
    }
    if (code == lastPointer_)
        return;
    lastPointer_ = code;
    const char* picture = nullptr;
    Qt::CursorShape standard = Qt::ArrowCursor;
    switch (code) {
    case static_cast<int>(PointerCode::Busy):
        standard = Qt::WaitCursor;
        break;
    case static_cast<int>(PointerCode::NoDrop):
    case 12:
        // Code 12 takes the forbidden shape but skips our picture; 9 and 4 do likewise in their
        // cases.
        picture = code == 12 ? nullptr : "icoNoDrop";
        standard = Qt::ForbiddenCursor;
        break;
    case static_cast<int>(PointerCode::Drop):
        picture = "icoDrop";
        break;
    case static_cast<int>(PointerCode::Drag):
        picture = "icoDrag";
        break;
    case static_cast<int>(PointerCode::Shift):
    case 9:
        picture = code == 9 ? nullptr : "icoShift";
        standard = Qt::SizeHorCursor;
        break;
    case static_cast<int>(PointerCode::SetAside):
    case 4:
        // The platform has no small-square pointer; the copy-drop pointer stands in for it.
        picture = code == 4 ? nullptr : "icoDrop";
        standard = Qt::DragCopyCursor;
        break;
    default:
        window_.unsetCursor();
        return;
    }
    // Drop and Drag set no standard shape of their own, so without a picture they end as the
    // arrow.
    if (picture) {
        if (auto cursor = PointerPicture(picture)) {
            window_.setCursor(*cursor);
            return;
        }
    }
    window_.setCursor(standard);
}

} // namespace quorvane
