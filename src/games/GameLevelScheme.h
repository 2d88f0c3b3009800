#pragma once

#include "games/GamePanel.h"

#include <QString>

// The level scheme both keyboard games share. A level is passed when its level score reaches
// 20 x 2^(level - 1). In the levels mode ("通关模式") a passed level stops the clock and offers the
// next one, up to level 10, and a level above the first is failed when its score sinks too far;
// in the timed mode ("限时模式") levels follow each other without a break until the time is up.
// The game is over when the run's fault points sink below -10. The class also words the clock
// line and every announcement panel; the two games differ in a few lines.
class GameLevelScheme {
public:
    enum class Game { WhackAMole, MatchAndClear };
    enum class Mode { Levels = 0, Timed = 1 };
    enum class Outcome { GoOn, NextLevel, LevelPassed, AllPassed, LevelFailed, GameOver };

    static constexpr int LastLevel = 10;
    static constexpr int GameOverBelow = -10;

    explicit GameLevelScheme(Game game = Game::WhackAMole) : m_game(game) {}

    // A new run: level 1 with a level score of 0.
    void begin(Mode mode);
    Mode mode() const { return m_mode; }
    int level() const { return m_level; }
    int levelScore() const { return m_levelScore; }
    void addToLevelScore(int points) { m_levelScore += points; }
    void setLevelScore(int points) { m_levelScore = points; }

    static double threshold(int level);
    double threshold() const { return threshold(m_level); }
    // The level score below which a level above the first is failed (levels mode only).
    int failBelow() const { return m_game == Game::WhackAMole ? -3 : -4; }

    // What the level score and the run's fault points (never positive) mean at a clock tick.
    Outcome check(int faultPoints) const;
    // The next level, with a fresh level score.
    void advance();

    // "第3关"
    QString levelLabel() const;

    // The clock line and the progress of a tick. In the timed mode the clock runs against the
    // limit; in the levels mode the line shows the level score against the pass mark.
    struct ClockLine {
        QString label;        // "3:7 / 5" or "12 / 40"
        QString durationText; // "3:7"
        double progress = 0;  // share of the progress bar, never negative
        bool timeUp = false;
    };
    ClockLine clockLine(double elapsedSeconds, float timeLimitMinutes) const;

    // The announcement panels.
    struct RunFigures {
        QString scoreText;
        int right = 0;
        int wrong = 0;
        int escapes = 0;
        QString durationText;
    };
    GamePanel pausePanel() const;
    GamePanel levelPassedPanel(double levelSeconds) const;
    GamePanel allPassedPanel() const;
    GamePanel levelFailedPanel() const;
    GamePanel gameOverPanel(const RunFigures& figures) const;
    GamePanel timeUpPanel(const RunFigures& figures, const QString& clockLabel) const;
    GamePanel stoppedPanel(const RunFigures& figures, const QString& rangeText) const;

private:
    Game m_game;
    Mode m_mode = Mode::Levels;
    int m_level = 1;
    int m_levelScore = 0;
};
