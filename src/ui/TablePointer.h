// The pointer over the Main window: its shapes for the mouse play on the table (our own pictures
// unless the standard pointers are asked for) and the hourglass while the program is busy.
#pragma once

#include "ui/TableCanvas.h"

#include <QCursor>
#include <QString>
#include <QWidget>
#include <optional>

namespace quorvane {

class TablePointer {
public:
    TablePointer(QWidget& window, const TableCanvas& canvas, QString programFolder);

    void SetPointer(int code);
    // The hourglass, or the normal pointer; either way the next shape asked for is set anew.
    void SetBusyPointer(bool busy);
    // The next shape is loaded afresh (for a screen of another pixel ratio).
    void ForgetShape() { lastPointer_ = -1; }

private:
    std::optional<QCursor> PointerPicture(const char* name) const;

    QWidget& window_;
    const TableCanvas& canvas_;
    QString programFolder_;
    int lastPointer_ = -1; // the pointer code last set
};

} // namespace quorvane
