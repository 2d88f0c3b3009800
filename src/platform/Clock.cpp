/*
 * Reads milliseconds from std::chrono::steady_clock, whose epoch is arbitrary, so only differences
 * between readings mean anything.
 */
#include "platform/Clock.h"

#include <chrono>

qint64 SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QDateTime SteadyClock::wallTime() const { return QDateTime::currentDateTime(); }
