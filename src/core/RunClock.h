#pragma once

#include <QString>
#include <QtGlobal>

// The run clock on the monotonic clock: a start moved forward over pauses, so paused time is
// never counted and a run across midnight still counts forward.
class RunClock {
public:
    void start(qint64 nowMs);
    void pause(qint64 nowMs);
    void resume(qint64 nowMs);
    void stop(qint64 nowMs);

    bool running() const { return m_running; }
    qint64 elapsedMs(qint64 nowMs) const;
    // The whole number of seconds nearest to the elapsed time, an exact half to the even one.
    long long elapsedSeconds(qint64 nowMs) const;

    // What one tick shows, from the elapsed seconds and the time limit in minutes.
    struct Reading {
        long long seconds = 0;
        QString clockText;   // "3:7"
        QString limitText;   // "3:7 / 5"
        double fraction = 0; // of the time limit used; 0 without a limit, never negative, not capped
        bool timeUp = false;
    };
    static Reading read(long long elapsedSeconds, double timeLimitMinutes);

private:
    qint64 m_startMs = 0;
    qint64 m_pausedAtMs = 0;
    bool m_running = false;
    bool m_paused = false;
};
