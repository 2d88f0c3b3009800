/*
 * Drives VoucherRun directly, with a ScriptedRandom, under each VoucherVariant. It checks how a
 * group of twenty numbers is placed, labelled and prompted, which keys mark a number or end a
 * group, and which start fields each variant reads. Every test builds a VoucherStart with fixedAt,
 * then sets the spinner fields on their own, so the typed place and the spinner place can differ.
 * start() lays out the first group from placedPages(), whose values the checks read as row × 1000
 * + page + 0.25. Results come back through board(), markAt, expectedAt, the counters, and
 * reviewBoard after stop().
 */
#include "TestDoubles.h"
#include "VoucherFixtures.h"
#include "vouchers/VoucherRun.h"
#include "vouchers/VoucherVariant.h"

#include <QTest>

// The five-row and diagonal trainers run on the same class; what differs is their variant.
class TestVoucherVariants : public QObject {
    Q_OBJECT
private slots:
    void groupAcrossPage100_data();
    void groupAcrossPage100();
    void otherVariantsKeyRoles_data();
    void otherVariantsKeyRoles();
    void diagonalFixedStartKeepsItsHalf();
    void reviewShowsEachGroupsOwnLabel_data();
    void reviewShowsEachGroupsOwnLabel();
};

// Each row starts at page 95 with the spinners matching the typed row, so the group holds pages
// 95–100 and then pages 1–14. rowAfterPage100 is where those last fourteen are read: nine-digit
// stays in row 3 and diagonal stays in half 2, but five-row moves from row 5 to row 1.
void TestVoucherVariants::groupAcrossPage100_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("rowAfterPage100");
    QTest::addColumn<QString>("promptAfterPage100"); // the prompt for the 7th number, on page 1
    QTest::addColumn<QString>("groupEnd");
    QTest::newRow("nine-digit") << int(VoucherKind::NineDigit) << "3"
                                << "A面[95—14]页3行"
                                << "A面95页3行数1" << 3 << "A面1页3行数7"
                                << "1组A篇3行结束";
    // Past page 100 the five-row prompt names the row the number is read from; the label and
    // the group's end keep the row it started in.
    QTest::newRow("five-row") << int(VoucherKind::FiveRow) << "5"
                              << "[95—14]页5行"
                              << "95页5行数1" << 1 << "1页1行数7"
                              << "1组5行结束";
    QTest::newRow("diagonal") << int(VoucherKind::Diagonal) << "2"
                              << "乙篇[95—14]页"
                              << "乙篇95页数1" << 2 << "乙篇1页数7"
                              << "乙篇1组结束";
}

void TestVoucherVariants::groupAcrossPage100() {
    QFETCH(int, kind);
    QFETCH(QString, row);
    QFETCH(QString, label);
    QFETCH(QString, prompt);
    QFETCH(int, rowAfterPage100);
    QFETCH(QString, promptAfterPage100);
    QFETCH(QString, groupEnd);
    ScriptedRandom random;
    const VoucherVariant& variant = VoucherVariant::of(static_cast<VoucherKind>(kind));
    VoucherRun run(variant, random);
    VoucherStart start = fixedAt(row, QStringLiteral("95"));
    start.rowSpinner = row.toInt();
    start.pageSpinner = 95;
    start.fullPrompt = true;
    run.start(placedPages(), 1, start);
    QCOMPARE(run.board().groupLabel, label);
    QCOMPARE(run.markAt(1, 0), label);
    QCOMPARE(run.board().prompt, prompt);
    // The first six numbers are pages 95–100 of the starting row; for row 5 and k = 6 this gives
    // 5000 + 94 + 6 + 0.25 = 5100.25.
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(run.expectedAt(1, k), row.toInt() * 1000 + 94 + k + 0.25);
    // The last fourteen restart at page 1; in the five-row case k = 7 gives 1 × 1000 + 1 + 0.25 =
    // 1001.25.
    for (int k = 7; k <= 20; ++k)
        QCOMPARE(run.expectedAt(1, k), rowAfterPage100 * 1000 + k - 6 + 0.25);
    // book holds the numbers as displayed, with a thousands comma and a three-digit page, so row 5
    // gives "5,095.25".
    QCOMPARE(run.board().book[0], QString::number(row.toInt()) + QStringLiteral(",095.25"));
    // The number-moving key of each trainer, typed right through the group.
    const VoucherKey next = variant.kind == VoucherKind::NineDigit ? VoucherKey::Plus : VoucherKey::Enter;
    // Six right entries use up pages 95–100, so the prompt and book[6] then refer to page 1 of
    // rowAfterPage100.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(run.enter(next, rightText(run)), VoucherRun::Step::NextCell);
    QCOMPARE(run.board().prompt, promptAfterPage100);
    QCOMPARE(run.board().book[6], QString::number(rowAfterPage100) + QStringLiteral(",001.25"));
    // Fourteen more entries reach the twentieth number. The run then waits, keeps its first label
    // and sets index 20 of marks, past book's 0–19, to Right for the whole group.
    for (int k = 6; k < 20; ++k)
        run.enter(next, rightText(run));
    QCOMPARE(run.state(), VoucherRun::State::Waiting);
    QCOMPARE(run.board().prompt, groupEnd);
    QCOMPARE(run.board().groupLabel, label);
    QCOMPARE(run.board().marks[20], Right);
}

// Typed row 3 and page 21, with spinners at 2 and 21, and the entry "1", which matches no value
// here. The five-row end text names row 3 while the diagonal one names half 乙篇, as for half 2
// above: five-row reads the typed row and diagonal reads the spinner.
void TestVoucherVariants::otherVariantsKeyRoles_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("groupEnd"); // the prompt once a group ends, empty while it goes on
    const int five = int(VoucherKind::FiveRow), diag = int(VoucherKind::Diagonal);
    const int plus = int(VoucherKey::Plus), enter = int(VoucherKey::Enter), equals = int(VoucherKey::Equals);
    const int nextCell = int(VoucherRun::Step::NextCell), newGroup = int(VoucherRun::Step::NewGroup);
    QTest::newRow("five-row Enter marks, goes on") << five << enter << nextCell << Wrong << "";
    QTest::newRow("five-row = marks, goes on") << five << equals << nextCell << Wrong << "";
    QTest::newRow("five-row + ends unmarked") << five << plus << newGroup << ""
                                              << "1组3行结束";
    QTest::newRow("diagonal Enter marks, goes on") << diag << enter << nextCell << Wrong << "";
    QTest::newRow("diagonal + ends unmarked") << diag << plus << newGroup << ""
                                              << "乙篇1组结束";
    QTest::newRow("diagonal = ends like +") << diag << equals << newGroup << ""
                                            << "乙篇1组结束";
}

// A key either marks the wrong "1" and moves to the next cell, or ends the group at once with no
// mark and no wrong count; groupNo becomes 2 only in the second case.
void TestVoucherVariants::otherVariantsKeyRoles() {
    QFETCH(int, kind);
    QFETCH(int, key);
    QFETCH(int, step);
    QFETCH(QString, mark);
    QFETCH(QString, groupEnd);
    ScriptedRandom random;
    const VoucherVariant& variant = VoucherVariant::of(static_cast<VoucherKind>(kind));
    VoucherRun run(variant, random);
    VoucherStart start = fixedAt(QStringLiteral("3"), QStringLiteral("21"));
    start.rowSpinner = 2;
    start.pageSpinner = 21;
    run.start(placedPages(), 1, start);
    QCOMPARE(int(run.enter(static_cast<VoucherKey>(key), QStringLiteral("1"))), step);
    QCOMPARE(run.markAt(1, 1), mark);
    QCOMPARE(run.wrongCount(), mark.isEmpty() ? 0 : 1);
    QCOMPARE(run.groupNo(), groupEnd.isEmpty() ? 1 : 2);
    if (!groupEnd.isEmpty())
        QCOMPARE(variant.groupEndText({QString(), run.startRow(), 0}, 1), groupEnd);
    // Ending keys stop here, since the full-group check below only applies to keys that move on.
    if (!groupEnd.isEmpty())
        return;
    // A key that moves on never ends the group early: the group runs to its 20th number, then
    // waits with its own text, and the same key only moves on to the next group.
    VoucherRun full(variant, random);
    full.start(placedPages(), 1, start);
    for (int k = 0; k < 19; ++k)
        QCOMPARE(full.enter(static_cast<VoucherKey>(key), rightText(full)), VoucherRun::Step::NextCell);
    // The twentieth right entry returns GroupWaiting instead of NextCell and locks the entry box
    // behind its continue text.
    QCOMPARE(full.enter(static_cast<VoucherKey>(key), rightText(full)), VoucherRun::Step::GroupWaiting);
    QCOMPARE(full.board().lockedText, QStringLiteral("'＋'继续下一组"));
    QVERIFY(full.board().entryLocked);
    QCOMPARE(full.groupsRight(), 1);
    QCOMPARE(full.numbersRight(), 20);
    // While the run waits, the typed "1" is not judged: the key only opens group 2, and the
    // counters stay at 20 right and 0 wrong.
    QCOMPARE(full.enter(static_cast<VoucherKey>(key), QStringLiteral("1")), VoucherRun::Step::NewGroup);
    QCOMPARE(full.groupNo(), 2);
    QCOMPARE(full.rightCount(), 20);
    QCOMPARE(full.wrongCount(), 0);
}

// The run takes half 2 and page 90 from the spinners, not the typed 1 and 5, so the label spans
// pages 90–100 and then 1–9, twenty pages in all.
void TestVoucherVariants::diagonalFixedStartKeepsItsHalf() {
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::diagonal(), random);
    // The typed fields say otherwise; a diagonal run starts where the spinners stand.
    VoucherStart start = fixedAt(QStringLiteral("1"), QStringLiteral("5"));
    start.rowSpinner = 2;
    start.pageSpinner = 90;
    run.start(placedPages(), 1, start);
    QCOMPARE(run.board().groupLabel, QStringLiteral("乙篇[90—9]页"));
    // Each Plus on an empty box ends a group, and the next one starts twenty pages on, wrapping
    // past 100: 90 + 20 = 110 becomes 10, then 30, 50, 70, 90 and 10 again, always in half 2.
    const QList<int> pages{90, 10, 30, 50, 70, 90, 10};
    for (int page : pages) {
        QCOMPARE(run.startRow(), 2);
        QCOMPARE(run.startPage(), page);
        run.enter(VoucherKey::Plus, QString());
    }
}

// Typed row 4, spinner row 1, page 81. Five-row follows row 4, where pages 81–100 fill group 1
// exactly, so group 2 opens on page 1 of row 5. Diagonal follows spinner half 1 and stays in it.
void TestVoucherVariants::reviewShowsEachGroupsOwnLabel_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("five-row") << int(VoucherKind::FiveRow)
                              << QStringList{"[81—100]页4行", "[1—20]页5行", "[21—40]页5行"};
    QTest::newRow("diagonal") << int(VoucherKind::Diagonal)
                              << QStringList{"甲篇[81—100]页", "甲篇[1—20]页", "甲篇[21—40]页"};
}

// Two Plus presses end groups 1 and 2 unmarked, and stop() ends the run inside group 3.
// reviewBoard(g) must still return each group's own label, not the last one.
void TestVoucherVariants::reviewShowsEachGroupsOwnLabel() {
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::of(static_cast<VoucherKind>(kind)), random);
    VoucherStart start = fixedAt(QStringLiteral("4"), QStringLiteral("81"));
    start.rowSpinner = 1;
    start.pageSpinner = 81;
    run.start(placedPages(), 1, start);
    run.enter(VoucherKey::Plus, QString());
    run.enter(VoucherKey::Plus, QString());
    run.stop();
    QCOMPARE(run.groupNo(), 3);
    for (int g = 1; g <= 3; ++g)
        QCOMPARE(run.reviewBoard(g).groupLabel, labels[g - 1]);
}

// Only core classes are exercised, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestVoucherVariants)
#include "test_vouchervariants.moc"
