#pragma once

#include "games/GameLevelScheme.h"
#include "games/GamePanel.h"
#include "games/GameSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Services;

// The run of a keyboard game on the level scheme, without its window: the phases of a run, the
// counts, the status texts, the clock, the level check at every tick and the announcement panels
// with their buttons. Whack-a-mole and match-and-clear derive from it and bring their targets:
// how they move at a tick, how they come back after a pause or at the next level, and how the
// field is cleared. Times are seconds on the game's monotonic clock, passed in by the caller.
class LevelGame {
public:
    enum class Phase {
        Idle,    // no run, or the last one said goodbye
        Running, // the clock runs
        Halted,  // a pause, level-passed or level-failed panel (and match-and-clear's all-passed one)
        Ended    // an end panel: only "再见" is left
    };
    enum class Action { None, Resumed, NextLevel, Stopped, Farewell };

    // How a game writes its counts in the status strip: the prefix before the number once
    // something was counted, and the text a run starts with.
    struct Marks {
        QString right, wrong, escape;
        QString rightAtStart, wrongAtStart, escapeAtStart;
    };

    virtual ~LevelGame() = default;

    // One clock tick: the targets move (or escape), then score, level and clock.
    void tick(double now);
    // The pause panel; only while the clock runs.
    bool pause(double now);
    // Ends the run with the stopped panel. The score is taken from the final counts, so the panel
    // and the history row agree with what was counted up to here.
    void stop();
    // A press on picture button 0 or 1 of the panel shown; "再见" writes the history row.
    Action pressPanelButton(int index, double now);
    // "再见" without the history row, for a caller that writes it itself: back to idle, the
    // targets gone from the field.
    void farewell();

    Phase phase() const { return m_phase; }
    bool clockRunning() const { return m_phase == Phase::Running; }
    const std::optional<GamePanel>& panel() const { return m_panel; }

    int level() const { return m_scheme.level(); }
    int levelScore() const { return m_scheme.levelScore(); }
    int escapes() const { return m_escapes; }
    // The score of the counts so far on the 60/100 rule, escapes counted as errors.
    float score() const;
    double elapsed() const { return m_elapsed; }

    // Status texts: LbGuan, LabZq, LabCw, LabPao, LbFs, LbTim, and the share of LbJdt.
    const QString& levelLabel() const { return m_levelLabel; }
    const QString& rightLabel() const { return m_rightLabel; }
    const QString& wrongLabel() const { return m_wrongLabel; }
    const QString& escapeLabel() const { return m_escapeLabel; }
    const QString& scoreLabel() const { return m_scoreLabel; }
    const QString& clockLabel() const { return m_clockLabel; }
    double progress() const { return m_progress; }
    // The key record, newest line first.
    const QStringList& records() const { return m_records; }

protected:
    LevelGame(const Services& services, GameLevelScheme::Game game, Marks marks);

    // Start, the part both games share: the settings into the training context, counts and
    // texts back to the beginning, level 1. `maxTargets` bounds the target count; a count of 0
    // draws one from 1 to `maxTargets`.
    void beginRun(const GameSettings& settings, int maxTargets);
    // The clock starts now (match-and-clear at Start, whack-a-mole after its countdown).
    void startClock(double now);

    // Bookkeeping of a hit, a wrong key and an escape, with the line for the key record.
    // `levelPoints` leave the level score, `balancePoints` the balance the game-over test reads.
    void countHit(const QString& record);
    void countWrong(int levelPoints, int balancePoints, const QString& record);
    void countEscape(const QString& record);
    void addRecord(const QString& line) { m_records.prepend(line); }
    void clearRecords() { m_records.clear(); }

    // The targets' part of a tick; false ends the tick before score, level and clock.
    virtual bool moveTargets(double now) = 0;
    // After a full tick that left the game running (the pace of the next one).
    virtual void afterTick() {}
    // The clock stood still for `seconds` (a pause or a panel); the targets' own times follow.
    virtual void shiftTargetTimes(double seconds) { (void)seconds; }
    // Every target comes anew ("下一关").
    virtual void renewTargets(double now) = 0;
    // "再见": the field empties.
    virtual void clearField() {}

    const Services& m_services;
    GameLevelScheme m_scheme;
    // What the game-over test reads: whack-a-mole's fault points, never positive, and
    // match-and-clear's balance, which hits raise as well.
    int m_balance = 0;

private:
    GameLevelScheme::RunFigures figures() const;
    void refreshScore();
    void endWith(GamePanel panel);
    void halt(GamePanel panel, double now);
    void resume(double now);

    Marks m_marks;
    bool m_percentScale = false;
    Phase m_phase = Phase::Idle;
    std::optional<GamePanel> m_panel;
    int m_escapes = 0;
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
