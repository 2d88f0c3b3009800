#pragma once

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/Sound.h"

#include <QStringList>
#include <deque>

// A clock that moves only when the test says so.
class FakeClock : public Clock {
public:
    qint64 nowMs() const override { return m_ms; }
    QDateTime wallTime() const override { return m_wall.addMSecs(m_ms - kStartMs); }
    void advance(qint64 ms) { m_ms += ms; }
    void setWall(const QDateTime& wall) { m_wall = wall; }

private:
    static constexpr qint64 kStartMs = 1'000'000;
    qint64 m_ms = kStartMs;
    QDateTime m_wall = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0));
};

// Plays back scripted values first, then continues with a fixed-seed generator. Re-seeding does
// not disturb the script.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 12345) : m_rest(seed) {}
    double next() override {
        if (!m_script.empty()) {
            const double v = m_script.front();
            m_script.pop_front();
            return v;
        }
        return m_rest.next();
    }
    void reseed() override { ++reseeds; }
    void script(std::initializer_list<double> values) { m_script.insert(m_script.end(), values); }
    void push(double v) { m_script.push_back(v); }
    bool scriptUsedUp() const { return m_script.empty(); }
    int reseeds = 0;

private:
    std::deque<double> m_script;
    MtRandom m_rest;
};

// Records the music commands and effects instead of playing them.
class RecordingSound : public Sound {
public:
    void command(const QString& mciCommand) override { commands.append(mciCommand); }
    void playEffect(const QString& relativePath) override { effects.append(relativePath); }
    QStringList commands;
    QStringList effects;
};
