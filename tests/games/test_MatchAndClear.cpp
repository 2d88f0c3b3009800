/*
 * Drives the MatchAndClear typing game through its public calls, using scripted random draws and a
 * test clock, and checks its targets, scores, records, panels and saved history. In init() each
 * test function gets fresh TestServices (database, random source, shared context) and a new game.
 * The helpers keep `now` in seconds, reset it on start and advance it by exactly one pace per
 * tick, so a test sees only the ticks it asks for. Data blocks are inserted straight into the
 * database before start. Random draws are queued with t->random.script in the order the game takes
 * them.
 */
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "games/MatchAndClear.h"
#include "games/XxkNumbers.h"

#include <QTest>
#include <memory>

namespace {
// Builds settings from the text fields the game reads. Direction 1 is the default, and the escapes
// test passes 1, 2 and 3 for down, right and left.
XxkSettings settingsFor(const QString& range, const QString& count = QStringLiteral("1"), int direction = 1,
                        int mode = 0) {
    XxkSettings s;
    s.rangeText = range;
    s.countText = count;
    s.directionIndex = direction;
    s.modeIndex = mode;
    return s;
}
} // namespace

class TestMatchAndClear : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    // Built from t->services, so it is declared after t and is destroyed before it.
    std::unique_ptr<MatchAndClear> game;
    // Test clock in seconds, passed to start, tick, pause and the panel buttons; startGame resets
    // it to 0.
    double now = 0;

    // Adds a row to the 数据块 table, which the game looks up by title. The type defaults to 数字 and
    // is shown in the source label (see dataBlockRunsInACycle with 传票).
    void storeBlock(const QString& title, const QString& numbers, const QString& type = QStringLiteral("数字")) {
        QVERIFY(t->database.db.exec(QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块) VALUES (?, ?, ?)"),
                                    {type, title, numbers}));
    }
    void startGame(const XxkSettings& s) {
        now = 0;
        game->start(s, now);
    }
    // Moves the clock on by exactly one current pace, so each call is one drift step. intervalMs
    // is read before the tick, so a pace change counts from the next call.
    void tickOnce() {
        now += game->intervalMs() / 1000.0;
        game->tick(now);
    }
    // Clears the first target `n` times.
    void hit(int n) {
        // target(0) is read again on each pass because every match puts a new number in the
        // cleared slot.
        for (int i = 0; i < n; ++i)
            QVERIFY(game->typed(game->target(0).number));
    }
    // Takes every target's number in index order, so a test can compare the whole board at once.
    QStringList numbers() const {
        QStringList n;
        for (int k = 0; k < game->targetCount(); ++k)
            n << game->target(k).number;
        return n;
    }

private slots:
    // Each test function starts with an empty database, an empty random script and a new game.
    void init() {
        t = std::make_unique<TestServices>();
        game = std::make_unique<MatchAndClear>(t->services);
    }
    // Resets in reverse order of creation, because the game was built from the services.
    void cleanup() {
        game.reset();
        t.reset();
    }

    // Expected pace in ms. The rows fit 500, plus 5 per counted digit, minus 50 per level above 1,
    // plus 50 per extra target, minus a small level-score term, with a floor of 50. For example,
    // level 1 with one digit gives 500 + 5 = 505, and 8 targets at 7.2 digits give 500 + 45 + 350
    // = 895.
    void paceRule_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("targets");
        QTest::addColumn<int>("intDigits");
        QTest::addColumn<int>("decDigits");
        QTest::addColumn<int>("levelScore");
        QTest::addColumn<int>("ms");
        QTest::newRow("level 1, one target, one digit") << 1 << 1 << 1 << 0 << 0 << 505;
        QTest::newRow("each level is 50 ms faster") << 3 << 1 << 1 << 0 << 0 << 405;
        QTest::newRow("random integer digits count as 6") << 1 << 1 << 0 << 0 << 0 << 530;
        QTest::newRow("random decimals count as 1") << 1 << 1 << 1 << 9 << 0 << 510;
        QTest::newRow("eight targets, 7.2 digits") << 1 << 8 << 7 << 2 << 0 << 895;
        QTest::newRow("level score truncated toward zero, up") << 1 << 1 << 1 << 0 << 39 << 504;
        QTest::newRow("level score truncated toward zero, down") << 1 << 1 << 1 << 0 << -39 << 506;
        // Level 10 alone gives 505 − 450 = 55 ms. A level score of 2000 pushes the raw value
        // lower, and the floor keeps it at 50.
        QTest::newRow("never below 50 ms") << 10 << 1 << 1 << 0 << 2000 << 50;
    }
    // Calls the static rule directly, with no game running.
    void paceRule() {
        QFETCH(int, level);
        QFETCH(int, targets);
        QFETCH(int, intDigits);
        QFETCH(int, decDigits);
        QFETCH(int, levelScore);
        QFETCH(int, ms);
        QCOMPARE(MatchAndClear::paceFor(level, targets, intDigits, decDigits, levelScore), ms);
    }

    // Range 随机 with count 0-随机 makes the number of targets random too. Direction 0 is checked
    // against all three start rules in the switch below.
    void startSetsUpTheRun() {
        XxkSettings s = settingsFor(QStringLiteral("随机"), QStringLiteral("0-随机"), 0);
        // The random count: Int(0.99 × 8) + 1.
        t->random.script({0.99});
        startGame(s);
        QCOMPARE(game->targetCount(), 8);
        QCOMPARE(t->context().TargetCount, 8);
        QCOMPARE(t->context().ModuleName, QStringLiteral("消消看"));
        QCOMPARE(t->context().KeyRange[0], QStringLiteral("随机"));
        QCOMPARE(t->context().IntDigits, 1);
        QCOMPARE(t->context().DecDigits, 0);
        // Eight one-digit targets: 505 for the first plus 50 for each of the other seven, 855 ms.
        QCOMPARE(game->intervalMs(), 505 + 7 * 50);
        // The record list starts with only the level marker.
        QCOMPARE(game->records(), QStringList{QStringLiteral("第1关")});
        QCOMPARE(game->rightLabel(), QStringLiteral("√ 0"));
        QCOMPARE(game->escapeLabel(), QStringLiteral("↓ 0"));
        QCOMPARE(game->sourceLabel(), QStringLiteral("数据源：随机"));
        QVERIFY(game->clockRunning());
        const XxkField& f = game->field();
        for (int k = 0; k < game->targetCount(); ++k) {
            const XxkTarget& target = game->target(k);
            QCOMPARE(target.number.size(), 1);
            QVERIFY(target.number != QStringLiteral("0"));
            // Every colour channel stays in the darker part of its range.
            QVERIFY(target.red < 156 && target.green < 155 && target.blue < 155);
            // Each direction starts from its own edge. Down targets start on the top line, left of
            // the label column. Right targets start on the left edge, at least 400 above the input
            // line. Left targets start half a label width in from the right edge.
            switch (target.direction) {
            case XxkTarget::Down:
                QCOMPARE(target.top, f.top);
                QVERIFY(target.left >= 0 && target.left < f.width - f.labelWidth);
                break;
            case XxkTarget::Right:
                QCOMPARE(target.left, 0);
                QVERIFY(target.top >= f.top && target.top < f.inputTop - 400);
                break;
            case XxkTarget::Left:
                QCOMPARE(target.left, f.width - f.labelWidth / 2);
                break;
            default:
                QFAIL("no direction");
            }
        }
    }

    void hitsOnEveryChangeLowestIndexFirst() {
        // Without its last item the block is 0 1 12 5 1 9 7 7; the cursor starts at 0 and every
        // new target takes the next item.
        storeBlock(QStringLiteral("练习块"), QStringLiteral("0 1 12 5 1 9 7 7 end"));
        t->random.script({0.0});
        startGame(settingsFor(QStringLiteral("练习块"), QStringLiteral("2")));
        QCOMPARE(numbers(), (QStringList{"1", "12"}));

        // "1" clears the "1" at once, though the player may have meant "12".
        QVERIFY(game->typed(QStringLiteral("1")));
        // The cleared slot keeps its index and takes the next item, 5; the other target is not
        // touched.
        QCOMPARE(numbers(), (QStringList{"5", "12"}));
        QCOMPARE(t->context().RightCount, 1);
        // Each match adds 1 to both the balance and the level score.
        QCOMPARE(game->balance(), 1);
        QCOMPARE(game->levelScore(), 1);
        QCOMPARE(game->records().first(), QStringLiteral("√ +1 1"));
        QCOMPARE(game->rightLabel(), QStringLiteral("√　1"));
        // "12" now needs a fresh "1", "2": no target shows "1" any more.
        QVERIFY(!game->typed(QStringLiteral("1")));
        // Spaces around the entry are trimmed before matching.
        QVERIFY(game->typed(QStringLiteral(" 12 ")));
        QCOMPARE(numbers(), (QStringList{"5", "1"}));
        // An entry that matches nothing returns false, but it is not counted as wrong (WrongCount
        // is still 0 at the end).
        QVERIFY(!game->typed(QStringLiteral("9")));
        // Each match gives the cleared slot the next item: 5 becomes 9, 1 becomes 7, and 9 becomes
        // 7.
        QVERIFY(game->typed(QStringLiteral("5")));
        QVERIFY(game->typed(QStringLiteral("1")));
        QVERIFY(game->typed(QStringLiteral("9")));
        // Two equal targets: one match clears only the lower index.
        QCOMPARE(numbers(), (QStringList{"7", "7"}));
        QVERIFY(game->typed(QStringLiteral("7")));
        // After the eighth item the cursor wraps to item 0, so the cleared slot shows 0.
        QCOMPARE(numbers(), (QStringList{"0", "7"}));
        // Six matches in all: 1, 12, 5, 1, 9 and 7.
        QCOMPARE(t->context().RightCount, 6);
        QCOMPARE(t->context().WrongCount, 0);
    }

    // Each wrong entry costs one point of balance and one of level score and adds a record. An
    // empty entry counts too and is recorded with nothing after the score.
    void wrongEntriesAndNumLock() {
        startGame(settingsFor(QStringLiteral("147")));
        game->wrongEntry(QStringLiteral("58"));
        game->wrongEntry(QString()); // Enter in an empty box
        QCOMPARE(t->context().WrongCount, 2);
        QCOMPARE(game->balance(), -2);
        QCOMPARE(game->levelScore(), -2);
        QCOMPARE(game->wrongLabel(), QStringLiteral("×　2"));
        // Records are kept newest first.
        QCOMPARE(game->records().mid(0, 2), (QStringList{"× -1 ", "× -1 58"}));

        // Num Lock with the box focused: the window's 20 and the box's 20, one wrong entry.
        game->numLockAtForm();
        game->numLockInBox();
        // Each Num Lock call takes 20 from the balance, so 2 + 20 + 20 = 42. The pair adds only 1
        // to the level score and to the wrong count.
        QCOMPARE(game->balance(), -42);
        QCOMPARE(game->levelScore(), -3);
        QCOMPARE(t->context().WrongCount, 3);
        QCOMPARE(game->records().first(), QStringLiteral("× -20 Num Lock "));
        // The next tick ends the whole game, although the level score of −3 is still above the −4
        // limit used in levelFailsBelowMinusFour.
        tickOnce();
        QCOMPARE(game->phase(), LevelGame::Phase::Ended);
        QCOMPARE(game->panel()->kind, GamePanel::Kind::GameOver);
        // The third panel line sums up the right, wrong and escape counts.
        QCOMPARE(game->panel()->lines[2], QStringLiteral("√　0 ×　3 ↓　0"));
    }

    void escapes_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("escaped");
        // Fields one short step across: a step of 50 stays inside, one of 99 leaves.
        QTest::newRow("down, stays") << 1 << 0.0 << false;
        QTest::newRow("down, leaves below the field") << 1 << 0.99 << true;
        QTest::newRow("right, stays") << 2 << 0.0 << false;
        QTest::newRow("right, leaves on the right") << 2 << 0.99 << true;
        QTest::newRow("left, stays") << 3 << 0.0 << false;
        QTest::newRow("left, leaves on the left") << 3 << 0.99 << true;
    }
    void escapes() {
        QFETCH(int, direction);
        QFETCH(double, step);
        QFETCH(bool, escaped);
        // The field is small enough that one move decides the result. Start positions follow the
        // rules checked in startSetsUpTheRun.
        XxkField f;
        f.top = 1000;
        f.inputTop = 1060;  // down: from 1000, out past 1060
        f.labelWidth = 100; // left: from 10 - 50 = -40, out below -100
        f.width = 10;       // right: from 0, out past 10 … with a step of 50 too
        // Right needs a wider field: from a start at 0, a step of 50 stays inside (50 < 60) while
        // 99 leaves.
        if (direction == 2)
            f.width = 60;
        game->setField(f);
        startGame(settingsFor(QStringLiteral("147"), QStringLiteral("1"), direction));
        const QString number = game->target(0).number;
        // Scripted after start, so the draw goes to the tick's move and not to the first spawn.
        t->random.script({step});
        tickOnce();
        QCOMPARE(game->escapes(), escaped ? 1 : 0);
        if (!escaped) {
            QCOMPARE(game->levelScore(), 0);
            return;
        }
        QCOMPARE(game->balance(), -1);
        QCOMPARE(game->levelScore(), -1);
        QCOMPARE(game->escapeLabel(), QStringLiteral("↓　1"));
        // An escape record holds the arrow, the −1 and the number that got away.
        QCOMPARE(game->records().first(), QStringLiteral("↓　 -1 ") + number);
        // A new target came in from the start of its way.
        QCOMPARE(game->target(0).direction, direction);
        if (direction == 1)
            QCOMPARE(game->target(0).top, f.top);
        // Escapes count as errors in the score.
        t->context().PenaltyPerError = 1;
        // The next tick scores again with a penalty of 1 per error. With no hits, the escape alone
        // makes the score negative.
        tickOnce();
        QVERIFY(t->context().Score < 0);
    }

    // Level 2 starts after 20 hits pass level 1, so the balance enters it at 20 and each wrong
    // entry takes 1 from it. Four wrong entries leave the level score at −4 and play goes on; a
    // fifth fails the level.
    void levelFailsBelowMinusFour_data() {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("formNumLocks");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("balanceAfter");
        QTest::newRow("-4 goes on") << 4 << 0 << false << 16;
        QTest::newRow("-5 fails, the balance stays") << 5 << 0 << true << 15;
        // Two form Num Locks first drive the balance below zero. The tick still reports the failed
        // level, not game over, and the balance then reads 0.
        QTest::newRow("-5 fails before the game is over") << 5 << 2 << true << 0;
    }
    void levelFailsBelowMinusFour() {
        QFETCH(int, wrong);
        QFETCH(int, formNumLocks);
        QFETCH(bool, failed);
        QFETCH(int, balanceAfter);
        startGame(settingsFor(QStringLiteral("147")));
        // Level 1's pass mark is 20 here. Matches alone reach it, and the next tick shows the
        // LevelPassed panel.
        hit(20);
        tickOnce();
        QCOMPARE(game->panel()->kind, GamePanel::Kind::LevelPassed);
        QCOMPARE(game->panel()->lines[3], QStringLiteral("本关得分：20"));
        QCOMPARE(game->pressPanelButton(0, now), LevelGame::Action::NextLevel);
        QCOMPARE(game->level(), 2);
        for (int i = 0; i < formNumLocks; ++i)
            game->numLockAtForm();
        for (int i = 0; i < wrong; ++i)
            game->wrongEntry(QStringLiteral("x"));
        // Failure is judged on the tick, not on the wrong entry itself.
        tickOnce();
        if (!failed) {
            QVERIFY(game->clockRunning());
            QCOMPARE(game->balance(), balanceAfter);
            return;
        }
        QCOMPARE(game->phase(), LevelGame::Phase::Halted);
        QCOMPARE(game->panel()->kind, GamePanel::Kind::LevelFailed);
        // Failing resets the level score to 0 and keeps the level. Button 0, pressed 3 s later,
        // resumes play.
        QCOMPARE(game->levelScore(), 0);
        QCOMPARE(game->balance(), balanceAfter);
        QCOMPARE(game->pressPanelButton(0, now + 3), LevelGame::Action::Resumed);
        QCOMPARE(game->level(), 2);
    }

    // Plays all ten levels by hitting each level's pass mark exactly, so 20460 is the sum of the
    // ten marks that GameLevelScheme gives.
    void allPassedEndsThroughTheStoppedPanel() {
        t->context().UserName = QStringLiteral("周敏");
        startGame(settingsFor(QStringLiteral("147")));
        for (int level = 1; level <= 10; ++level) {
            hit(int(GameLevelScheme::threshold(level)));
            tickOnce();
            // After the tenth level there is no next-level button; the AllPassed panel comes
            // instead.
            if (level < 10)
                QCOMPARE(game->pressPanelButton(0, now), LevelGame::Action::NextLevel);
        }
        QCOMPARE(game->panel()->kind, GamePanel::Kind::AllPassed);
        // Not over yet: its only button is "不玩了", and Enter presses that one.
        QCOMPARE(game->phase(), LevelGame::Phase::Halted);
        QCOMPARE(game->panel()->enterButton(), 1);
        QCOMPARE(game->pressPanelButton(1, now), LevelGame::Action::Stopped);
        QCOMPARE(game->panel()->kind, GamePanel::Kind::Stopped);
        // The stopped panel sums up the right and wrong counts over the whole run.
        QCOMPARE(game->panel()->lines[2], QStringLiteral("√ 20460  × 0"));
        // Pressing button 1 on the Stopped panel says farewell, hides the targets and saves.
        QCOMPARE(game->pressPanelButton(1, now), LevelGame::Action::Farewell);
        QVERIFY(!game->targetsShown());
        QList<HistoryEntry> rows;
        // Farewell writes exactly one history row, tagged with the module name and the run's
        // totals.
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].form, QStringLiteral("消消看"));
        QCOMPARE(rows[0].difficulty, QStringLiteral("整数1,小数0,10关"));
        QCOMPARE(rows[0].right, QStringLiteral("20460"));
    }

    // A Score of 2.0 here matches 3 right minus 1 wrong at a penalty of 1.
    void stopTakesNoMoreInputAndScoresTheFinalCounts() {
        XxkSettings s = settingsFor(QStringLiteral("147"));
        s.penaltyText = QStringLiteral("1");
        startGame(s);
        tickOnce();
        hit(3);
        game->wrongEntry(QStringLiteral("5"));
        // No tick since these four: the stopped panel still counts them.
        game->stop();
        QCOMPARE(game->phase(), LevelGame::Phase::Ended);
        QCOMPARE(t->context().Score, 2.0f);
        QCOMPARE(game->panel()->lines[0], QStringLiteral(" 范围：147"));
        QCOMPARE(game->panel()->lines[1], QStringLiteral("得分： 2分。"));
        QCOMPARE(game->scoreLabel(), QStringLiteral("2分"));

        // Saved to show that nothing after stop adds a record.
        const QStringList records = game->records();
        QVERIFY(!game->typed(game->target(0).number));
        game->wrongEntry(QStringLiteral("7"));
        game->numLockAtForm();
        game->numLockInBox();
        // A tick after stop changes nothing either.
        game->tick(now + 1);
        QCOMPARE(t->context().RightCount, 3);
        QCOMPARE(t->context().WrongCount, 1);
        QCOMPARE(game->balance(), 2);
        QCOMPARE(game->records(), records);
    }

    void pauseHoldsTheDrift() {
        startGame(settingsFor(QStringLiteral("147")));
        tickOnce();
        // Position after one drift step, kept to show that the pause holds it.
        const int top = game->target(0).top;
        QVERIFY(game->pause(now));
        QCOMPARE(game->panel()->lines[1], QStringLiteral("回车继续，ESC结束"));
        // A tick while paused does not move the target.
        game->tick(now + 5);
        QCOMPARE(game->target(0).top, top);
        // While paused, matches return false and wrong entries are not counted.
        QVERIFY(!game->typed(game->target(0).number));
        game->wrongEntry(QStringLiteral("1"));
        QCOMPARE(t->context().WrongCount, 0);
        QCOMPARE(game->pressPanelButton(0, now + 60), LevelGame::Action::Resumed);
        now += 60;
        tickOnce();
        QVERIFY(game->target(0).top > top);
        // The 60 s spent paused is not added to elapsed; only the ticks before and after count.
        QVERIFY(game->elapsed() < 2);
    }

    // Columns: range, custom text, scripted draw, expected key set and expected range text. A
    // block titled 2024 is stored in every row. Because that title reads as a number, it is used
    // as a digit set, not as a block.
    void digitSets_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("rangeText");
        QTest::newRow("随机 is the generator's marker") << "随机"
                                                        << "" << 0.0 << "随机"
                                                        << "随机";
        QTest::newRow("custom, symbols removed") << "自定义"
                                                 << "1 .2+┛" << 0.0 << "12"
                                                 << "自定义";
        QTest::newRow("0垂直随机 draws 4 to 6") << "0垂直随机"
                                                << "" << 0.5 << "0258"
                                                << "0垂直随机";
        QTest::newRow("0水平随机 can give 0") << "0水平随机"
                                              << "" << 0.99 << "0"
                                              << "0水平随机";
        QTest::newRow("a list set") << "0789"
                                    << "" << 0.0 << "0789"
                                    << "0789";
        QTest::newRow("a title that reads as a number is a set") << "2024"
                                                                 << "" << 0.0 << "2024"
                                                                 << "2024";
        QTest::newRow("随机数据快 with no block plays random numbers") << "随机数据快"
                                                                       << "" << 0.0 << "随机"
                                                                       << "随机";
    }
    // Whatever the range, no data numbers are loaded and the source label says random. Fifty
    // targets in a row each show one digit from the expected set, where 随机 stands for 1 to 9.
    void digitSets() {
        QFETCH(QString, range);
        QFETCH(QString, custom);
        QFETCH(double, draw);
        QFETCH(QString, set);
        QFETCH(QString, rangeText);
        storeBlock(QStringLiteral("2024"), QStringLiteral("111 222 333"));
        XxkSettings s = settingsFor(range);
        s.customText = custom;
        t->random.script({draw});
        startGame(s);
        QCOMPARE(t->context().KeyRange[0], set);
        QCOMPARE(t->context().RangeText, rangeText);
        QVERIFY(game->dataNumbers().isEmpty());
        QCOMPARE(game->sourceLabel(), QStringLiteral("数据源：随机"));
        const QString digits = set == QStringLiteral("随机") ? QStringLiteral("123456789") : set;
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(game->target(0).number.size(), 1);
            QVERIFY2(digits.contains(game->target(0).number), qPrintable(game->target(0).number));
            hit(1);
        }
    }

    // The 传票 type of the chosen block becomes part of the source label.
    void dataBlockRunsInACycle() {
        storeBlock(QStringLiteral("单据甲"), QStringLiteral("10 20 30 \r\n40 50 60 70"), QStringLiteral("传票"));
        storeBlock(QStringLiteral("单据乙"), QStringLiteral("5 6 7"));
        XxkSettings s = settingsFor(XxkNumbers::RandomBlock);
        s.blockTitles = QStringList{QStringLiteral("单据乙"), QStringLiteral("单据甲")};
        // The second title; the cursor starts at Int(0.99 × 6 / 2) = 2.
        t->random.script({0.6, 0.99});
        startGame(s);
        // RangeText keeps the chosen title, and KeyRange[0] stays empty because the block supplies
        // the numbers.
        QCOMPARE(t->context().RangeText, QStringLiteral("单据甲"));
        QCOMPARE(t->context().KeyRange[0], QString());
        QCOMPARE(game->sourceLabel(), QStringLiteral("传票单据甲"));
        // "\r\n" splits items just as a space does, and the last item, 70, is dropped.
        QCOMPARE(game->dataNumbers(), (QStringList{"10", "20", "30", "40", "50", "60"}));
        QStringList shown;
        // With the cursor at 2, the first target shows item 3, 40; after 60 it wraps back to 10.
        for (int i = 0; i < 8; ++i) {
            shown << game->target(0).number;
            hit(1);
        }
        // The last item, 70, is never shown.
        QCOMPARE(shown, (QStringList{"40", "50", "60", "10", "20", "30", "40", "50"}));
    }

    // With no block loaded, the cursor never leaves 0, however many targets are spawned.
    void dataCursorStaysInRange() {
        startGame(settingsFor(QStringLiteral("147")));
        for (int i = 0; i < 40000; ++i)
            game->spawnTarget(0);
        QCOMPARE(game->dataCursor(), 0);
    }

    void emptyItemIsClearedByAnEmptyBox() {
        storeBlock(QStringLiteral("空格块"), QStringLiteral("5  6 7"));
        t->random.script({0.0});
        startGame(settingsFor(QStringLiteral("空格块")));
        // Items 5, "", 6: the cursor moves on to the empty one first.
        QCOMPARE(game->target(0).number, QString());
        // An empty entry matches a target whose number is empty, and the next item, 6, takes its
        // place.
        QVERIFY(game->typed(QString()));
        QCOMPARE(game->target(0).number, QStringLiteral("6"));
    }

    // "123" is a single item, and a block's last item is dropped, so none is left and the game
    // falls back to random digits.
    void blockOfOneItemPlaysRandomNumbers() {
        storeBlock(QStringLiteral("一项"), QStringLiteral("123"));
        startGame(settingsFor(QStringLiteral("一项")));
        QCOMPARE(t->context().KeyRange[0], QStringLiteral("随机"));
        QVERIFY(!game->target(0).number.isEmpty());
    }

    void numberHelpers() {
        QVERIFY(XxkNumbers::readsAsNumber(QStringLiteral("0147")));
        QVERIFY(XxkNumbers::readsAsNumber(QStringLiteral(" 12.5 ")));
        QVERIFY(!XxkNumbers::readsAsNumber(QStringLiteral("0垂直随机")));
        QVERIFY(!XxkNumbers::readsAsNumber(QStringLiteral("翰林2024")));
        QCOMPARE(XxkNumbers::digitsOnly(QStringLiteral("0.+-*/┛")), QStringLiteral("0"));
        // Splits on spaces and line breaks, then drops the final item: 1 2 3 gives 1, 2.
        QCOMPARE(XxkNumbers::blockNumbers(QStringLiteral(" 1 2 \n3 ")), (QStringList{"1", "2"}));
        // Wraps from the last index to 0: with 6 items, 5 goes to 0 and 2 goes to 3.
        QCOMPARE(XxkNumbers::nextCursor(5, 6), 0);
        QCOMPARE(XxkNumbers::nextCursor(2, 6), 3);
    }
};

// Runs without a GUI; the game is driven only through direct calls.
QTEST_GUILESS_MAIN(TestMatchAndClear)
#include "test_MatchAndClear.moc"
