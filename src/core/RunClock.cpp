/*
 * Measures run time from millisecond readings passed in by the caller. Pausing records the moment
 * of the pause, and resuming moves the start forward by the paused span. elapsedMs ends at the
 * recorded moment while the clock is paused or stopped, and at the current reading otherwise. read
 * turns whole seconds and a limit into display texts, the used fraction and time-up.
 */
#include "core/RunClock.h"

#include "core/NumberText.h"

void RunClock::start(qint64 nowMs) {
    m_startMs = nowMs;
    m_running = true;
    m_paused = false;
}

void RunClock::pause(qint64 nowMs) {
    if (!m_running || m_paused)
        return;
    m_pausedAtMs = nowMs;
    m_paused = true;
}

void RunClock::resume(qint64 nowMs) {
    if (!m_running || !m_paused)
        return;
    // Worked example: started at 1000, paused at 5000, resumed at 9000 moves the start to 5000; at
    // 12000 the elapsed time is 7000 ms, that is 4 s before the pause plus 3 s after it.
    m_startMs += nowMs - m_pausedAtMs;
    m_paused = false;
}

void RunClock::stop(qint64 nowMs) {
    // A stop during a pause keeps the pause moment as the end, so the paused span is not counted.
    if (m_running && !m_paused)
        m_pausedAtMs = nowMs;
    m_running = false;
    m_paused = true;
}

qint64 RunClock::elapsedMs(qint64 nowMs) const {
    const qint64 end = m_paused ? m_pausedAtMs : nowMs;
    return end - m_startMs;
}

long long RunClock::elapsedSeconds(qint64 nowMs) const {
    // 2500 ms rounds to 2 s and 3500 ms to 4 s, because an exact half goes to the even neighbour.
    return NumberText::roundHalfEven(static_cast<double>(elapsedMs(nowMs)) / 1000.0);
}

RunClock::Reading RunClock::read(long long elapsedSeconds, double timeLimitMinutes) {
    Reading r;
    r.seconds = elapsedSeconds;
    r.clockText = NumberText::clockText(elapsedSeconds);
    r.limitText = r.clockText + QStringLiteral(" / ") + NumberText::shortest(timeLimitMinutes);
    const double limitSeconds = timeLimitMinutes * 60.0;
    r.fraction = limitSeconds > 0 ? static_cast<double>(elapsedSeconds) / limitSeconds : 0.0;
    if (r.fraction < 0)
        r.fraction = 0;
    r.timeUp = static_cast<double>(elapsedSeconds) >= limitSeconds;
    return r;
}
