/*
 * Checks the ledger entry run: how a block of values is split into data pages, how keys are
 * classified, and how a LedgerRun shows values, judges cells as they are left, counts rights and
 * wrongs in the shared TrainingContext and keeps a page record for review. Most run tests go
 * through blockRun, which prepares the run with pages cut to the shape's cell count, scripts the
 * random draw and only then calls begin. Cells are then filled with setText and judged with leave,
 * and the tests read mark, the context counts and recorded. m_ctx and m_random live for the whole
 * test object, and init puts the context and the static last-left cell back before every test
 * function.
 */
#include "TempDatabase.h"
#include "TestDoubles.h"
#include "core/TrainingContext.h"
#include "entry/LedgerDataPages.h"
#include "entry/LedgerKeys.h"
#include "entry/LedgerRun.h"

#include <QTest>

// Lets LedgerKey be the type of a QTest data column, as keys_data needs for its "action" column.
Q_DECLARE_METATYPE(LedgerKey)

namespace {
// "1 2 3 … n": value k+1 in slot k, so a cell's expected text is easy to name.
QString counting(int n, int from = 1) {
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << QString::number(from + i);
    return values.join(QLatin1Char(' '));
}

// The two windows on the one run: most rules are checked on both shapes.
LedgerShape shapeNamed(const QString& name) {
    // Any name other than "comparison", "ledger" included, gives the ledger shape.
    return name == QStringLiteral("comparison") ? LedgerShape::comparison() : LedgerShape::ledger();
}
void addShapeColumn() {
    // Data functions that call this start each row with the shape name, read back with
    // QFETCH(QString, shape).
    QTest::addColumn<QString>("shape");
}
} // namespace

class TestLedgerRun : public QObject {
    Q_OBJECT

    TrainingContext m_ctx;
    // The values given to script before begin decide which data page the run starts on.
    ScriptedRandom m_random;

    // A run on a data block of `values`, started with the first data page.
    LedgerRun* blockRun(const QString& values, const LedgerShape& shape = LedgerShape::ledger()) {
        // A block title rather than "随机" makes the run take its values from the prepared pages
        // instead of drawing random numbers.
        m_ctx.RangeText = QStringLiteral("账本");
        auto* run = new LedgerRun(shape, m_ctx, m_random);
        // Pages are cut to shape.cells so one data page fills one window: 40 values for the
        // ledger, 20 for the comparison.
        run->prepare(LedgerDataPages::fromText(values, shape.cells));
        // A draw of 0.0 starts on data page 1, so cell i shows value i+1 of the block.
        m_random.script({0.0});
        run->begin();
        // The caller owns the run; the tests hold it in a unique_ptr.
        return run;
    }

private Q_SLOTS:
    // QTest calls this before each test function; runStateExceptions also calls it itself between
    // its rounds.
    void init() {
        m_ctx = TrainingContext();
        m_ctx.startUp(QStringLiteral("/tmp"));
        // The last left cell is static and outlives a run, so without this reset one test's last
        // cell would change which cells the next test's first leave judges.
        LedgerRun::setLastLeftCell(0);
    }

    // Pages count from 1, slots from 0. With 81 values at 40 a page, page 1 holds 1 to 40, page 2
    // holds 41 to 80 and page 3 holds 81 in slot 0 with its other slots empty.
    void dataPages_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("value");
        QTest::addRow("one value") << "7" << 40 << 1 << 1 << 0 << "7";
        QTest::addRow("40 values fill one page") << counting(40) << 40 << 1 << 1 << 39 << "40";
        QTest::addRow("81 values: third page has one") << counting(81) << 40 << 3 << 3 << 0 << "81";
        QTest::addRow("81 values: rest of third page empty") << counting(81) << 40 << 3 << 3 << 1 << "";
        QTest::addRow("second page starts at value 41") << counting(81) << 40 << 3 << 2 << 0 << "41";
        // Even empty text gives one page, holding one empty value.
        QTest::addRow("empty data: one empty value") << "" << 40 << 1 << 1 << 0 << "";
        // Two spaces in a row leave an empty value between them: slot 1 is empty and "3" sits in
        // slot 2.
        QTest::addRow("two spaces give an empty value") << "1  3" << 40 << 1 << 1 << 1 << "";
        // Line breaks are dropped rather than treated as separators, so "12" and "34" join into
        // "1234".
        QTest::addRow("line breaks removed") << "12\r\n34 5\r6\n7" << 40 << 1 << 1 << 0 << "1234";
        QTest::addRow("outer spaces trimmed") << "  5 6  " << 40 << 1 << 1 << 0 << "5";
        // Asking past the last page gives an empty value rather than failing.
        QTest::addRow("beyond the block") << "1 2" << 40 << 1 << 2 << 0 << "";
        // Comparison pages hold 20 values.
        QTest::addRow("200 values give 10 pages of 20") << counting(200) << 20 << 10 << 10 << 19 << "200";
        QTest::addRow("second page of 20 starts at 21") << counting(200) << 20 << 10 << 2 << 0 << "21";
        QTest::addRow("21 values: rest of second page empty") << counting(21) << 20 << 2 << 2 << 1 << "";
    }
    void dataPages() {
        QFETCH(QString, data);
        QFETCH(int, page);
        QFETCH(int, slot);
        QFETCH(int, perPage);
        // The QFETCH order need not follow the column order; the values are looked up by name.
        const LedgerDataPages pages = LedgerDataPages::fromText(data, perPage);
        QTEST(pages.pageCount(), "pages");
        QTEST(pages.value(page, slot), "value");
    }

    // A range naming a stored block loads it as pages with the text "台帐_账本". A range of "随机" gives
    // no pages. A title no longer in the store falls back to random numbers and rewrites the
    // context's range to "随机".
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
        // Each call gets its own store; the one row inserted holds 81 values, which make 3 pages
        // of 40.
        TempDatabase store;
        QVERIFY(store.db.exec(QStringLiteral("insert into 数据块(类型, 标题, 数据块) values(?, ?, ?)"),
                              {QStringLiteral("台帐"), QStringLiteral("账本"), counting(81)}));
        m_ctx.RangeText = range;
        // load reads m_ctx.RangeText and may change it, which is what the "rangeAfter" column
        // checks.
        const LedgerDataSource source = LedgerDataPages::load(m_ctx, store.db, 40);
        QTEST(source.pages.pageCount(), "pages");
        QTEST(source.text, "text");
        QTEST(m_ctx.RangeText, "rangeAfter");
    }

    // classify goes by the key code as well as the text: Home with empty text counts as typing,
    // while the arrows with empty text move. Backspace with "\b" is plain typing, but minus acts
    // as Backspace.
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

    void pageIsFilledFromTheBlockWithSeparators_data() {
        addShapeColumn();
        QTest::addRow("ledger") << "ledger";
        QTest::addRow("comparison") << "comparison";
    }
    // The number shown is what must be typed: separators left out, at most three decimals.
    void pageIsFilledFromTheBlockWithSeparators() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(
            blockRun(QStringLiteral("1234567.12 12.50 0.5  507 12.3456 123.00 12a"), shapeNamed(shape)));
        QCOMPARE(run->pageNumber(), 1);
        QCOMPARE(run->pageLine(), QStringLiteral("第1页，共1页"));
        const QStringList shown{
            QStringLiteral("1,234,567.12"), QStringLiteral("12.5"),   QStringLiteral(".5"),   QString(),
            QStringLiteral("507"),          QStringLiteral("12.346"), QStringLiteral("123."), QStringLiteral("12a")};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(run->shown(i), shown.at(i));
        // Before judging the record keeps the raw value.
        QCOMPARE(run->recorded(1, 0).number, QStringLiteral("1234567.12"));
        const QStringList typed{
            QStringLiteral("1234567.12"), QStringLiteral("12.5"),   QStringLiteral(".5"),   QString(),
            QStringLiteral("507"),        QStringLiteral("12.346"), QStringLiteral("123."), QStringLiteral("12a")};
        // Cells are filled and left in order, so each leave moves forward by one and judges only
        // that cell.
        for (int i = 0; i < typed.size(); ++i) {
            run->setText(i, typed.at(i));
            run->leave(i);
            QCOMPARE(run->mark(i), LedgerRun::Right);
        }
        // All eight entries, the empty one included, are right.
        QCOMPARE(m_ctx.RightCount, typed.size());
        // Once judged, the record holds the number as shown, separators included.
        QCOMPARE(run->recorded(1, 0).number, QStringLiteral("1,234,567.12"));
        // The raw value is not what is shown, so it is wrong.
        run->setText(8, QString());
        run->setText(5, QStringLiteral("12.3456"));
        run->leave(5);
        QCOMPARE(run->mark(5), LedgerRun::Wrong);
    }

    // With three integer digits and no decimals, every shown value has exactly three characters
    // and neither starts nor ends with 0. This is checked over five pages.
    void randomNumbersHaveTheChosenDigits() {
        m_ctx.RangeText = QStringLiteral("随机");
        m_ctx.IntDigits = 3;
        m_ctx.DecDigits = 0;
        LedgerRun run(LedgerShape::ledger(), m_ctx, m_random);
        // Random numbers need no block, so the pages are empty.
        run.prepare(LedgerDataPages());
        run.begin();
        for (int page = 0; page < 5; ++page) {
            for (int i = 0; i < run.cellCount(); ++i) {
                const QString n = run.shown(i);
                QCOMPARE(n.size(), 3);
                QVERIFY2(n.front() != QLatin1Char('0') && n.back() != QLatin1Char('0'), qPrintable(n));
            }
            // nextCell on the last cell gives 0, and leaving the last cell then moves to a fresh
            // page.
            run.nextCell(run.lastCell());
            run.leave(run.lastCell());
        }
        // The run writes its range into KeyRange[0].
        QCOMPARE(m_ctx.KeyRange[0], QStringLiteral("随机"));
    }

    // The ledger shows both counts on one line; the comparison shows them on two.
    void forwardSkipJudgesTheSkippedCells_data() {
        addShapeColumn();
        QTest::addColumn<QStringList>("counts");
        QTest::addRow("ledger") << "ledger" << QStringList{QStringLiteral("√ 3  × 8")};
        QTest::addRow("comparison") << "comparison"
                                    << QStringList{QStringLiteral("正确： 3"), QStringLiteral("错误： 8")};
    }
    // Leaving a cell ahead of the last left one judges every cell in between (a click from cell 2
    // into cell 10, then leaving it, judges cells 3 to 10).
    void forwardSkipJudgesTheSkippedCells() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        run->leave(2);
        QCOMPARE(m_ctx.WrongCount, 2);
        run->setText(4, QStringLiteral("5"));
        run->setText(10, QStringLiteral(" 11 "));
        run->leave(10);
        QCOMPARE(run->mark(3), LedgerRun::Wrong); // skipped empty cells count as wrong
        QCOMPARE(run->mark(4), LedgerRun::Right);
        QCOMPARE(run->mark(10), LedgerRun::Right); // spaces around the text do not matter
        QCOMPARE(run->mark(11), QString());        // after the cell left: untouched
        QCOMPARE(m_ctx.RightCount, 3);
        QCOMPARE(m_ctx.WrongCount, 8);
        QCOMPARE(run->lastLeft(), 10);
        QTEST(run->countTexts(), "counts");
        QCOMPARE(run->recorded(1, 10).typed, QStringLiteral(" 11 ")); // the untrimmed text
        QCOMPARE(run->recorded(1, 10).mark, LedgerRun::Right);
    }

    void goingBackCorrectsWithoutLoweringCounts_data() {
        addShapeColumn();
        QTest::addRow("ledger") << "ledger";
        QTest::addRow("comparison") << "comparison";
    }
    // Leaving a cell that is not ahead of the last one left judges only that cell. Counts only
    // ever rise: a correction adds a right and leaves the earlier wrong in place.
    void goingBackCorrectsWithoutLoweringCounts() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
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

    void correctionLeftForwardIsJudgedAgain_data() {
        addShapeColumn();
        QTest::addRow("ledger") << "ledger";
        QTest::addRow("comparison") << "comparison";
    }
    // Wrong entries in cells 0 to 2, back up twice, correct cell 1 and cell 2 and leave each
    // forward: both turn right. Cell 2 is left forward of cell 1, the cell left last, and still
    // carries its "×".
    void correctionLeftForwardIsJudgedAgain() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
        for (int i = 0; i < 3; ++i) {
            run->setText(i, QStringLiteral("9"));
            run->leave(i); // Enter
        }
        run->leave(3); // Up from the empty cell 3: it counts wrong
        run->leave(2); // Up again
        QCOMPARE(m_ctx.WrongCount, 4);
        run->setText(1, QStringLiteral("2"));
        run->leave(1); // Enter: back at cell 2
        QCOMPARE(run->mark(1), LedgerRun::Right);
        run->setText(2, QStringLiteral("3"));
        run->leave(2); // Enter
        QCOMPARE(run->mark(2), LedgerRun::Right);
        QCOMPARE(run->recorded(1, 2).mark, LedgerRun::Right);
        QCOMPARE(m_ctx.RightCount, 2);
        QCOMPARE(m_ctx.WrongCount, 4);
        // Cell 3, passed over with its mark, keeps it; leaving it forward again judges it again.
        run->setText(3, QStringLiteral("4"));
        // Going forward from cell 2 to cell 4 passes over cell 3, which already carries "×". Its
        // new text "4" is not judged, and only the empty cell 4 adds a wrong.
        run->leave(4);
        QCOMPARE(run->mark(3), LedgerRun::Wrong);
        QCOMPARE(m_ctx.WrongCount, 5); // the empty cell 4
        // Leaving cell 3 itself judges its text: "4" is right, the third right.
        run->leave(3);
        QCOMPARE(run->mark(3), LedgerRun::Right);
        QCOMPARE(m_ctx.RightCount, 3);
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
        // Both ways of judging, going back (cell 0) and forward (cell 1), on both shapes.
        for (int n = 0; n < 4; ++n) {
            const int cell = n % 2;
            // The context and the last left cell must be fresh in every round, and QTest calls
            // init only once per data row.
            init();
            std::unique_ptr<LedgerRun> run(
                blockRun(counting(40), n < 2 ? LedgerShape::ledger() : LedgerShape::comparison()));
            run->setRunState(state);
            // So that a right "1" typed for cell 0 stays right in cell 1, it becomes "2" there;
            // other texts are used as they are.
            run->setText(cell, cell == 0 ? typed : (typed == QStringLiteral("1") ? QStringLiteral("2") : typed));
            run->leave(cell);
            QTEST(run->mark(cell), "mark");
            QTEST(int(m_ctx.WrongCount), "wrong");
        }
    }

    void lastCellWrapsToAFreshPage_data() {
        addShapeColumn();
        QTest::addRow("ledger, after cell 39") << "ledger";
        QTest::addRow("comparison, after row 19") << "comparison";
    }
    // Every cell is left empty in order. nextCell gives i+1, and 0 after the last cell, and leave
    // returns true only for the last cell, when a new page starts.
    void lastCellWrapsToAFreshPage() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(80), shapeNamed(shape)));
        for (int i = 0; i < run->cellCount(); ++i) {
            const int next = run->nextCell(i);
            QCOMPARE(next, i == run->lastCell() ? 0 : i + 1);
            const bool newPage = run->leave(i);
            QCOMPARE(newPage, i == run->lastCell());
        }
        const int cells = run->cellCount();
        // Every empty cell counted wrong, so WrongCount equals the cell count: 40 for the ledger,
        // 20 for the comparison.
        QCOMPARE(m_ctx.WrongCount, cells);
        QCOMPARE(run->pageNumber(), 2);
        QCOMPARE(run->pageLine(), QStringLiteral("第2页，共2页"));
        // The fresh page continues the block: it shows 41 on the ledger and 21 on the comparison.
        QCOMPARE(run->shown(0), QString::number(cells + 1));
        QCOMPARE(run->mark(0), QString());
        // The wrap is complete once leave returns.
        QVERIFY(!run->wrapPending());
        // The first cell of the fresh page is judged alone.
        run->setText(0, QString::number(cells + 1));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Right);
        QCOMPARE(run->mark(1), QString());
    }

    // 81 values make 3 ledger pages, and a draw of 0.9 starts on page 2.
    void dataPagesStartInTheFirstHalfAndWrap() {
        m_ctx.RangeText = QStringLiteral("账本");
        LedgerRun run(LedgerShape::ledger(), m_ctx, m_random);
        run.prepare(LedgerDataPages::fromText(counting(81), 40)); // 3 pages
        m_random.script({0.9});                                   // Int(3 × 0.9 / 2) = 1
        run.begin();
        // dataPage counts pages of the block; pageNumber counts pages of the record.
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
        // Slot 1 of page 3 is empty and so is its expected value, so leaving it unchanged is
        // right.
        QCOMPARE(run.mark(1), LedgerRun::Right);
        // Past the last data page the block starts over.
        run.nextCell(run.lastCell());
        run.leave(run.lastCell());
        QCOMPARE(run.dataPage(), 1);
        QCOMPARE(run.shown(0), QStringLiteral("1"));
        // Three record pages have been shown even though the block went back to data page 1.
        QCOMPARE(run.pageNumber(), 3);
    }

    // The first page works out as Int(pages × r / 2) + 1. For the comparison with 10 pages: r 0.5
    // gives Int(2.5) + 1 = 3 and r 0.999 gives Int(4.995) + 1 = 5. For the ledger with 5 pages: r
    // 0.5 gives Int(1.25) + 1 = 2.
    void firstDataPageLiesInTheFirstHalf_data() {
        addShapeColumn();
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("firstPage");
        // 200 values: 10 comparison pages, first page 1 to 5; 5 ledger pages, first page 1 to 3.
        QTest::addRow("comparison, r 0") << "comparison" << 0.0 << 10 << 1;
        QTest::addRow("comparison, r 0.5") << "comparison" << 0.5 << 10 << 3;
        QTest::addRow("comparison, r 0.999") << "comparison" << 0.999 << 10 << 5;
        QTest::addRow("ledger, r 0.5") << "ledger" << 0.5 << 5 << 2;
        QTest::addRow("ledger, r 0.999") << "ledger" << 0.999 << 5 << 3;
    }
    void firstDataPageLiesInTheFirstHalf() {
        QFETCH(QString, shape);
        QFETCH(double, r);
        QFETCH(int, pages);
        const LedgerShape s = shapeNamed(shape);
        m_ctx.RangeText = QStringLiteral("账本");
        LedgerRun run(s, m_ctx, m_random);
        const LedgerDataPages block = LedgerDataPages::fromText(counting(200), s.cells);
        QCOMPARE(block.pageCount(), pages);
        run.prepare(block);
        m_random.script({r});
        run.begin();
        QTEST(run.dataPage(), "firstPage");
        // The first cell shows the first value of the chosen page: comparison page 3 starts at (3
        // − 1) × 20 + 1 = 41.
        QCOMPARE(run.shown(0), QString::number((run.dataPage() - 1) * s.cells + 1));
        // Whatever data page the run starts on, the record starts at page 1.
        QCOMPARE(run.pageLine(), QStringLiteral("第1页，共1页"));
    }

    // Only the comparison shows the total time, in minutes taken from TimeLimit; the ledger's text
    // is empty. Both counts start at zero.
    void comparisonTotalTime() {
        m_ctx.TimeLimit = 5;
        std::unique_ptr<LedgerRun> run(blockRun(counting(20), LedgerShape::comparison()));
        QCOMPARE(run->totalTimeText(), QStringLiteral("总时间：5分钟"));
        QCOMPARE(run->countTexts(), (QStringList{QStringLiteral("正确： 0"), QStringLiteral("错误： 0")}));
        std::unique_ptr<LedgerRun> ledger(blockRun(counting(20)));
        QCOMPARE(ledger->totalTimeText(), QString());
    }

    void runEndsWhenThePageRecordIsFull_data() {
        addShapeColumn();
        QTest::addRow("ledger") << "ledger";
        QTest::addRow("comparison") << "comparison";
    }
    // The record holds 60 pages. Each of the first 59 wraps returns true. At page 60 leaving the
    // last cell returns false, pagesExhausted turns true and the page number stays at 60.
    void runEndsWhenThePageRecordIsFull() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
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

    // The rows fix these values: 550 ms for level 0, 500 for level 1, 50 for level 10, held at 50
    // above level 10, and 500 for level 3 with a target count of 2.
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

    // The ledger's last left cell carries over to a new run; the comparison starts a new run at
    // row 0.
    void lastLeftCellOutlivesTheRun_data() {
        addShapeColumn();
        QTest::addColumn<int>("inNextWindow");
        QTest::addRow("ledger: kept for the program run") << "ledger" << 17;
        QTest::addRow("comparison: row 0 when the window opens") << "comparison" << 0;
    }
    void lastLeftCellOutlivesTheRun() {
        QFETCH(QString, shape);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
        run->leave(17);
        QCOMPARE(run->lastLeft(), 17);
        {
            // The window opened again gets a new run.
            std::unique_ptr<LedgerRun> next(blockRun(counting(40), shapeNamed(shape)));
            // The new run reads the static last left cell, 17 for the ledger and 0 for the
            // comparison.
            QTEST(next->lastLeft(), "inNextWindow");
        }
        // Preparing and beginning the same run again keeps its own last left cell, 17, on both
        // shapes.
        run->prepare(LedgerDataPages::fromText(counting(40), run->cellCount()));
        run->begin();
        QCOMPARE(run->lastLeft(), 17);
        // The wrong count reads zero after this begin, even though cell 17 was left before it.
        QCOMPARE(m_ctx.WrongCount, 0);
        // The first cell of the new run is judged alone (it lies before cell 17).
        run->leave(0);
        QCOMPARE(m_ctx.WrongCount, 1);
        QCOMPARE(run->mark(1), QString());
    }

    // Stop judges the cell that still had the focus once, as stopped, and then takes nothing more.
    void stopJudgesTheFocusedCellOnce_data() {
        addShapeColumn();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        for (const QString& shape : {QStringLiteral("ledger"), QStringLiteral("comparison")}) {
            QTest::addRow("%s, empty: not counted", qPrintable(shape)) << shape << ""
                                                                       << "" << 0 << 0;
            QTest::addRow("%s, wrong: counted", qPrintable(shape)) << shape << "9" << LedgerRun::Wrong << 0 << 1;
            QTest::addRow("%s, right: counted", qPrintable(shape)) << shape << "2" << LedgerRun::Right << 1 << 0;
        }
    }
    void stopJudgesTheFocusedCellOnce() {
        QFETCH(QString, shape);
        QFETCH(QString, typed);
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), shapeNamed(shape)));
        run->setText(1, typed);
        // Cell 1 is the focused cell; stop judges it and leaves the run stopped.
        run->stop(1);
        QCOMPARE(run->runState(), LedgerRun::Stopped);
        QVERIFY(run->stopped());
        QTEST(run->mark(1), "mark");
        QTEST(int(m_ctx.RightCount), "right");
        QTEST(int(m_ctx.WrongCount), "wrong");
        QTEST(run->recorded(1, 1).mark, "mark");
        // Nothing typed or left after the stop counts.
        const int right = m_ctx.RightCount;
        const int wrong = m_ctx.WrongCount;
        run->setText(1, QStringLiteral("2"));
        run->leave(1);
        run->setText(2, QStringLiteral("77"));
        run->leave(5);
        // After the stop, setText has no effect, so cell 1 keeps what was typed before.
        QCOMPARE(run->text(1), typed);
        QCOMPARE(run->mark(5), QString());
        QCOMPARE(int(m_ctx.RightCount), right);
        QCOMPARE(int(m_ctx.WrongCount), wrong);
        // The next run takes typing again.
        run->prepare(LedgerDataPages::fromText(counting(40), run->cellCount()));
        run->begin();
        QVERIFY(!run->stopped());
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        QCOMPARE(run->mark(0), LedgerRun::Right);
    }

    // Stopping from the pause panel: no cell has the focus, nothing more is judged.
    void stopWithoutAFocusedCell() {
        std::unique_ptr<LedgerRun> run(blockRun(counting(40), LedgerShape::comparison()));
        run->setText(0, QStringLiteral("9"));
        run->setRunState(LedgerRun::Paused);
        run->leave(0);
        run->stop(-1);
        QCOMPARE(run->mark(0), QString());
        QCOMPARE(int(m_ctx.WrongCount), 0);
        QCOMPARE(run->pageNumber(), 1);
    }

    // 400 values fill 10 ledger pages or 20 comparison pages, so 3 or 11 record pages are reached
    // without the block wrapping.
    void reviewPagesThroughTheRecord_data() {
        addShapeColumn();
        QTest::addColumn<int>("pages");
        QTest::addRow("ledger, 3 pages") << "ledger" << 3;
        QTest::addRow("comparison, 11 pages") << "comparison" << 11;
        QTest::addRow("comparison, 1 page") << "comparison" << 1;
    }
    void reviewPagesThroughTheRecord() {
        QFETCH(QString, shape);
        QFETCH(int, pages);
        std::unique_ptr<LedgerRun> run(blockRun(counting(400), shapeNamed(shape)));
        run->setText(0, QStringLiteral("1"));
        run->leave(0);
        // Each pass leaves the last cell and opens the next record page.
        for (int page = 1; page < pages; ++page) {
            run->nextCell(run->lastCell());
            run->leave(run->lastCell());
        }
        QCOMPARE(run->pageNumber(), pages);
        // Review starts at record page 1. reviewPrevious fails there, reviewNext succeeds pages −
        // 1 times and then fails, and the arrows follow the same bounds.
        run->reviewFirst();
        QCOMPARE(run->reviewLine(), QStringLiteral("第1页，共%1页").arg(pages));
        QVERIFY(!run->previousArrowShown());
        QCOMPARE(run->nextArrowShown(), pages > 1);
        QCOMPARE(run->recorded(1, 0).mark, LedgerRun::Right);
        QCOMPARE(run->recorded(1, 0).typed, QStringLiteral("1"));
        QVERIFY(!run->reviewPrevious());
        for (int page = 1; page < pages; ++page)
            QVERIFY(run->reviewNext());
        QVERIFY(!run->reviewNext());
        QCOMPARE(run->reviewLine(), QStringLiteral("第%1页，共%1页").arg(pages));
        QCOMPARE(run->previousArrowShown(), pages > 1);
        QVERIFY(!run->nextArrowShown());
        if (pages > 1) {
            // The last page was never judged: raw values, empty marks.
            const int value = (pages - 1) * run->cellCount() + 6;
            QCOMPARE(run->recorded(pages, 5).number, QString::number(value));
            QCOMPARE(run->recorded(pages, 5).mark, QString());
        }
    }
};

// Runs the tests without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLedgerRun)
#include "test_ledgerrun.moc"
