#pragma once

#include "games/LevelGame.h"
#include "games/MoleField.h"
#include "games/MoleSettings.h"
#include "games/MoleSlot.h"

#include <QPoint>
#include <QString>
#include <array>

struct Services;

// The whack-a-mole game without its window. One to three moles sit in holes of a 6 x 6 field,
// each with one keypad character; typing a mole's character hits it and it comes up elsewhere
// with another character. A mole left alone for its show time escapes. Times are seconds on the
// game's monotonic clock, passed in by the caller; the window's timer only calls tick(now).
// The run itself (phases, counts, level check, panels) is the shared LevelGame.
class WhackAMole : public LevelGame {
public:
    static constexpr int MaxMoles = 3;
    static constexpr int TickMs = 500;

    explicit WhackAMole(const Services& services);

    void start(const MoleSettings& settings, double now);
    // A key of the game (see MoleKeys); judged only while the clock runs.
    void key(const QString& ch, double now);
    // Shows a map before any run (the settings panel's choice).
    void setMap(MoleMap map);

    // ShowTime, in milliseconds, for a level, a number of moles and a level score.
    static int showTimeFor(int level, int moleCount, int levelScore);
    // Mole count for a wished count and a character set: one fewer than the set has
    // different characters, so a hit mole can always take a character no mole shows.
    static int moleCountFor(int wished, const QString& keySet);

    int moleCount() const { return m_moleCount; }
    bool molesShown() const { return m_molesShown; }
    const MoleSlot& slot(int k) const { return m_slots[k - 1]; } // k = 1..moleCount()
    MoleMap map() const { return m_map; }
    const std::array<QPoint, MoleField::HoleCount>& holes() const { return m_holes; }
    const QString& caption(int hole) const { return m_captions[hole]; }

    // Penalty points since Start or the last failed level, never positive.
    int faultPoints() const { return m_balance; }
    int showTime() const { return m_showTime; }
    int startCountdown() const { return m_startCountdown; }

    void PlaceMole(int k, double now);

protected:
    bool moveTargets(double now) override;
    void afterTick() override;
    void shiftTargetTimes(double seconds) override;
    void renewTargets(double now) override;
    void clearField() override;

private:
    QString keySetFor(const MoleSettings& settings);
    void escapeColours();

    MoleMap m_map = MoleMap::Fixed;
    std::array<QPoint, MoleField::HoleCount> m_holes;
    std::array<QString, MoleField::HoleCount> m_captions;
    std::array<MoleSlot, MaxMoles> m_slots;
    int m_moleCount = 0;
    bool m_molesShown = false;

    int m_showTime = 3000;
    int m_startCountdown = 0;
};
