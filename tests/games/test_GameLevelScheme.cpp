/*
 * Tests the level rules of the two games in both modes: the pass mark for each level, the outcome
 * that check returns for a level score and a fault count, advancing, the clock line and the
 * wording of each announcement panel. Every case builds its scheme with schemeAt, so each test
 * relies on begin putting the scheme at level 1 and on advance moving up one level at a time. The
 * cases are data-driven: each _data slot fills a table, and its partner fetches the row and
 * compares one call's result.
 */
#include "games/GameLevelScheme.h"

#include <QTest>

using Scheme = GameLevelScheme;
// QTest data columns and QFETCH take only registered metatypes, so the scheme's three enums are
// declared here before any table uses them.
Q_DECLARE_METATYPE(Scheme::Outcome)
Q_DECLARE_METATYPE(Scheme::Mode)
Q_DECLARE_METATYPE(Scheme::Game)

namespace {
// Brings a scheme to a level with a level score.
Scheme schemeAt(Scheme::Game game, Scheme::Mode mode, int level, int levelScore) {
    Scheme s(game);
    s.begin(mode);
    while (s.level() < level)
        s.advance();
    // The score is set after the loop because advance resets the level score to 0, as
    // advanceStartsAFreshLevel checks. Setting it earlier would lose it.
    s.setLevelScore(levelScore);
    return s;
}
} // namespace

class TestGameLevelScheme : public QObject {
    Q_OBJECT
private slots:
    // The rows fit a mark of 20 doubled for each level past the first, so level 5 gives 20 × 2⁴ =
    // 320 and level 12 gives 20 × 2¹¹ = 40960. The level 12 value is above 32767, the largest
    // signed 16-bit number.
    void passMarkDoublesEveryLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("mark");
        QTest::newRow("1") << 1 << 20.0;
        QTest::newRow("2") << 2 << 40.0;
        QTest::newRow("5") << 5 << 320.0;
        QTest::newRow("10") << 10 << 10240.0;
        QTest::newRow("12, past 16-bit") << 12 << 40960.0;
    }
    void passMarkDoublesEveryLevel() {
        QFETCH(int, level);
        QFETCH(double, mark);
        QCOMPARE(Scheme::threshold(level), mark);
    }

    // The faults column carries the same number as the level score in every row.
    void checkDecidesInOrder_data() {
        QTest::addColumn<Scheme::Game>("game");
        QTest::addColumn<Scheme::Mode>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("levelScore");
        QTest::addColumn<int>("faults");
        QTest::addColumn<Scheme::Outcome>("outcome");
        const auto mole = Scheme::Game::WhackAMole;
        const auto match = Scheme::Game::MatchAndClear;
        const auto levels = Scheme::Mode::Levels;
        const auto timed = Scheme::Mode::Timed;
        QTest::newRow("below the mark") << mole << levels << 1 << 19 << 0 << Scheme::Outcome::GoOn;
        QTest::newRow("at the mark") << mole << levels << 1 << 20 << 0 << Scheme::Outcome::LevelPassed;
        // At level 10 in Levels mode, reaching the mark ends the game as all passed.
        QTest::newRow("level 10 passed") << mole << levels << 10 << 10240 << 0 << Scheme::Outcome::AllPassed;
        QTest::newRow("timed mode moves on") << mole << timed << 1 << 20 << 0 << Scheme::Outcome::NextLevel;
        // In Timed mode the same score at level 10 gives NextLevel, because only Levels mode stops
        // after level 10.
        QTest::newRow("timed past 10") << mole << timed << 10 << 10240 << 0 << Scheme::Outcome::NextLevel;
        QTest::newRow("faults -10 still play") << mole << levels << 1 << -10 << -10 << Scheme::Outcome::GoOn;
        // Down to -10 play goes on; at -11 the game is over.
        QTest::newRow("faults -11 end") << mole << levels << 1 << -11 << -11 << Scheme::Outcome::GameOver;
        // At level 1 there is no level failure, so even -100 gives GameOver.
        QTest::newRow("level 1 never fails") << mole << levels << 1 << -100 << -100 << Scheme::Outcome::GameOver;
        QTest::newRow("-3 holds at level 2") << mole << levels << 2 << -3 << -3 << Scheme::Outcome::GoOn;
        QTest::newRow("-4 fails level 2") << mole << levels << 2 << -4 << -4 << Scheme::Outcome::LevelFailed;
        // With -100 at level 2, LevelFailed wins over GameOver. The level-failure test must
        // therefore come first in check.
        QTest::newRow("failure before game over")
            << mole << levels << 2 << -100 << -100 << Scheme::Outcome::LevelFailed;
        QTest::newRow("timed never fails") << mole << timed << 3 << -100 << -100 << Scheme::Outcome::GameOver;
        // The fault margin per level depends on the game: whack-a-mole fails level 2 at -4,
        // match-and-clear only at -5.
        QTest::newRow("match: -4 holds") << match << levels << 2 << -4 << -4 << Scheme::Outcome::GoOn;
        QTest::newRow("match: -5 fails") << match << levels << 2 << -5 << -5 << Scheme::Outcome::LevelFailed;
    }
    void checkDecidesInOrder() {
        QFETCH(Scheme::Game, game);
        QFETCH(Scheme::Mode, mode);
        QFETCH(int, level);
        QFETCH(int, levelScore);
        QFETCH(int, faults);
        QFETCH(Scheme::Outcome, outcome);
        QCOMPARE(schemeAt(game, mode, level, levelScore).check(faults), outcome);
    }

    // Advancing from level 3 with 95 points gives level 4 with 0 points. A later begin goes back
    // to level 1 in the new mode.
    void advanceStartsAFreshLevel() {
        Scheme s = schemeAt(Scheme::Game::WhackAMole, Scheme::Mode::Levels, 3, 95);
        s.advance();
        QCOMPARE(s.level(), 4);
        QCOMPARE(s.levelScore(), 0);
        QCOMPARE(s.levelLabel(), QStringLiteral("第4关"));
        s.begin(Scheme::Mode::Timed);
        QCOMPARE(s.level(), 1);
        QCOMPARE(s.mode(), Scheme::Mode::Timed);
    }

    void clockLine_data() {
        QTest::addColumn<Scheme::Mode>("mode");
        QTest::addColumn<int>("levelScore");
        QTest::addColumn<double>("elapsed");
        // QFETCH must name the exact type given to addColumn, so the limit is fetched as float and
        // not as double.
        QTest::addColumn<float>("limit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("timeUp");
        const auto levels = Scheme::Mode::Levels;
        const auto timed = Scheme::Mode::Timed;
        // Seconds are not zero-padded, so 187 s becomes 3:7. Progress is elapsed over limit × 60,
        // here 187 / 300.
        QTest::newRow("timed") << timed << 0 << 187.0 << 5.0f << "3:7 / 5"
                               << "3:7" << 187.0 / 300 << false;
        // Elapsed time is rounded half to even: 186.5 s goes down to 186 (3:6), and 187.5 s goes
        // up to 188 (3:8).
        QTest::newRow("half to even, down") << timed << 0 << 186.5 << 5.0f << "3:6 / 5"
                                            << "3:6" << 186.5 / 300 << false;
        QTest::newRow("half to even, up") << timed << 0 << 187.5 << 5.0f << "3:8 / 5"
                                          << "3:8" << 187.5 / 300 << false;
        QTest::newRow("time up") << timed << 0 << 60.0 << 1.0f << "1:0 / 1"
                                 << "1:0" << 1.0 << true;
        // A limit of 0 counts as time up at once, with a full bar and no division by zero.
        QTest::newRow("no limit ends at once") << timed << 0 << 0.5 << 0.0f << "0:0 / 0"
                                               << "0:0" << 1.0 << true;
        // In Levels mode the label is level score over the level's mark, and progress is 5 / 20 =
        // 0.25. The duration still follows elapsed time, so 30 s shows as 0:30.
        QTest::newRow("levels") << levels << 5 << 30.0 << 5.0f << "5 / 20"
                                << "0:30" << 0.25 << false;
        // A negative score gives an empty bar, not a negative progress value.
        QTest::newRow("negative score, empty bar") << levels << -3 << 1.0 << 5.0f << "-3 / 20"
                                                   << "0:1" << 0.0 << false;
    }
    void clockLine() {
        QFETCH(Scheme::Mode, mode);
        QFETCH(int, levelScore);
        QFETCH(double, elapsed);
        QFETCH(float, limit);
        QFETCH(QString, label);
        QFETCH(QString, duration);
        QFETCH(double, progress);
        QFETCH(bool, timeUp);
        const Scheme::ClockLine line =
            schemeAt(Scheme::Game::WhackAMole, mode, 1, levelScore).clockLine(elapsed, limit);
        QCOMPARE(line.label, label);
        QCOMPARE(line.durationText, duration);
        QCOMPARE(line.progress, progress);
        QCOMPARE(line.timeUp, timeUp);
    }

    void panels_data() {
        QTest::addColumn<Scheme::Game>("game");
        QTest::addColumn<int>("which");
        // The which column picks the panel method in the switch in panels: 0 pause, 1 passed, 2
        // all passed, 3 failed, 4 game over, 5 time up, 6 stopped.
        QTest::addColumn<QStringList>("expected"); // heading, four lines, two tags
        const Scheme::Game mole = Scheme::Game::WhackAMole;
        const Scheme::Game match = Scheme::Game::MatchAndClear;
        QTest::newRow("pause") << mole << 0
                               << QStringList{"暂停公告", "现在暂停，您可以", "",      "按回车继续，按ESC退出",
                                              "\"",       "继续玩",           "不玩了"};
        QTest::newRow("match pause")
            << match << 0
            << QStringList{"暂停公告", "现在暂停，您可以", "回车继续，ESC结束", "按回车继续，按ESC退出", "\"", "继续玩",
                           "不玩了"};
        QTest::newRow("passed") << mole << 1
                                << QStringList{"过关通告",       "恭喜您", "顺利通过了第3关", "本关得分：25",
                                               "本关用时：1分4", "下一关", "不玩了"};
        // Match-and-clear lists the time before the score, where whack-a-mole lists the score
        // first.
        QTest::newRow("match passed") << match << 1
                                      << QStringList{"过关通告",     "恭喜您", "顺利通过了第3关", "本关用时：1分4",
                                                     "本关得分：25", "下一关", "不玩了"};
        QTest::newRow("all passed") << mole << 2
                                    << QStringList{"通关公告", "您太厉害了。", "居然全部通关了。", "", "", "", "再见"};
        QTest::newRow("match all passed")
            << match << 2 << QStringList{"通关公告", "您太厉害了。", "居然全部通关了。", "", "", "", "不玩了"};
        QTest::newRow("failed") << mole << 3 << QStringList{"失败通告",
                                                            "对不起，第3关挑战失败。",
                                                            "1、不玩了：结束当前训练。",
                                                            "2、重新来：继续挑战本关。",
                                                            "＠＠＠＠",
                                                            "重新来",
                                                            "不玩了"};
        QTest::newRow("game over") << mole << 4 << QStringList{"游戏结束",  " 难度：第3关", "得分： 0.5分。",
                                                               "√ 7× 2 ↓4", "用时：1:5",    "",
                                                               "再见"};
        QTest::newRow("match game over")
            << match << 4
            << QStringList{"游戏结束", " 难度：第3关", "得分： 0.5分。", "√　7 ×　2 ↓　4", "用时：1:5", "", "再见"};
        QTest::newRow("time up") << mole << 5 << QStringList{"游戏结束",  " 难度：第3关",  "得分： 0.5分。",
                                                             "√ 7 ×2 ↓4", "用时：1:5 / 2", "",
                                                             "再见"};
        QTest::newRow("match time up")
            << match << 5
            << QStringList{"游戏结束", " 难度：第3关", "得分： 0.5分。", "√　7 ×　2 ↓　4", "用时：1:5", "", "再见"};
        QTest::newRow("stopped") << mole << 6
                                 << QStringList{"游戏结束", " 范围：147", "得分： 0.5分。", "√ 7 × 2 ↓4", "用时：1:5",
                                                "",         "再见"};
        QTest::newRow("match stopped") << match << 6 << QStringList{"游戏结束", " 范围：147", "得分： 0.5分。",
                                                                    "√ 7  × 2", "用时：1:5",  "",
                                                                    "再见"};
    }
    void panels() {
        QFETCH(Scheme::Game, game);
        QFETCH(int, which);
        QFETCH(QStringList, expected);
        // Level 3 with 25 points supplies "第3关" and "本关得分：25". The figures hold the score text,
        // the counts 7 and 2, the count shown after ↓, and the duration.
        const Scheme s = schemeAt(game, Scheme::Mode::Levels, 3, 25);
        const Scheme::RunFigures f{QStringLiteral("0.5"), 7, 2, 4, QStringLiteral("1:5")};
        GamePanel p;
        switch (which) {
        case 0:
            p = s.pausePanel();
            break;
        case 1:
            // 64.5 seconds shows as "1分4" on the passed panel.
            p = s.levelPassedPanel(64.5);
            break;
        case 2:
            p = s.allPassedPanel();
            break;
        case 3:
            p = s.levelFailedPanel();
            break;
        case 4:
            p = s.gameOverPanel(f);
            break;
        case 5:
            // Whack-a-mole shows the time text passed here ("1:5 / 2"). Match-and-clear shows the
            // duration from the figures instead.
            p = s.timeUpPanel(f, QStringLiteral("1:5 / 2"));
            break;
        default:
            p = s.stoppedPanel(f, QStringLiteral("147"));
            break;
        }
        // The heading, lines and tags are joined into one list, so a failing row prints the whole
        // panel at once.
        const QStringList actual{p.heading, p.lines[0], p.lines[1], p.lines[2], p.lines[3], p.buttons[0], p.buttons[1]};
        QCOMPARE(actual, expected);
        // Enter presses the first button unless its tag is empty, as on the all-passed panels.
        // There it presses the second.
        QCOMPARE(p.enterButton(), p.buttons[0].isEmpty() ? 1 : 0);
    }
};

// QCoreApplication is enough because no widget is built, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGameLevelScheme)
#include "test_GameLevelScheme.moc"
