// The ports of the running game that have no device of their own yet: a clock that keeps the
// window alive while it waits, and stand-ins for the records and the shell until their owners
// wire them in.
#pragma once

#include "players/GameRecords.h"
#include "shell/AppShell.h"
#include "shell/Clock.h"

namespace quorvane {

// Waits in a nested event loop so the window repaints; instant skips every wait (pictures made
// without a screen).
class EventLoopClock : public Clock {
public:
    explicit EventLoopClock(bool instant = false)
        : instant_(instant) { }
    void Wait(int milliseconds, const std::function<bool()>& stopEarly) override;
    int Today() override { return system_.Today(); }
    double SecondsSinceMidnight() override { return system_.SecondsSinceMidnight(); }

private:
    SystemClock system_;
    bool instant_;
};

class UnrecordedGames : public GameRecords {
public:
    void RecordRound(SkillLevel, int, int) override { }
    void RecordGame(SkillLevel, int, int) override { }
    void ClearGameInProgress() override { }
};

class QuitShell : public AppShell {
public:
    bool ExitProgram() override;
};

} // namespace quorvane
