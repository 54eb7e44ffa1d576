#include "ui/AppPorts.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace quorvane {

void EventLoopClock::Wait(int milliseconds, const std::function<bool()>& stopEarly) {
    if (instant_ || milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stopEarly && stopEarly())
            loop.quit();
    });
    timer.start(milliseconds);
    poll.start(20);
    loop.exec();
}

bool QuitShell::ExitProgram() {
    QApplication::quit();
    return true;
}

} // namespace quorvane
