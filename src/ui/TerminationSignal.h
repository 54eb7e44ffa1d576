// The end of the process asked by the system (a task manager, the session's end, kill): SIGTERM
// and SIGHUP turned into an event of the window's loop, so the exit runs as for a window closed
// by the system.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quorvane {

class TerminationSignal : public QObject {
public:
    // Catches the signals for as long as this object lives; one per process.
    explicit TerminationSignal(std::function<void()> onTerminate);
    ~TerminationSignal() override;

    // The signal handlers write here; the event loop reads it.
    static int WriteEnd();

private:
    std::function<void()> onTerminate_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quorvane
