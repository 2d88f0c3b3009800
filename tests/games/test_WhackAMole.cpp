/*
 * Drives WhackAMole through key presses and half-second ticks with scripted random draws. It
 * checks which keys moles show, where they appear, when they escape, how hits, misses and Num Lock
 * are scored, and how the level, timed, pause, stop and farewell paths end. Tests read the shared
 * context, the sound log, the dialog answers and the history table from TestServices. A countdown
 * runs on the first ticks after start and the play clock starts at 2.0 s, so many checks fall at
 * 3.0 s, or at 2.0 s plus a time limit. Mole slots are numbered from 1.
 */
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "games/MoleField.h"
#include "games/MoleKeys.h"
#include "games/WhackAMole.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {
// Mode 0 plays levels and mode 1 is timed; map 1 is the random layout.
MoleSettings settingsFor(const QString& range, const QString& count = QStringLiteral("1"), int mode = 0, int map = 0) {
    MoleSettings s;
    s.rangeText = range;
    s.countText = count;
    s.modeIndex = mode;
    s.mapIndex = map;
    return s;
}

// Keys in slot order, from 1 to moleCount.
QStringList keysOf(const WhackAMole& game) {
    QStringList keys;
    for (int k = 1; k <= game.moleCount(); ++k)
        keys << game.slot(k).key;
    return keys;
}

// A keypad character no mole shows.
QString missingKey(const WhackAMole& game) {
    // Tries the keypad set in order and returns an empty string when every character is shown.
    for (const QChar c : QStringLiteral("0123456789.+-*/┛"))
        if (!keysOf(game).contains(QString(c)))
            return QString(c);
    return QString();
}
} // namespace

class TestWhackAMole : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    std::unique_ptr<WhackAMole> game;
    // Test clock in seconds; startGame resets it to 0.
    double now = 0;

    void startGame(const MoleSettings& s) {
        now = 0;
        game->start(s, now);
    }
    // Clock ticks every half second up to and including `until`.
    void tickUntil(double until) {
        // The 1e-9 slack keeps rounding in `until` from skipping the last tick.
        while (now + 0.5 <= until + 1e-9) {
            now += 0.5;
            game->tick(now);
        }
    }
    // Hits enough moles to reach the pass mark of the current level.
    void passLevel() { hit(int(GameLevelScheme::threshold(game->level())) - game->levelScore()); }
    // Hits the first mole `n` times at the current time.
    void hit(int n) {
        // Slot 1 is read again each time, because a hit gives the slot a new key.
        for (int i = 0; i < n; ++i)
            game->key(game->slot(1).key, now);
    }

private slots:
    void init() {
        t = std::make_unique<TestServices>();
        game = std::make_unique<WhackAMole>(t->services);
    }
    void cleanup() {
        game.reset();
        t.reset();
    }

    void hitAndMissBookkeeping() {
        // "147" with two moles: the first draw gives "1", the second draws "1" again (taken) and then "4".
        t->random.script({0.0, 0.0, 0.5});
        startGame(settingsFor(QStringLiteral("147"), QStringLiteral("2")));
        QCOMPARE(keysOf(*game), (QStringList{"1", "4"}));
        // Each key has its own hole: 1 sits at 19 and 4 at 13.
        QCOMPARE(game->slot(1).hole, 19);
        QCOMPARE(game->slot(2).hole, 13);
        QCOMPARE(game->caption(13), QStringLiteral("4"));
        // One 0.wav plays for each mole shown.
        QCOMPARE(t->sound.effects, (QStringList{"\\sound\\0.wav", "\\sound\\0.wav"}));

        game->key(QStringLiteral("4"), now);
        QCOMPARE(t->context().RightCount, 1);
        QCOMPARE(game->levelScore(), 1);
        QCOMPARE(game->rightLabel(), QStringLiteral("√ 1"));
        QCOMPARE(game->records().first(), QStringLiteral("√ +1 4"));
        // A hit plays chord.wav, then 0.wav as the slot shows its next mole.
        QCOMPARE(t->sound.effects.mid(2), (QStringList{"\\sound\\chord.wav", "\\sound\\0.wav"}));
        // The only character no mole showed.
        QCOMPARE(game->slot(2).key, QStringLiteral("7"));
        QCOMPARE(game->slot(2).hole, 7);
        // The old hole's caption clears once the mole moves.
        QCOMPARE(game->caption(13), QString());
        QCOMPARE(game->caption(7), QStringLiteral("7"));

        game->key(QStringLiteral("9"), now);
        QCOMPARE(t->context().WrongCount, 1);
        // A miss costs a fault point and a level point, so the level score drops from 1 to 0.
        QCOMPARE(game->faultPoints(), -1);
        QCOMPARE(game->levelScore(), 0);
        QCOMPARE(game->wrongLabel(), QStringLiteral("× 1"));
        QCOMPARE(game->records().first(), QStringLiteral("× -1 9"));
        QCOMPARE(t->sound.effects.last(), QStringLiteral("\\sound\\1.wav"));

        game->key(MoleKeys::NumLockMarker, now);
        QCOMPARE(t->context().WrongCount, 2);
        // Num Lock costs 100: fault points go from −1 to −101 and the level score from 0 to −100.
        // It counts as one wrong key.
        QCOMPARE(game->faultPoints(), -101);
        QCOMPARE(game->levelScore(), -100);
        QCOMPARE(game->records().first(), QStringLiteral("× -100 num"));
        // Three key events leave three records.
        QCOMPARE(game->records().size(), 3);
    }

    // A key before start is ignored. While paused, both a hit on a shown mole and a miss are
    // ignored as well.
    void keysCountOnlyWhileTheClockRuns() {
        game->key(QStringLiteral("1"), now);
        QCOMPARE(t->context().WrongCount, 0);
        startGame(settingsFor(QStringLiteral("147")));
        QVERIFY(game->pause(now));
        game->key(missingKey(*game), now);
        game->key(game->slot(1).key, now);
        QCOMPARE(t->context().WrongCount, 0);
        QCOMPARE(t->context().RightCount, 0);
        QVERIFY(game->records().isEmpty());
    }

    void countdownStartsTheClockAtTheFourthTick() {
        startGame(settingsFor(QStringLiteral("147")));
        // Keys count from Start on, during the countdown too.
        hit(1);
        QCOMPARE(t->context().RightCount, 1);
        // Countdown after each half-second tick from 0.5 s to 3.0 s. It reaches 0 at 2.0 s and
        // stays at 1 at 2.5 s and 3.0 s.
        const QList<int> expected{-3, -2, -1, 0, 1, 1};
        for (int i = 0; i < expected.size(); ++i) {
            tickUntil(now + 0.5);
            QCOMPARE(game->startCountdown(), expected[i]);
        }
        // The clock started at 2.0 s; the sixth tick at 3.0 s is the first full one after it.
        QCOMPARE(game->elapsed(), 1.0);
        QCOMPARE(t->context().DurationText, QStringLiteral("0:1"));
        // The mole hit at Start came up again at 0 s and escaped at this tick: the level score is
        // back to 0, the score keeps the hit (no penalty set).
        QCOMPARE(game->escapes(), 1);
        QCOMPARE(game->clockLabel(), QStringLiteral("0 / 20"));
        QCOMPARE(game->scoreLabel(), QStringLiteral("1分"));
    }

    // A single mole at level 1 shows for 3000 ms, so the mole shown at 0 s escapes at the first
    // tick at or after 3.0 s.
    void molesEscapeAtTheirShowTime() {
        MoleSettings s = settingsFor(QStringLiteral("147"));
        s.penaltyText = QStringLiteral("1");
        startGame(s);
        const QString first = game->slot(1).key;
        tickUntil(2.5);
        QCOMPARE(game->escapes(), 0);
        tickUntil(3.0);
        QCOMPARE(game->escapes(), 1);
        QCOMPARE(game->faultPoints(), -1);
        QCOMPARE(game->levelScore(), -1);
        QCOMPARE(game->records().first(), QStringLiteral("× -1 ↓ ") + first);
        QCOMPARE(game->escapeLabel(), QStringLiteral(" ↓1"));
        // Escapes count as errors in the score.
        QCOMPARE(game->scoreLabel(), QStringLiteral("-1分"));
        QVERIFY(game->slot(1).key != first);
        // The new mole's show time is the time of the tick that replaced the old one.
        QCOMPARE(game->slot(1).shownAt, 3.0);

        // A mole hit into place between ticks stays until the first tick at or after its show time.
        now = 3.2;
        hit(1);
        // Shown at 3.2 s, this mole is due at 6.2 s. The tick at 6.0 s is too early, and the tick
        // at 6.5 s takes it.
        tickUntil(6.0);
        QCOMPARE(game->escapes(), 1);
        tickUntil(6.5);
        QCOMPARE(game->escapes(), 2);
    }

    // The rows fit 3000 ms at level 1, plus 320 per extra mole (3 moles give 3640), minus 220 per
    // level above 1, minus a level-score term rounded toward zero (39 takes off 1 ms, −39 adds 1).
    // Level 10 with a score of 5000 gives 3000 − 1980 − 250 = 770.
    void showTimeRule_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("moles");
        QTest::addColumn<int>("levelScore");
        QTest::addColumn<int>("ms");
        QTest::newRow("level 1, one mole") << 1 << 1 << 0 << 3000;
        QTest::newRow("level 1, three moles") << 1 << 3 << 0 << 3640;
        QTest::newRow("level 10, score 5000") << 10 << 1 << 5000 << 770;
        QTest::newRow("truncated toward zero, up") << 1 << 1 << 39 << 2999;
        QTest::newRow("truncated toward zero, down") << 1 << 1 << -39 << 3001;
    }
    void showTimeRule() {
        QFETCH(int, level);
        QFETCH(int, moles);
        QFETCH(int, levelScore);
        QFETCH(int, ms);
        QCOMPARE(WhackAMole::showTimeFor(level, moles, levelScore), ms);
    }

    // The rows fit a cap of one below the set's size: 147 allows 2 moles, the custom two-character
    // set 12 allows 1, and the seven-character set allows all 3. 随机 gives one mole.
    void moleCountIsCappedByTheSet_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("moles");
        QTest::newRow("随机 is one mole") << "随机"
                                          << "3" << 1;
        QTest::newRow("147 with 3") << "147"
                                    << "3" << 2;
        QTest::newRow("147 with 2") << "147"
                                    << "2" << 2;
        QTest::newRow("147 with 1") << "147"
                                    << "1" << 1;
        QTest::newRow("0.+-*/┛ with 3") << "0.+-*/┛"
                                        << "3" << 3;
        QTest::newRow("custom 12") << "自定义"
                                   << "3" << 1;
    }
    void moleCountIsCappedByTheSet() {
        QFETCH(QString, range);
        QFETCH(QString, count);
        QFETCH(int, moles);
        // The custom range reads its set from this preset in KeyRange[0].
        t->context().KeyRange[0] = QStringLiteral("12");
        startGame(settingsFor(range, count));
        QCOMPARE(game->moleCount(), moles);
        const QStringList keys = keysOf(*game);
        // No two moles share a key.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), moles);
        // Show time grows by 320 ms for each mole beyond the first.
        QCOMPARE(game->showTime(), 3000 + 320 * (moles - 1));
    }

    // With a two-character set and one mole, each hit has to switch to the other character.
    void customPairAlternates() {
        t->context().KeyRange[0] = QStringLiteral("12");
        startGame(settingsFor(QStringLiteral("自定义"), QStringLiteral("2")));
        QString last = game->slot(1).key;
        for (int i = 0; i < 6; ++i) {
            hit(1);
            QVERIFY(game->slot(1).key != last);
            QVERIFY(QStringLiteral("12").contains(game->slot(1).key));
            last = game->slot(1).key;
        }
    }

    // A draw picks one group from the vertical or horizontal family. A range that is itself an
    // item is kept as it is, and 随机 stays as the marker.
    void keySetFromTheRange_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("set");
        QTest::newRow("垂直随机") << "垂直随机" << 0.5 << "258";
        QTest::newRow("0垂直随机") << "0垂直随机" << 0.0 << "0147";
        QTest::newRow("水平随机") << "水平随机" << 0.99 << "789";
        QTest::newRow("0水平随机") << "0水平随机" << 0.99 << "0.+-*/┛";
        QTest::newRow("an item is its own set") << "0258/" << 0.0 << "0258/";
        QTest::newRow("随机 stays a marker") << "随机" << 0.0 << "随机";
    }
    void keySetFromTheRange() {
        QFETCH(QString, range);
        QFETCH(double, draw);
        QFETCH(QString, set);
        t->random.script({draw});
        startGame(settingsFor(range));
        QCOMPARE(t->context().KeyRange[0], set);
        // RangeText keeps the text as entered, not the drawn set.
        QCOMPARE(t->context().RangeText, range);
    }

    // KeyRange[14] holds every key the 随机 marker draws from. Over 200 hits, each mole's hole
    // matches MoleField::keypadHole for its key.
    void randomMarkerDrawsFromTheKeyGroups() {
        startGame(settingsFor(QStringLiteral("随机")));
        const QString all = t->context().KeyRange[14];
        for (int i = 0; i < 200; ++i) {
            QVERIFY(all.contains(game->slot(1).key));
            QCOMPARE(game->slot(1).hole, MoleField::keypadHole(game->slot(1).key));
            hit(1);
        }
    }

    // The one-character preset in KeyRange[0] is replaced by the digits of the custom text, 8 9
    // becoming 89, which allows one mole.
    void unplayableCustomSetFallsBack() {
        t->context().KeyRange[0] = QStringLiteral("1");
        MoleSettings s = settingsFor(QStringLiteral("自定义"), QStringLiteral("3"));
        s.customText = QStringLiteral("8 9");
        startGame(s);
        QCOMPARE(t->context().KeyRange[0], QStringLiteral("89"));
        QCOMPARE(game->moleCount(), 1);
    }

    // Colours follow escape order: red, then blue, then black. All three moles show at 0 s. After
    // slot 1 is hit at 0.3 s, its new mole is due last and turns black, and the other two move up.
    void escapeOrderColours() {
        startGame(settingsFor(QStringLiteral("0.+-*/┛"), QStringLiteral("3")));
        using C = MoleSlot::Colour;
        QCOMPARE(game->slot(1).colour, C::Red);
        QCOMPARE(game->slot(2).colour, C::Blue);
        QCOMPARE(game->slot(3).colour, C::Black);
        now = 0.3;
        game->key(game->slot(1).key, now);
        QCOMPARE(game->slot(1).colour, C::Black);
        QCOMPARE(game->slot(2).colour, C::Red);
        QCOMPARE(game->slot(3).colour, C::Blue);
    }

    // Map index 1 is the random layout, where two hole numbers can share a spot. Over 3000 hits
    // cycling through the slots, no two of the three moles ever sit on the same spot.
    void randomMapNeverStacksMoles() {
        startGame(settingsFor(QStringLiteral("0.+-*/┛"), QStringLiteral("3"), 0, 1));
        QCOMPARE(game->map(), MoleMap::Random);
        // Holes 25 and 26 lie on the same spot of this map.
        QCOMPARE(game->holes()[25], game->holes()[26]);
        for (int i = 0; i < 3000; ++i) {
            const int k = i % 3 + 1;
            game->key(game->slot(k).key, now);
            QSet<QPoint> spots;
            for (int j = 1; j <= 3; ++j)
                spots.insert(game->holes()[game->slot(j).hole]);
            QCOMPARE(spots.size(), 3);
        }
    }

    // On the fixed map, some keypad holes are shifted from their base coordinates by the offsets
    // written out here. molePosition places the mole at (−100, −90) from its hole.
    void fixedMapMovesTheKeypadHoles() {
        const auto fixed = MoleField::holes(MoleMap::Fixed);
        QCOMPARE(fixed[25], QPoint(5895 - 570, 5970 + 200));
        QCOMPARE(fixed[16], QPoint(9525, 3510 - 200));
        QCOMPARE(fixed[10], QPoint(9540, 2295 - 100));
        QCOMPARE(MoleField::molePosition(fixed[25]), QPoint(5225, 6080));
    }

    // A Num Lock in level 1 ends the game, and in timed mode it also ends the game at level 2. In
    // level mode from level 2, it only fails the level.
    void numLockFailsTheLevelBeforeTheGame_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reachLevel2");
        QTest::addColumn<int>("panel");
        QTest::newRow("level 1: game over") << 0 << false << int(GamePanel::Kind::GameOver);
        QTest::newRow("timed, level 2: game over") << 1 << true << int(GamePanel::Kind::GameOver);
        QTest::newRow("levels, level 2: level failed") << 0 << true << int(GamePanel::Kind::LevelFailed);
    }
    void numLockFailsTheLevelBeforeTheGame() {
        QFETCH(int, mode);
        QFETCH(bool, reachLevel2);
        QFETCH(int, panel);
        startGame(settingsFor(QStringLiteral("147"), QStringLiteral("1"), mode));
        tickUntil(3.0);
        if (reachLevel2) {
            passLevel();
            tickUntil(now + 0.5);
            // Timed mode passes a level without a panel, so the button is pressed only when one is
            // shown.
            if (game->panel())
                QCOMPARE(game->pressPanelButton(0, now), WhackAMole::Action::NextLevel);
            QCOMPARE(game->level(), 2);
            QCOMPARE(t->context().Level, 2);
        }
        game->key(MoleKeys::NumLockMarker, now);
        // The penalty is applied at once, but the outcome waits for the next tick.
        QVERIFY(game->clockRunning());
        tickUntil(now + 0.5);
        QVERIFY(game->panel());
        QCOMPARE(int(game->panel()->kind), panel);
        QVERIFY(!game->clockRunning());
        if (panel == int(GamePanel::Kind::LevelFailed)) {
            QCOMPARE(game->phase(), WhackAMole::Phase::Halted);
            // Failing a level resets both the level score and the fault points to 0.
            QCOMPARE(game->levelScore(), 0);
            QCOMPARE(game->faultPoints(), 0);
            QCOMPARE(game->pressPanelButton(0, now + 5), WhackAMole::Action::Resumed);
            QCOMPARE(game->level(), 2);
            QVERIFY(game->clockRunning());
        } else {
            QCOMPARE(game->phase(), WhackAMole::Phase::Ended);
            QCOMPARE(game->panel()->lines[0], QStringLiteral(" 难度：第%1关").arg(game->level()));
        }
    }

    void levelsModePassesTenLevels() {
        startGame(settingsFor(QStringLiteral("147")));
        tickUntil(3.0);
        game->key(QStringLiteral("5"), now); // a miss: its fault point outlives the level
        const int faults = game->faultPoints();
        QVERIFY(faults < 0);
        for (int level = 1; level <= 10; ++level) {
            passLevel();
            // A pass is judged on the tick after the last hit.
            tickUntil(now + 0.5);
            QVERIFY(game->panel());
            if (level == 10)
                break;
            QCOMPARE(game->panel()->kind, GamePanel::Kind::LevelPassed);
            QCOMPARE(game->panel()->lines[1], QStringLiteral("顺利通过了第%1关").arg(level));
            QCOMPARE(game->phase(), WhackAMole::Phase::Halted);
            // A minute with the panel open does not count as play.
            const double before = game->elapsed();
            now += 60;
            QCOMPARE(game->pressPanelButton(0, now), WhackAMole::Action::NextLevel);
            QCOMPARE(game->level(), level + 1);
            QCOMPARE(game->levelScore(), 0);
            QCOMPARE(game->faultPoints(), faults);
            QCOMPARE(game->levelLabel(), QStringLiteral("第%1关").arg(level + 1));
            tickUntil(now + 0.5);
            // The resumed clock leaves out the minute the panel was open.
            QVERIFY(game->elapsed() - before < 2);
        }
        QCOMPARE(game->panel()->kind, GamePanel::Kind::AllPassed);
        // After level 10, the AllPassed panel ends the game outright.
        QCOMPARE(game->phase(), WhackAMole::Phase::Ended);
        QCOMPARE(t->context().Level, 10);
    }

    // Timed mode shows no panel on a pass; the level just rises, here to 11, with a show time of
    // 3000 − 220 × 10 = 800 ms.
    void timedModeRisesPastTenUntilTimeUp() {
        MoleSettings s = settingsFor(QStringLiteral("147"), QStringLiteral("1"), 1);
        s.minutesText = QStringLiteral("5");
        startGame(s);
        tickUntil(3.0);
        for (int level = 1; level <= 10; ++level) {
            passLevel();
            tickUntil(now + 0.5);
            QVERIFY(!game->panel());
            QCOMPARE(game->level(), level + 1);
        }
        QCOMPARE(game->levelLabel(), QStringLiteral("第11关"));
        QCOMPARE(game->showTime(), 3000 - 220 * 10);
        QVERIFY(game->clockLabel().endsWith(QStringLiteral(" / 5")));
        // The clock started at 2.0 s, so the 5-minute limit falls at 302.0 s; half a second
        // earlier it is not yet time up.
        now = 2.0 + 299.5;
        game->tick(now);
        QVERIFY(!game->panel() || game->panel()->kind != GamePanel::Kind::TimeUp);
        now = 2.0 + 300;
        game->tick(now);
        QVERIFY(game->panel());
        QCOMPARE(game->panel()->kind, GamePanel::Kind::TimeUp);
        QCOMPARE(game->panel()->lines[3], QStringLiteral("用时：5:0 / 5"));
    }

    // Empty minutes text gives a one-minute limit, so time is up at 2.0 + 60 = 62.0 s and not at
    // 61.5 s.
    void timedModeWithoutMinutesPlaysOne() {
        MoleSettings s = settingsFor(QStringLiteral("147"), QStringLiteral("1"), 1);
        s.minutesText = QString();
        startGame(s);
        QCOMPARE(t->context().TimeLimit, 1.0f);
        tickUntil(3.0);
        now = 61.5;
        game->tick(now);
        QVERIFY(!game->panel());
        now = 62.0;
        game->tick(now);
        QVERIFY(game->panel());
        QCOMPARE(game->panel()->kind, GamePanel::Kind::TimeUp);
    }

    // Paused at 2.6 s, which is 0.6 s of play, and resumed at 12.6 s, so 10 s are held back from
    // both the clock and the mole's due time. At 12.9 s the clock shows 0.6 + 0.3 = 0.9, and the
    // mole due at 3.0 s is now due at 13.0 s.
    void pauseMovesTheClockAndTheMoles() {
        startGame(settingsFor(QStringLiteral("147")));
        tickUntil(2.5);
        QVERIFY(game->pause(2.6));
        QCOMPARE(game->panel()->kind, GamePanel::Kind::Pause);
        game->tick(5.0); // a stray tick while paused changes nothing
        QCOMPARE(game->escapes(), 0);
        QCOMPARE(game->pressPanelButton(0, 12.6), WhackAMole::Action::Resumed);
        now = 12.9;
        game->tick(now);
        QCOMPARE(game->elapsed(), 0.9);
        QCOMPARE(game->escapes(), 0);
        now = 13.0;
        game->tick(now);
        QCOMPARE(game->escapes(), 1);
    }

    // Twelve hits follow the first escape at 3.0 s. The stop comes at 4.0 s, so the saved duration
    // is 2 s of clock.
    void stopAndFarewellWriteOneRecord() {
        t->context().UserName = QStringLiteral("李华");
        MoleSettings s = settingsFor(QStringLiteral("147"));
        s.percentScale = true;
        startGame(s);
        tickUntil(3.0);
        hit(12);
        tickUntil(4.0);
        game->stop();
        QCOMPARE(game->panel()->kind, GamePanel::Kind::Stopped);
        QCOMPARE(game->panel()->lines[0], QStringLiteral(" 范围：147"));
        QCOMPARE(game->panel()->lines[1], QStringLiteral("得分： 6分。"));
        // Button 0 on the stopped panel does nothing and saves nothing. Button 1 says farewell,
        // returns to Idle and writes the row.
        QCOMPARE(game->pressPanelButton(0, now), WhackAMole::Action::None);
        QCOMPARE(HistoryStore::count(t->database.db), 0);
        QCOMPARE(game->pressPanelButton(1, now), WhackAMole::Action::Farewell);
        QCOMPARE(game->phase(), WhackAMole::Phase::Idle);
        QVERIFY(!game->molesShown());
        QList<HistoryEntry> rows;
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].form, QStringLiteral("打地鼠"));
        QCOMPARE(rows[0].range, QStringLiteral("147"));
        QCOMPARE(rows[0].difficulty, QStringLiteral("整数随机,小数0,1关"));
        QCOMPARE(rows[0].right, QStringLiteral("12"));
        QCOMPARE(rows[0].score, QStringLiteral("6"));
        QCOMPARE(rows[0].duration, QStringLiteral("0:2"));
        // The key record (twelve hits and the escape at 3 s) outlives the run.
        QCOMPARE(game->records().size(), 13);
    }

    // The game's "再见" saves as every module does: a refused row is offered again.
    void farewellRetriesARefusedRow() {
        startGame(settingsFor(QStringLiteral("147")));
        hit(3);
        game->stop();
        // One write fails with SQLite's disk-full code. The dialog is answered Yes, so the save
        // runs again and the row is stored.
        t->database.db.injectFault({DatabaseFault::Step::Write, 13 /* SQLITE_FULL */, 1});
        t->dialogs.answerMessage(MsgResult::Yes);
        QCOMPARE(game->pressPanelButton(1, now), WhackAMole::Action::Farewell);
        QCOMPARE(t->dialogs.messageTexts(),
                 QStringList{QStringLiteral("本次成绩没有保存到数据库（磁盘已满）。\r\n是——重试，否——放弃本次成绩")});
        QCOMPARE(HistoryStore::count(t->database.db), 1);
    }
};

QTEST_GUILESS_MAIN(TestWhackAMole)
#include "test_WhackAMole.moc"
