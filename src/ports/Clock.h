// Time as the engine sees it: timed pauses that keep the window alive, and today's date.
#pragma once

#include <functional>

namespace quorvane {

class Clock {
public:
    virtual ~Clock() = default;
    // Waits the given time while processing window events; stops early when stopEarly says so.
    virtual void Wait(int milliseconds, const std::function<bool()>& stopEarly) = 0;
    // Days since 1 January 1994 (that day is 0).
    virtual int Today() = 0;
    // Seconds since midnight, as a clock value for mixing into the shuffle's generator.
    virtual double SecondsSinceMidnight() = 0;
    // Handles the window events that are pending, without waiting: long computations call it
    // between their steps so that the window stays alive. Without a window it does nothing.
    virtual void ProcessEvents() { }
};

// Days from 1 January 1994 to the given date.
int DayNumber(int year, int month, int day);

// The system clock; Wait sleeps without any window to keep alive.
class SystemClock : public Clock {
public:
    void Wait(int milliseconds, const std::function<bool()>& stopEarly) override;
    int Today() override;
    double SecondsSinceMidnight() override;
};

} // namespace quorvane
