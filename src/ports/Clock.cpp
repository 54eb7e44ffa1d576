/*
 * Reads the system's clocks: the steady one times the pauses, and local calendar time gives the
 * day number and the seconds since midnight.
 */
#include "ports/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace quorvane {

// 1 February 1994 gives 31, and a date before the origin gives a negative number.
int DayNumber(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date = year_month_day { std::chrono::year { year },
        std::chrono::month { static_cast<unsigned>(month) },
        std::chrono::day { static_cast<unsigned>(day) } };
    const sys_days origin = 1994y / January / 1;
    return static_cast<int>((date - origin).count());
}

void SystemClock::Wait(int milliseconds, const std::function<bool()>& stopEarly) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // A wait of zero or less returns without calling stopEarly; otherwise it is asked roughly
    // every 5 ms.
    while (steady_clock::now() < end) {
        if (stopEarly && stopEarly())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {
std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}
} // namespace

int SystemClock::Today() {
    const std::tm local = LocalNow();
    // tm counts years from 1900 and months from 0.
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

double SystemClock::SecondsSinceMidnight() {
    const std::tm local = LocalNow();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

} // namespace quorvane
