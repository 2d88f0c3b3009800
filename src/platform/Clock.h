#pragma once

#include <QDateTime>
#include <QtGlobal>

// Run times are measured on a monotonic clock, so a run across midnight or a change of the
// system time never sees a negative elapsed time. Wall time is only for dates written to disk.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    virtual QDateTime wallTime() const = 0;

    double nowSeconds() const { return nowMs() / 1000.0; }
};

class SteadyClock : public Clock {
public:
    qint64 nowMs() const override;
    QDateTime wallTime() const override;
};
