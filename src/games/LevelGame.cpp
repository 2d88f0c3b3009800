/*
 * Runs the part of a keyboard-game run that both games share. Start copies the settings into the
 * training context; hits, errors and escapes are counted; each tick works out the score, the
 * outcome and the clock; and the announcement panels are handled along with their buttons. A run
 * goes beginRun, then startClock, then tick on each timer, and the phase moves between Running,
 * Halted (a panel that can resume), Ended and Idle. Work on the targets goes through moveTargets,
 * renewTargets, shiftTargetTimes, clearField and afterTick, each called at a fixed point below.
 */
#include "games/LevelGame.h"

#include "core/HistoryRecords.h"
#include "core/NumberText.h"
#include "core/ScoreRule.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

#include <algorithm>

LevelGame::LevelGame(const Services& services, GameLevelScheme::Game game, Marks marks)
    : m_services(services), m_scheme(game), m_marks(std::move(marks)) {}

void LevelGame::beginRun(const GameSettings& s, int maxTargets) {
    TrainingContext& c = m_services.context;
    // Any index other than 1 means the levels mode.
    c.GameMode = static_cast<std::int16_t>(s.modeIndex == 1 ? 1 : 0);
    c.RangeText = s.rangeText;
    c.TimeLimit = static_cast<float>(NumberText::leadingNumber(s.minutesText));
    // Example: "2.5" rounds to 2, and "7" with a maxTargets of 5 is clamped to 5. A count of 0
    // draws one from below(maxTargets) + 1.
    int target = static_cast<int>(NumberText::roundHalfEven(NumberText::leadingNumber(s.countText)));
    if (target == 0)
        target = m_services.random.below(maxTargets) + 1;
    // The clamp keeps the count within 1..maxTargets, whatever the text or the draw gives.
    c.TargetCount = static_cast<std::int16_t>(std::clamp(target, 1, maxTargets));
    c.PenaltyPerError = static_cast<std::int16_t>(NumberText::leadingNumber(s.penaltyText));
    c.Count100 = static_cast<float>(NumberText::leadingNumber(s.count100Text));
    c.Count60 = static_cast<float>(NumberText::leadingNumber(s.count60Text));
    m_percentScale = s.percentScale;
    // An empty or zero time box would leave the timed mode without an end: play one minute.
    if (c.GameMode == 1 && c.TimeLimit <= 0)
        c.TimeLimit = 1;

    // Clears any panel left over from the previous run.
    m_panel.reset();
    m_scheme.begin(c.GameMode == 1 ? GameLevelScheme::Mode::Timed : GameLevelScheme::Mode::Levels);
    // The fault points start at 0; the count functions only ever lower them.
    m_balance = 0;
    m_escapes = 0;
    c.Level = 1;
    c.RightCount = 0;
    c.WrongCount = 0;
    // A run stopped before its first tick reports this run, not the one before.
    c.Score = 0;
    c.DurationText = QStringLiteral("0:0");
    m_levelLabel = m_scheme.levelLabel();
    m_rightLabel = m_marks.rightAtStart;
    m_wrongLabel = m_marks.wrongAtStart;
    m_escapeLabel = m_marks.escapeAtStart;
    m_scoreLabel = QStringLiteral("0分");
    m_elapsed = 0;
    m_levelStartElapsed = 0;
    // The clock line for 0 seconds, so the label is right before the first tick.
    m_clockLabel = m_scheme.clockLine(0, c.TimeLimit).label;
    m_progress = 0;
    m_phase = Phase::Running;
}

// Elapsed time is measured from this start, and the first level's time from 0.
void LevelGame::startClock(double now) {
    m_startTime = now;
    m_levelStartElapsed = 0;
}

void LevelGame::countHit(const QString& record) {
    TrainingContext& c = m_services.context;
    // A hit adds one to the level score and leaves the fault points alone.
    m_scheme.addToLevelScore(1);
    ++c.RightCount;
    m_rightLabel = m_marks.right + QString::number(c.RightCount);
    addRecord(record);
}

void LevelGame::countWrong(int levelPoints, int balancePoints, const QString& record) {
    TrainingContext& c = m_services.context;
    ++c.WrongCount;
    m_wrongLabel = m_marks.wrong + QString::number(c.WrongCount);
    // The level score and the fault points are charged separately, so a game can weigh an error
    // differently on each.
    m_balance -= balancePoints;
    m_scheme.addToLevelScore(-levelPoints);
    addRecord(record);
}

void LevelGame::countEscape(const QString& record) {
    // An escape costs one point on both counts, like a wrong charged 1 and 1.
    m_balance -= 1;
    m_scheme.addToLevelScore(-1);
    ++m_escapes;
    addRecord(record);
    m_escapeLabel = m_marks.escape + QString::number(m_escapes);
}

float LevelGame::score() const {
    const TrainingContext& c = m_services.context;
    // Escapes count as errors.
    const ScoreRule rule{c.PenaltyPerError, m_percentScale, c.Count60, c.Count100};
    return rule.score(c.RightCount, c.WrongCount + m_escapes);
}

void LevelGame::refreshScore() {
    // Keeps the context score and its label in step; tick and stop both call this, so the final
    // panels show the latest score.
    m_services.context.Score = score();
    m_scoreLabel = NumberText::scoreText(m_services.context.Score) + QStringLiteral("分");
}

void LevelGame::tick(double now) {
    // Nothing happens unless the clock is running.
    if (!clockRunning())
        return;
    // When the targets report false, the tick ends before the score, the outcome and the clock are
    // touched.
    if (!moveTargets(now))
        return;
    TrainingContext& c = m_services.context;
    refreshScore();

    // The outcome is checked before the clock moves, so a panel shown now carries the duration
    // text from the previous tick.
    switch (m_scheme.check(m_balance)) {
    case GameLevelScheme::Outcome::LevelFailed:
        halt(m_scheme.levelFailedPanel(), now);
        // "重新来" resumes the same level with this fresh level score.
        m_scheme.setLevelScore(0);
        // A failed level forgives the losses; what was won stays.
        m_balance = std::max(m_balance, 0);
        m_levelLabel = m_scheme.levelLabel();
        return;
    case GameLevelScheme::Outcome::GameOver:
        endWith(m_scheme.gameOverPanel(figures()));
        return;
    case GameLevelScheme::Outcome::NextLevel:
        // Timed mode: the next level begins at once, and the clock update below still runs for
        // this tick.
        m_scheme.advance();
        c.Level = static_cast<std::int16_t>(m_scheme.level());
        m_levelLabel = m_scheme.levelLabel();
        break;
    case GameLevelScheme::Outcome::AllPassed: {
        GamePanel panel = m_scheme.allPassedPanel();
        // Whack-a-mole's panel ends the run. Match-and-clear's panel halts it, and its "不玩了"
        // button then leads to the stopped panel.
        if (panel.endsRun()) {
            m_pauseStamp = now;
            endWith(std::move(panel));
        } else {
            halt(std::move(panel), now);
        }
        return;
    }
    case GameLevelScheme::Outcome::LevelPassed:
        halt(m_scheme.levelPassedPanel(m_elapsed - m_levelStartElapsed), now);
        // The next level's time is measured from here.
        m_levelStartElapsed = m_elapsed;
        return;
    case GameLevelScheme::Outcome::GoOn:
        break;
    }

    // Play time so far; resume moves m_startTime later by each stopped span.
    m_elapsed = now - m_startTime;
    const GameLevelScheme::ClockLine line = m_scheme.clockLine(m_elapsed, c.TimeLimit);
    c.DurationText = line.durationText;
    m_clockLabel = line.label;
    // Time-up ends the run; in the levels mode timeUp is never set.
    if (m_scheme.mode() == GameLevelScheme::Mode::Timed && line.timeUp) {
        endWith(m_scheme.timeUpPanel(figures(), m_clockLabel));
        return;
    }
    // On the ending tick the progress keeps its previous value.
    m_progress = line.progress;
    afterTick();
}

GameLevelScheme::RunFigures LevelGame::figures() const {
    const TrainingContext& c = m_services.context;
    return {NumberText::scoreText(c.Score), c.RightCount, c.WrongCount, m_escapes, c.DurationText};
}

void LevelGame::endWith(GamePanel panel) {
    m_phase = Phase::Ended;
    m_panel = std::move(panel);
}

void LevelGame::halt(GamePanel panel, double now) {
    m_pauseStamp = now;
    m_phase = Phase::Halted;
    m_panel = std::move(panel);
}

bool LevelGame::pause(double now) {
    // Only a running clock can pause; the return value tells the caller whether the pause panel is
    // up.
    if (!clockRunning())
        return false;
    halt(m_scheme.pausePanel(), now);
    return true;
}

void LevelGame::stop() {
    // Before any run this does nothing. After an end, it replaces that panel with the stopped
    // panel.
    if (m_phase == Phase::Idle)
        return;
    refreshScore();
    endWith(m_scheme.stoppedPanel(figures(), m_services.context.RangeText));
}

void LevelGame::resume(double now) {
    // The time with the clock stopped is not play time, neither for the run nor for the targets.
    const double stopped = now - m_pauseStamp;
    // Example: paused with 40 s played at wall time 100 and resumed at 130, the start moves 30 s
    // later, so the elapsed time reads 40 s again.
    m_startTime += stopped;
    shiftTargetTimes(stopped);
    m_phase = Phase::Running;
    m_panel.reset();
}

LevelGame::Action LevelGame::pressPanelButton(int index, double now) {
    // Only buttons 0 and 1 exist, and only while a panel is shown.
    if (!m_panel || index < 0 || index > 1)
        return Action::None;
    const QString tag = m_panel->buttons[static_cast<size_t>(index)];
    // Both tags resume the halted level; for "重新来" the level score was already set to 0 when the
    // level failed.
    if (tag == QStringLiteral("继续玩") || tag == QStringLiteral("重新来")) {
        resume(now);
        return Action::Resumed;
    }
    if (tag == QStringLiteral("下一关")) {
        // Resumes first, then renews the targets and moves to the next level; only the
        // level-passed panel carries this tag.
        resume(now);
        renewTargets(now);
        m_scheme.advance();
        m_services.context.Level = static_cast<std::int16_t>(m_scheme.level());
        m_levelLabel = m_scheme.levelLabel();
        return Action::NextLevel;
    }
    if (tag == QStringLiteral("不玩了")) {
        // Replaces the panel with the stopped panel, which ends the run.
        stop();
        return Action::Stopped;
    }
    if (tag == QStringLiteral("再见")) {
        // The record is saved before the field is cleared and the phase goes back to Idle.
        SaveHistoryRecord(m_services);
        farewell();
        return Action::Farewell;
    }
    return Action::None;
}

void LevelGame::farewell() {
    // In the Idle phase a later stop does nothing until the next beginRun.
    m_phase = Phase::Idle;
    m_panel.reset();
    clearField();
}
