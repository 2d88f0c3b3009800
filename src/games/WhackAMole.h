#pragma once

#include "games/GameLevelScheme.h"
#include "games/GamePanel.h"
#include "games/MoleField.h"
#include "games/MoleSettings.h"
#include "games/MoleSlot.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct Services;

// The whack-a-mole game without its window. One to three moles sit in holes of a 6 x 6 field,
// each with one keypad character; typing a mole's character hits it and it comes up elsewhere
// with another character. A mole left alone for its show time escapes. Times are seconds on the
// game's monotonic clock, passed in by the caller; the window's timer only calls tick(now).
class WhackAMole {
public:
    static constexpr int MaxMoles = 3;
    static constexpr int TickMs = 500;

    enum class Phase {
        Idle,    // no run, or the last one said goodbye
        Running, // the clock runs (the start countdown included)
        Halted,  // a pause, level-passed or level-failed panel: the run goes on after it
        Ended    // an end panel: only "再见" is left
    };
    enum class Action { None, Resumed, NextLevel, Stopped, Farewell };

    explicit WhackAMole(const Services& services);

    void start(const MoleSettings& settings, double now);
    // A key of the game (see MoleKeys); judged only while the clock runs.
    void key(const QString& ch, double now);
    void tick(double now);
    // The pause panel; only while the clock runs.
    bool pause(double now);
    // Ends the run with the stopped panel.
    void stop();
    // A press on picture button 0 or 1 of the panel shown; "再见" writes the history row.
    Action pressPanelButton(int index, double now);
    // "再见" without the history row, for a caller that writes it itself: back to idle, the
    // moles gone from the field.
    void farewell();
    // Shows a map before any run (the settings panel's choice).
    void setMap(MoleMap map);

    // ShowTime, in milliseconds, for a level, a number of moles and a level score.
    static int showTimeFor(int level, int moleCount, int levelScore);
    // Mole count for a wished count and a character set: one fewer than the set has
    // different characters, so a hit mole can always take a character no mole shows.
    static int moleCountFor(int wished, const QString& keySet);

    Phase phase() const { return m_phase; }
    bool clockRunning() const { return m_phase == Phase::Running; }
    const std::optional<GamePanel>& panel() const { return m_panel; }

    int moleCount() const { return m_moleCount; }
    bool molesShown() const { return m_molesShown; }
    const MoleSlot& slot(int k) const { return m_slots[k - 1]; } // k = 1..moleCount()
    MoleMap map() const { return m_map; }
    const std::array<QPoint, MoleField::HoleCount>& holes() const { return m_holes; }
    const QString& caption(int hole) const { return m_captions[hole]; }

    int level() const { return m_scheme.level(); }
    int levelScore() const { return m_scheme.levelScore(); }
    int faultPoints() const { return m_faultPoints; }
    int escapes() const { return m_escapes; }
    int showTime() const { return m_showTime; }
    int startCountdown() const { return m_startCountdown; }
    double elapsed() const { return m_elapsed; }

    // Status texts: LbGuan, LabZq, LabCw, LabPao, LbFs, LbTim, and the share of LbJdt.
    const QString& levelLabel() const { return m_levelLabel; }
    const QString& rightLabel() const { return m_rightLabel; }
    const QString& wrongLabel() const { return m_wrongLabel; }
    const QString& escapeLabel() const { return m_escapeLabel; }
    const QString& scoreLabel() const { return m_scoreLabel; }
    const QString& clockLabel() const { return m_clockLabel; }
    double progress() const { return m_progress; }
    // The key record, newest line first; it lives as long as the game object.
    const QStringList& records() const { return m_records; }

    void PlaceMole(int k, double now);

private:
    QString keySetFor(const MoleSettings& settings);
    void escapeColours();
    void resume(double now);
    void addRecord(const QString& line) { m_records.prepend(line); }
    GameLevelScheme::RunFigures figures() const;
    void endWith(GamePanel panel);

    const Services& m_services;
    GameLevelScheme m_scheme{GameLevelScheme::Game::WhackAMole};
    Phase m_phase = Phase::Idle;
    std::optional<GamePanel> m_panel;

    MoleMap m_map = MoleMap::Fixed;
    std::array<QPoint, MoleField::HoleCount> m_holes;
    std::array<QString, MoleField::HoleCount> m_captions;
    std::array<MoleSlot, MaxMoles> m_slots;
    int m_moleCount = 0;
    bool m_molesShown = false;
    bool m_percentScale = false;

    int m_faultPoints = 0;
    int m_escapes = 0;
    int m_showTime = 3000;
    int m_startCountdown = 0;
    double m_startTime = 0;
    double m_pauseStamp = 0;
    double m_elapsed = 0;
    double m_levelStartElapsed = 0;

    QString m_levelLabel;
    QString m_rightLabel;
    QString m_wrongLabel;
    QString m_escapeLabel;
    QString m_scoreLabel;
    QString m_clockLabel;
    double m_progress = 0;
    QStringList m_records;
};
