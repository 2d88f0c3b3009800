#include "TempDatabase.h"
#include "TestDoubles.h"
#include "core/TrainingContext.h"
#include "entry/LedgerDataPages.h"
#include "entry/LedgerKeys.h"
#include "entry/LedgerRun.h"

#include <QTest>

Q_DECLARE_METATYPE(LedgerKey)

namespace {
// "1 2 3 … n": value k+1 in slot k, so a cell's expected text is easy to name.
QString counting(int n, int from = 1) {
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << QString::number(from + i);
    return values.join(QLatin1Char(' '));
}
} // namespace

class TestLedgerRun : public QObject {
    Q_OBJECT

    TrainingContext m_ctx;
    ScriptedRandom m_random;

    // A run on a data block of `values`, started with the first data page.
    LedgerRun* blockRun(const QString& values, const LedgerShape& shape = LedgerShape::ledger()) {
        m_ctx.RangeText = QStringLiteral("账本");
        auto* run = new LedgerRun(shape, m_ctx, m_random);
        run->prepare(LedgerDataPages::fromText(values, shape.cells));
        m_random.script({0.0});
        run->begin();
        return run;
    }

private Q_SLOTS:
    void init() {
        m_ctx = TrainingContext();
        m_ctx.startUp(QStringLiteral("/tmp"));
        LedgerRun::setLastLeftCell(0);
    }

    void dataPages_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("value");
        QTest::addRow("one value") << "7" << 1 << 1 << 0 << "7";
        QTest::addRow("40 values fill one page") << counting(40) << 1 << 1 << 39 << "40";
        QTest::addRow("81 values: third page has one") << counting(81) << 3 << 3 << 0 << "81";
        QTest::addRow("81 values: rest of third page empty") << counting(81) << 3 << 3 << 1 << "";
        QTest::addRow("second page starts at value 41") << counting(81) << 3 << 2 << 0 << "41";
        QTest::addRow("empty data: one empty value") << "" << 1 << 1 << 0 << "";
        QTest::addRow("two spaces give an empty value") << "1  3" << 1 << 1 << 1 << "";
        QTest::addRow("line breaks removed") << "12\r\n34 5\r6\n7" << 1 << 1 << 0 << "1234";
        QTest::addRow("outer spaces trimmed") << "  5 6  " << 1 << 1 << 0 << "5";
        QTest::addRow("beyond the block") << "1 2" << 1 << 2 << 0 << "";
    }
    void dataPages() {
        QFETCH(QString, data);
        QFETCH(int, page);
        QFETCH(int, slot);
        const LedgerDataPages pages = LedgerDataPages::fromText(data, 40);
        QTEST(pages.pageCount(), "pages");
        QTEST(pages.value(page, slot), "value");
    }

    void source_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rangeAfter");
        QTest::addRow("random numbers") << "随机" << 0 << "数据源：随机"
                                        << "随机";
        QTest::addRow("stored block") << "账本" << 3 << "台帐_账本"
                                      << "账本";
        QTest::addRow("block removed since listed") << "旧账" << 0 << "数据源：随机"
                                                    << "随机";
    }
    void source() {
        QFETCH(QString, range);
        TempDatabase store;
        QVERIFY(store.db.exec(QStringLiteral("insert into 数据块(类型, 标题, 数据块) values(?, ?, ?)"),
                              {QStringLiteral("台帐"), QStringLiteral("账本"), counting(81)}));
        m_ctx.RangeText = range;
        const LedgerDataSource source = LedgerDataPages::load(m_ctx, store.db, 40);
        QTEST(source.pages.pageCount(), "pages");
        QTEST(source.text, "text");
        QTEST(m_ctx.RangeText, "rangeAfter");
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LedgerKey>("action");
        QTest::addRow("digit") << int(Qt::Key_5) << "5" << LedgerKey::Type;
        QTest::addRow("point") << int(Qt::Key_Period) << "." << LedgerKey::Type;
        QTest::addRow("backspace") << int(Qt::Key_Backspace) << "\b" << LedgerKey::Type;
        QTest::addRow("minus acts as backspace") << int(Qt::Key_Minus) << "-" << LedgerKey::Backspace;
        QTest::addRow("keypad plus moves on") << int(Qt::Key_Plus) << "+" << LedgerKey::Next;
        QTest::addRow("=+ key moves on") << int(Qt::Key_Equal) << "=" << LedgerKey::Next;
        QTest::addRow("enter") << int(Qt::Key_Return) << "\r" << LedgerKey::Next;
        QTest::addRow("keypad enter") << int(Qt::Key_Enter) << "\r" << LedgerKey::Next;
        QTest::addRow("down") << int(Qt::Key_Down) << "" << LedgerKey::Next;
        QTest::addRow("up") << int(Qt::Key_Up) << "" << LedgerKey::Previous;
        QTest::addRow("left") << int(Qt::Key_Left) << "" << LedgerKey::LeftAtStart;
        QTest::addRow("right") << int(Qt::Key_Right) << "" << LedgerKey::RightAtEnd;
        QTest::addRow("comma ignored") << int(Qt::Key_Comma) << "," << LedgerKey::Ignore;
        QTest::addRow("letter ignored") << int(Qt::Key_A) << "a" << LedgerKey::Ignore;
        QTest::addRow("chinese ignored") << int(Qt::Key_unknown) << "中" << LedgerKey::Ignore;
        QTest::addRow("home edits") << int(Qt::Key_Home) << "" << LedgerKey::Type;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QTEST(LedgerKeys::classify(key, text), "action");
    }

    void pageIsFilledFromTheBlockWithSeparators() {
        std::unique_ptr<LedgerRun> run(blockRun(QStringLiteral("1234567.12 12.50 0.5  507")));
        QCOMPARE(run->pageNumber(), 1);
        QCOMPARE(run->pageLine(), QStringLiteral("第1页，共1页"));
        QCOMPARE(run->shown(0), QStringLiteral("1,234,567.12"));
        QCOMPARE(run->shown(1), QStringLiteral("12.5"));
        QCOMPARE(run->shown(2), QStringLiteral(".5"));
        QCOMPARE(run->shown(3), QString());
        QCOMPARE(run->shown(4), QStringLiteral("507"));
        // Before judging the record keeps the raw value.
        QCOMPARE(run->recorded(1, 0).number, QStringLiteral("1234567.12"));
        run->setText(0, QStringLiteral("1234567.12"));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Right);
        QCOMPARE(run->recorded(1, 0).number, QStringLiteral("1,234,567.12"));
    }

    void randomNumbersHaveTheChosenDigits() {
        m_ctx.RangeText = QStringLiteral("随机");
        m_ctx.IntDigits = 3;
        m_ctx.DecDigits = 0;
        LedgerRun run(LedgerShape::ledger(), m_ctx, m_random);
        run.prepare(LedgerDataPages());
        run.begin();
        for (int page = 0; page < 5; ++page) {
            for (int i = 0; i < run.cellCount(); ++i) {
                const QString n = run.shown(i);
                QCOMPARE(n.size(), 3);
                QVERIFY2(n.front() != QLatin1Char('0') && n.back() != QLatin1Char('0'), qPrintable(n));
            }
            run.nextCell(run.lastCell());
            run.leave(run.lastCell());
        }
        QCOMPARE(m_ctx.KeyRange[0], QStringLiteral("随机"));
    }

    // Leaving a cell ahead of the last left one judges every cell in between.
    void forwardSkipJudgesTheSkippedCells() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(40)));
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        LedgerRun::setLastLeftCell(2);
        run->setText(4, QStringLiteral("5"));
        run->setText(10, QStringLiteral(" 11 "));
        run->leave(10);
        QCOMPARE(run->mark(3), LedgerRun::Wrong); // skipped empty cells count as wrong
        QCOMPARE(run->mark(4), LedgerRun::Right);
        QCOMPARE(run->mark(10), LedgerRun::Right); // spaces around the text do not matter
        QCOMPARE(run->mark(1), QString());         // before the last left cell: untouched
        QCOMPARE(m_ctx.RightCount, 3);
        QCOMPARE(m_ctx.WrongCount, 6);
        QCOMPARE(LedgerRun::lastLeftCell(), 10);
        QCOMPARE(run->countTexts(), QStringList{QStringLiteral("√ 3  × 6")});
        QCOMPARE(run->recorded(1, 10).typed, QStringLiteral(" 11 ")); // the untrimmed text
        QCOMPARE(run->recorded(1, 10).mark, LedgerRun::Right);
    }

    void goingBackCorrectsWithoutLoweringCounts() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(40)));
        run->setText(0, QStringLiteral("9"));
        run->leave(0);
        run->leave(1);
        QCOMPARE(m_ctx.WrongCount, 2);
        // Back to cell 0, corrected: "√", one more right, wrong unchanged.
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Right);
        QCOMPARE(m_ctx.RightCount, 1);
        QCOMPARE(m_ctx.WrongCount, 2);
        // Leaving it again unchanged adds nothing.
        run->leave(0);
        QCOMPARE(m_ctx.RightCount, 1);
        // Spoiled again: "×", one more wrong, right unchanged.
        run->setText(0, QStringLiteral("7"));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Wrong);
        QCOMPARE(m_ctx.RightCount, 1);
        QCOMPARE(m_ctx.WrongCount, 3);
    }

    // Which wrong entries count, by run state: nothing while paused or at time-up, empty cells
    // not once stopped.
    void runStateExceptions_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("wrong");
        QTest::addRow("running, wrong") << LedgerRun::Running << "9" << LedgerRun::Wrong << 1;
        QTest::addRow("running, empty") << LedgerRun::Running << "" << LedgerRun::Wrong << 1;
        QTest::addRow("paused, wrong") << LedgerRun::Paused << "9"
                                       << "" << 0;
        QTest::addRow("paused, right still counts") << LedgerRun::Paused << "1" << LedgerRun::Right << 0;
        QTest::addRow("time up, wrong") << LedgerRun::TimeUp << "9"
                                        << "" << 0;
        QTest::addRow("stopped, empty") << LedgerRun::Stopped << ""
                                        << "" << 0;
        QTest::addRow("stopped, wrong") << LedgerRun::Stopped << "9" << LedgerRun::Wrong << 1;
    }
    void runStateExceptions() {
        QFETCH(QString, state);
        QFETCH(QString, typed);
        // Both ways of judging: going back (cell 0) and forward (cell 1).
        for (int cell : {0, 1}) {
            init();
            std::unique_ptr<LedgerRun> run(blockRun(counting(40)));
            run->setRunState(state);
            run->setText(cell, cell == 0 ? typed : (typed == QStringLiteral("1") ? QStringLiteral("2") : typed));
            run->leave(cell);
            QTEST(run->mark(cell), "mark");
            QTEST(int(m_ctx.WrongCount), "wrong");
        }
    }

    void lastCellWrapsToAFreshPage() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(80)));
        for (int i = 0; i < run->cellCount(); ++i) {
            const int next = run->nextCell(i);
            QCOMPARE(next, i == run->lastCell() ? 0 : i + 1);
            const bool newPage = run->leave(i);
            QCOMPARE(newPage, i == run->lastCell());
        }
        QCOMPARE(m_ctx.WrongCount, 40);
        QCOMPARE(run->pageNumber(), 2);
        QCOMPARE(run->pageLine(), QStringLiteral("第2页，共2页"));
        QCOMPARE(run->shown(0), QStringLiteral("41"));
        QCOMPARE(run->mark(0), QString());
        QVERIFY(!run->wrapPending());
        // The first cell of the fresh page is judged alone.
        run->setText(0, QStringLiteral("41"));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Right);
        QCOMPARE(run->mark(1), QString());
    }

    void dataPagesStartInTheFirstHalfAndWrap() {
        m_ctx.RangeText = QStringLiteral("账本");
        LedgerRun run(LedgerShape::ledger(), m_ctx, m_random);
        run.prepare(LedgerDataPages::fromText(counting(81), 40)); // 3 pages
        m_random.script({0.9});                                   // Int(3 × 0.9 / 2) = 1
        run.begin();
        QCOMPARE(run.dataPage(), 2);
        QCOMPARE(run.shown(0), QStringLiteral("41"));
        run.nextCell(run.lastCell());
        run.leave(run.lastCell());
        QCOMPARE(run.dataPage(), 3);
        QCOMPARE(run.shown(0), QStringLiteral("81"));
        QCOMPARE(run.shown(1), QString());
        // An empty cell left unchanged counts as right.
        run.leave(0);
        run.leave(1);
        QCOMPARE(run.mark(1), LedgerRun::Right);
        // Past the last data page the block starts over.
        run.nextCell(run.lastCell());
        run.leave(run.lastCell());
        QCOMPARE(run.dataPage(), 1);
        QCOMPARE(run.shown(0), QStringLiteral("1"));
        QCOMPARE(run.pageNumber(), 3);
    }

    void runEndsWhenThePageRecordIsFull() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(40)));
        for (int page = 1; page < 60; ++page) {
            run->nextCell(run->lastCell());
            QVERIFY(run->leave(run->lastCell()));
        }
        QCOMPARE(run->pageNumber(), 60);
        QVERIFY(!run->pagesExhausted());
        run->nextCell(run->lastCell());
        QVERIFY(!run->leave(run->lastCell()));
        QVERIFY(run->pagesExhausted());
        QCOMPARE(run->pageNumber(), 60);
    }

    void clockInterval_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("targetCount");
        QTest::addColumn<int>("interval");
        QTest::addRow("no level, no target") << 0 << 0 << 550;
        QTest::addRow("level 1") << 1 << 0 << 500;
        QTest::addRow("level 3, target 2") << 3 << 2 << 500;
        QTest::addRow("level 10") << 10 << 0 << 50;
        QTest::addRow("level 12 is bounded") << 12 << 0 << 50;
        QTest::addRow("level 30 is bounded") << 30 << 0 << 50;
    }
    void clockInterval() {
        QFETCH(int, level);
        QFETCH(int, targetCount);
        QFETCH(int, interval);
        QCOMPARE(LedgerRun::clockIntervalMs(level, targetCount), interval);
    }

    void lastLeftCellOutlivesTheRun() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(40)));
        run->leave(17);
        QCOMPARE(LedgerRun::lastLeftCell(), 17);
        run->prepare(LedgerDataPages::fromText(counting(40), 40));
        run->begin();
        QCOMPARE(LedgerRun::lastLeftCell(), 17);
        QCOMPARE(m_ctx.WrongCount, 0);
        // The first cell of the new run is judged alone (it lies before cell 17).
        run->leave(0);
        QCOMPARE(m_ctx.WrongCount, 1);
    }

    void reviewPagesThroughTheRecord() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(120)));
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        run->nextCell(run->lastCell());
        run->leave(run->lastCell());
        run->nextCell(run->lastCell());
        run->leave(run->lastCell());
        QCOMPARE(run->pageNumber(), 3);
        run->reviewFirst();
        QCOMPARE(run->reviewLine(), QStringLiteral("第1页，共3页"));
        QVERIFY(!run->previousArrowShown());
        QVERIFY(run->nextArrowShown());
        QCOMPARE(run->recorded(1, 0).mark, LedgerRun::Right);
        QCOMPARE(run->recorded(1, 0).typed, QStringLiteral("1"));
        QVERIFY(!run->reviewPrevious());
        QVERIFY(run->reviewNext());
        QVERIFY(run->reviewNext());
        QVERIFY(!run->reviewNext());
        QCOMPARE(run->reviewLine(), QStringLiteral("第3页，共3页"));
        QVERIFY(run->previousArrowShown());
        QVERIFY(!run->nextArrowShown());
        // The last page was never judged: raw values, empty marks.
        QCOMPARE(run->recorded(3, 5).number, QStringLiteral("86"));
        QCOMPARE(run->recorded(3, 5).mark, QString());
    }
};

QTEST_GUILESS_MAIN(TestLedgerRun)
#include "test_ledgerrun.moc"
