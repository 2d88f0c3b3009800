/*
 * Holds the level and the level score of one keyboard-game run and turns them into outcomes, clock
 * text and panel contents. The caller runs begin at Start, adds to or sets the level score as hits
 * and faults come in, asks check at each tick and calls advance for a new level. The panel
 * builders only read that state and word it for the game chosen at construction.
 */
#include "games/GameLevelScheme.h"

#include "core/NumberText.h"

#include <cmath>

namespace {
QString num(long long n) {
    return QString::number(n);
}

// Whole minutes and seconds of a span, rounded to the nearest second (halves to even).
void minutesSeconds(double seconds, long long& m, long long& s) {
    // Rounding comes first, so 59.6 s shows as 1:0 rather than 0:60; floor keeps the minutes whole
    // and % gives the seconds left over.
    const long long whole = NumberText::roundHalfEven(seconds);
    m = static_cast<long long>(std::floor(whole / 60.0));
    s = whole % 60;
}
} // namespace

void GameLevelScheme::begin(Mode mode) {
    // Only the mode, the level and the score are reset; the game chosen at construction stays.
    m_mode = mode;
    m_level = 1;
    m_levelScore = 0;
}

double GameLevelScheme::threshold(int level) {
    // The threshold doubles with each level: 20 at level 1, 40 at level 2, 10240 at level 10.
    return 20.0 * std::pow(2.0, level - 1);
}

GameLevelScheme::Outcome GameLevelScheme::check(int faultPoints) const {
    // Example: whack-a-mole in the levels mode, level 2, level score -4 and fault points -12.
    // Since -4 < -3, the result is LevelFailed, not GameOver; at level 1 the same figures give
    // GameOver.
    if (m_levelScore < threshold()) {
        // A failed level is tested first: at level 2 and above a heavy loss fails the level
        // before it can end the game.
        if (m_levelScore < failBelow() && m_level > 1 && m_mode == Mode::Levels)
            return Outcome::LevelFailed;
        // Fault points of exactly -10 still go on; -11 ends the game.
        if (faultPoints < GameOverBelow)
            return Outcome::GameOver;
        return Outcome::GoOn;
    }
    // The timed mode has no pass panel and no last level; it moves straight on.
    if (m_mode == Mode::Timed)
        return Outcome::NextLevel;
    // In the levels mode, reaching the pass mark at level 10 gives AllPassed.
    return m_level >= LastLevel ? Outcome::AllPassed : Outcome::LevelPassed;
}

void GameLevelScheme::advance() {
    ++m_level;
    m_levelScore = 0;
}

QString GameLevelScheme::levelLabel() const {
    return QStringLiteral("第") + num(m_level) + QStringLiteral("关");
}

GameLevelScheme::ClockLine GameLevelScheme::clockLine(double elapsedSeconds, float timeLimitMinutes) const {
    ClockLine line;
    long long m = 0, s = 0;
    minutesSeconds(elapsedSeconds, m, s);
    // There is no zero padding: 187 s reads "3:7".
    line.durationText = num(m) + QLatin1Char(':') + num(s);
    double r = 0;
    if (m_mode == Mode::Timed) {
        line.label = line.durationText + QStringLiteral(" / ") + NumberText::shortest(timeLimitMinutes);
        // A limit of 0 or less has no time to give: the run is over at once rather than never.
        r = timeLimitMinutes > 0 ? elapsedSeconds / (double(timeLimitMinutes) * 60.0) : 1.0;
        // Example: 187 s against a 5-minute limit gives r = 187 / 300 ≈ 0.62, so the time is not
        // yet up.
        line.timeUp = r >= 1;
    } else {
        const double t = threshold();
        // Example: level 2 with a level score of 12 gives "12 / 40" and r = 0.3. In this mode
        // timeUp stays false.
        r = m_levelScore / t;
        line.label = num(m_levelScore) + QStringLiteral(" / ") + NumberText::shortest(t);
    }
    // Only the lower end is clamped, so a score past the pass mark or a run past the limit gives
    // more than 1.
    line.progress = r < 0 ? 0 : r;
    return line;
}

GamePanel GameLevelScheme::pausePanel() const {
    GamePanel p;
    p.kind = GamePanel::Kind::Pause;
    p.heading = QStringLiteral("暂停公告");
    p.lines = {QStringLiteral("现在暂停，您可以"),
               m_game == Game::WhackAMole ? QString() : QStringLiteral("回车继续，ESC结束"),
               QStringLiteral("按回车继续，按ESC退出"), QStringLiteral("\"")};
    p.buttons = {QStringLiteral("继续玩"), QStringLiteral("不玩了")};
    return p;
}

GamePanel GameLevelScheme::levelPassedPanel(double levelSeconds) const {
    long long m = 0, s = 0;
    minutesSeconds(levelSeconds, m, s);
    const QString score = QStringLiteral("本关得分：") + num(m_levelScore);
    const QString time = QStringLiteral("本关用时：") + num(m) + QStringLiteral("分") + num(s);
    GamePanel p;
    p.kind = GamePanel::Kind::LevelPassed;
    p.heading = QStringLiteral("过关通告");
    // The two games show the score line and the time line in opposite order.
    p.lines = {QStringLiteral("恭喜您"), QStringLiteral("顺利通过了第") + num(m_level) + QStringLiteral("关"),
               m_game == Game::WhackAMole ? score : time, m_game == Game::WhackAMole ? time : score};
    p.buttons = {QStringLiteral("下一关"), QStringLiteral("不玩了")};
    return p;
}

GamePanel GameLevelScheme::allPassedPanel() const {
    GamePanel p;
    p.kind = GamePanel::Kind::AllPassed;
    p.heading = QStringLiteral("通关公告");
    p.lines = {QStringLiteral("您太厉害了。"), QStringLiteral("居然全部通关了。"), QString(), QString()};
    // Whack-a-mole offers only "再见", so endsRun is true and the run ends at once. Match-and-clear
    // offers "不玩了", so the caller halts the run instead.
    p.buttons = {QString(), m_game == Game::WhackAMole ? QStringLiteral("再见") : QStringLiteral("不玩了")};
    return p;
}

GamePanel GameLevelScheme::levelFailedPanel() const {
    GamePanel p;
    p.kind = GamePanel::Kind::LevelFailed;
    p.heading = QStringLiteral("失败通告");
    p.lines = {QStringLiteral("对不起，第") + num(m_level) + QStringLiteral("关挑战失败。"),
               QStringLiteral("1、不玩了：结束当前训练。"), QStringLiteral("2、重新来：继续挑战本关。"),
               QStringLiteral("＠＠＠＠")};
    p.buttons = {QStringLiteral("重新来"), QStringLiteral("不玩了")};
    return p;
}

GamePanel GameLevelScheme::gameOverPanel(const RunFigures& f) const {
    GamePanel p;
    p.kind = GamePanel::Kind::GameOver;
    p.heading = QStringLiteral("游戏结束");
    // Both games show the same figures; only the spacing differs.
    const QString counts = m_game == Game::WhackAMole ? QStringLiteral("√ ") + num(f.right) + QStringLiteral("× ") +
                                                            num(f.wrong) + QStringLiteral(" ↓") + num(f.escapes)
                                                      : QStringLiteral("√　") + num(f.right) + QStringLiteral(" ×　") +
                                                            num(f.wrong) + QStringLiteral(" ↓　") + num(f.escapes);
    p.lines = {QStringLiteral(" 难度：第") + num(m_level) + QStringLiteral("关"),
               QStringLiteral("得分： ") + f.scoreText + QStringLiteral("分。"), counts,
               QStringLiteral("用时：") + f.durationText};
    p.buttons = {QString(), QStringLiteral("再见")};
    return p;
}

GamePanel GameLevelScheme::timeUpPanel(const RunFigures& f, const QString& clockLabel) const {
    // Starts from the game-over panel. For whack-a-mole only, it rewrites the counts line and puts
    // the clock label, the time used against the limit, on the time line.
    GamePanel p = gameOverPanel(f);
    p.kind = GamePanel::Kind::TimeUp;
    if (m_game == Game::WhackAMole) {
        p.lines[2] = QStringLiteral("√ ") + num(f.right) + QStringLiteral(" ×") + num(f.wrong) + QStringLiteral(" ↓") +
                     num(f.escapes);
        p.lines[3] = QStringLiteral("用时：") + clockLabel;
    }
    return p;
}

GamePanel GameLevelScheme::stoppedPanel(const RunFigures& f, const QString& rangeText) const {
    GamePanel p;
    p.kind = GamePanel::Kind::Stopped;
    p.heading = QStringLiteral("游戏结束");
    // Match-and-clear's stopped panel leaves out the escape count.
    const QString counts = m_game == Game::WhackAMole
                               ? QStringLiteral("√ ") + num(f.right) + QStringLiteral(" × ") + num(f.wrong) +
                                     QStringLiteral(" ↓") + num(f.escapes)
                               : QStringLiteral("√ ") + num(f.right) + QStringLiteral("  × ") + num(f.wrong);
    // The first line names the chosen range instead of the level.
    p.lines = {QStringLiteral(" 范围：") + rangeText, QStringLiteral("得分： ") + f.scoreText + QStringLiteral("分。"),
               counts, QStringLiteral("用时：") + f.durationText};
    p.buttons = {QString(), QStringLiteral("再见")};
    return p;
}
