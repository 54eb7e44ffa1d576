// Mouse events for the window tests, sent straight to the widgets the way Qt delivers them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quorvane::test {

// Mouse events as the pressed widget receives them: moves and the release stay with it, wherever
// the pointer is.
inline void SendMouse(
    QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void ClickAt(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonPress, at, button, button);
    SendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Presses at a point of one widget and lets go over a point of another.
inline void DragTo(QWidget* from, QPoint start, QWidget* to, QPoint end) {
    SendMouse(from, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const QPoint target = from->mapFromGlobal(to->mapToGlobal(end));
    for (int i = 1; i <= 4; ++i)
        SendMouse(from, QEvent::MouseMove, start + (target - start) * i / 4, Qt::NoButton,
            Qt::LeftButton);
    SendMouse(from, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

} // namespace quorvane::test
