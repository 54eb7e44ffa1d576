// The ports of the running game that have no window of their own yet: a clock that keeps the
// window alive while it waits, the system beep, and quiet stand-ins for speech and records until
// their devices and files are wired in.
#pragma once

#include "audio/Sounds.h"
#include "audio/Speech.h"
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

class BeepOnlySounds : public Sounds {
public:
    bool WaveAvailable() override { return false; }
    void PlayFile(const std::string&, bool) override { }
    void PlayCached(const std::string&) override { }
    void AwaitSilence() override { }
    void Beep() override;
};

class SilentSpeech : public Speech {
public:
    void Speak(const std::string&) override { }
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
