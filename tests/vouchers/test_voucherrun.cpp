/*
 * Drives VoucherRun through whole drills using scripted random draws and the placedPages fixture,
 * whose number at row r, page p reads r·1000 + p + 0.25. A run starts with pages, a face number
 * (1, 2 and 3 show as A, B and C) and a start. Each enter call then handles one typed text and
 * returns a Step. stop ends the run and credits an unfinished group, and openReview pages through
 * the stored groups. A group holds 20 numbers in cells 0–19 and its total in cell 20, while markAt
 * counts groups and cells from 1, so markAt(1, 21) is the first group's total.
 */
#include "TestDoubles.h"
#include "VoucherFixtures.h"
#include "vouchers/VoucherRun.h"

#include <QTest>

// Registers QList<double> so it can be a QTest data column.
Q_DECLARE_METATYPE(QList<double>)

class TestVoucherRun : public QObject {
    Q_OBJECT
private slots:
    void randomStart_data();
    void randomStart();
    void fixedStart_data();
    void fixedStart();
    void entryStep_data();
    void entryStep();
    void typedAgainstBook_data();
    void typedAgainstBook();
    void twentiethNumberWaits_data();
    void twentiethNumberWaits();
    void totalsInCents_data();
    void totalsInCents();
    void stopCreditsCleanUnfinishedGroup_data();
    void stopCreditsCleanUnfinishedGroup();
    void accuracy_data();
    void accuracy();
    void scoreStaysUnrounded_data();
    void scoreStaysUnrounded();
    void eightyGroupsEndTheRun();
    void reviewPagesThroughStoredGroups();
};

void TestVoucherRun::randomStart_data() {
    // The first draw picks the row and the second the first group's page, so 0.45 and 0.25 give
    // row 3 and page 21. Every row here puts the first group on page 1, 21, 41, 61 or 81.
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << QList<double>{0.0, 0.0} << 1 << 1;
    QTest::newRow("page 21") << QList<double>{0.45, 0.25} << 3 << 21;
    QTest::newRow("page 41") << QList<double>{0.3, 0.5} << 2 << 41;
    QTest::newRow("page 61") << QList<double>{0.7, 0.7} << 4 << 61;
    QTest::newRow("page 81") << QList<double>{0.999, 0.999} << 5 << 81;
}

void TestVoucherRun::randomStart() {
    QFETCH(QList<double>, draws);
    QFETCH(int, row);
    QFETCH(int, page);
    ScriptedRandom random;
    for (double d : draws)
        random.push(d);
    VoucherRun run(VoucherVariant::nineDigit(), random);
    // A default VoucherStart makes the start random, so row and page come from the scripted draws.
    run.start(placedPages(), 2, VoucherStart());
    QCOMPARE(run.startRow(), row);
    QCOMPARE(run.startPage(), page);
    QCOMPARE(run.groupNo(), 1);
    QCOMPARE(run.expectedAt(1, 1), row * 1000 + page + 0.25);
    // Later groups may start on any page.
    random.script({0.2, 0.37});
    run.enter(VoucherKey::Enter, QString());
    QCOMPARE(run.groupNo(), 2);
    QCOMPARE(run.startRow(), 2);
    QCOMPARE(run.startPage(), 38);
}

void TestVoucherRun::fixedStart_data() {
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<QList<int>>("rowsAndPages"); // row, page of groups 1, 2, 3
    // After the first group, each group moves 20 pages on. Past page 100 it subtracts 100 and
    // moves to the next row, and past row 5 it goes back to row 1, so 5/81 is followed by 1/1 and
    // then 1/21, and 5/80 by 5/100 and then 1/20.
    QTest::newRow("row 5 page 81 wraps to row 1") << "5"
                                                  << "81" << QList<int>{5, 81, 1, 1, 1, 21};
    QTest::newRow("page 80 stays in its row") << "5"
                                              << "80" << QList<int>{5, 80, 5, 100, 1, 20};
    QTest::newRow("row 2 page 61") << "2"
                                   << "61" << QList<int>{2, 61, 2, 81, 3, 1};
    // 2.5 and 20.5 round half to even, giving row 2 and page 20.
    QTest::newRow("typed half rounds to even") << "2.5"
                                               << "20.5" << QList<int>{2, 20, 2, 40, 2, 60};
    // Row 9 and page 0 lie outside 1–5 and 1–100, so they are pulled to the nearest ends, row 5
    // and page 1.
    QTest::newRow("out of range kept on the book") << "9"
                                                   << "0" << QList<int>{5, 1, 5, 21, 5, 41};
}

void TestVoucherRun::fixedStart() {
    QFETCH(QString, rowText);
    QFETCH(QString, pageText);
    QFETCH(QList<int>, rowsAndPages);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(placedPages(), 1, fixedAt(rowText, pageText));
    for (int g = 0; g < 3; ++g) {
        QCOMPARE(run.groupNo(), g + 1);
        QCOMPARE(run.startRow(), rowsAndPages[2 * g]);
        QCOMPARE(run.startPage(), rowsAndPages[2 * g + 1]);
        // An Enter on the empty box ends the group, which is enough to move on to the next start.
        run.enter(VoucherKey::Enter, QString());
    }
}

void TestVoucherRun::entryStep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("typeRight");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<int>("wrongCount");
    QTest::addColumn<int>("groupsWrong");
    const int plus = int(VoucherKey::Plus), enter = int(VoucherKey::Enter);
    const int nextCell = int(VoucherRun::Step::NextCell), newGroup = int(VoucherRun::Step::NewGroup);
    // A number typed wrongly with + is left unmarked and uncounted, while Enter judges the box,
    // marks a cross and ends the group. Each Enter row here ends the group as wrong, even after a
    // right number, and groupsRight stays 0.
    QTest::newRow("right with +") << plus << true << "" << nextCell << Right << 1 << 0 << 0;
    QTest::newRow("wrong with + stays unmarked") << plus << false << "1234" << nextCell << "" << 0 << 0 << 0;
    QTest::newRow("wrong with Enter marks and ends") << enter << false << "1234" << newGroup << Wrong << 0 << 1 << 1;
    QTest::newRow("right with Enter ends early") << enter << true << "" << newGroup << Right << 1 << 0 << 1;
    QTest::newRow("Enter on empty box ends") << enter << false << "" << newGroup << "" << 0 << 0 << 1;
    QTest::newRow("+ on empty box") << plus << false << "" << nextCell << "" << 0 << 0 << 0;
}

void TestVoucherRun::entryStep() {
    QFETCH(int, key);
    QFETCH(bool, typeRight);
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, mark);
    QFETCH(int, rightCount);
    QFETCH(int, wrongCount);
    QFETCH(int, groupsWrong);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    // Row 3, page 21 on face A; the next cell is page 22 of the same row, as the prompt shows.
    run.start(placedPages(), 1, fixedAt(QStringLiteral("3"), QStringLiteral("21")));
    const QString text = typeRight ? rightText(run) : typed;
    QCOMPARE(int(run.enter(static_cast<VoucherKey>(key), text)), step);
    QCOMPARE(run.markAt(1, 1), mark);
    QCOMPARE(run.rightCount(), rightCount);
    QCOMPARE(run.wrongCount(), wrongCount);
    QCOMPARE(run.groupsWrong(), groupsWrong);
    QCOMPARE(run.groupsRight(), 0);
    if (step == int(VoucherRun::Step::NextCell)) {
        QCOMPARE(run.cellIndex(), 1);
        // marks[0] on the board mirrors markAt(1, 1), and pointer follows cellIndex.
        QCOMPARE(run.board().marks[0], mark);
        QCOMPARE(run.board().prompt, QStringLiteral("A面22页3行"));
        QCOMPARE(run.board().pointer, 1);
    } else {
        // The judged group stays in the tables; the screen already shows the next group.
        QCOMPARE(run.markAt(1, 21), Wrong);
        QCOMPARE(run.groupNo(), 2);
        QCOMPARE(run.cellIndex(), 0);
        QCOMPARE(run.board().groupTitle, QStringLiteral("第2组"));
        QVERIFY(!run.board().entryLocked);
        QCOMPARE(run.accuracyText(), QStringLiteral("正确率0"));
    }
}

void TestVoucherRun::typedAgainstBook_data() {
    QTest::addColumn<double>("bookValue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    // Typed text is trimmed and then compared as text with the book value written without
    // separators, leading zero or trailing zeros. So 0.5 wants .5 and refuses 0.5, and 5000
    // refuses 5000.
    QTest::newRow("exact") << 1234.05 << "1234.05" << Right;
    QTest::newRow("spaces around") << 1234.05 << " 1234.05 " << Right;
    QTest::newRow("trailing zero") << 1234.05 << "1234.050" << Wrong;
    QTest::newRow("leading zero") << 1234.05 << "01234.05" << Wrong;
    QTest::newRow("with separator") << 1234.05 << "1,234.05" << Wrong;
    QTest::newRow("whole number") << 5000.0 << "5000" << Right;
    QTest::newRow("whole number with point") << 5000.0 << "5000." << Wrong;
    QTest::newRow("below one") << 0.5 << ".5" << Right;
    QTest::newRow("below one with zero") << 0.5 << "0.5" << Wrong;
}

void TestVoucherRun::typedAgainstBook() {
    QFETCH(double, bookValue);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    // Every other book value is zero, and the row 1, page 1 start puts pages[1][1] in the first
    // cell.
    VoucherPages pages{};
    pages[1][1] = bookValue;
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(pages, 1, fixedAt(QStringLiteral("1"), QStringLiteral("1")));
    run.enter(VoucherKey::Enter, typed);
    QCOMPARE(run.markAt(1, 1), mark);
}

void TestVoucherRun::twentiethNumberWaits_data() {
    QTest::addColumn<int>("continueKey");
    QTest::newRow("+") << int(VoucherKey::Plus);
    QTest::newRow("=") << int(VoucherKey::Equals);
    QTest::newRow("Enter") << int(VoucherKey::Enter);
}

void TestVoucherRun::twentiethNumberWaits() {
    QFETCH(int, continueKey);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(placedPages(), 2, fixedAt(QStringLiteral("2"), QStringLiteral("41")));
    // Nineteen right numbers each move to the next cell. The twentieth judges the group: cellIndex
    // becomes 20, the total slot shows equal book and typed totals with a tick, and entry locks
    // until one more key.
    for (int k = 0; k < 19; ++k)
        QCOMPARE(run.enter(VoucherKey::Plus, rightText(run)), VoucherRun::Step::NextCell);
    QCOMPARE(run.enter(VoucherKey::Plus, rightText(run)), VoucherRun::Step::GroupWaiting);

    const VoucherBoard& board = run.board();
    QCOMPARE(run.cellIndex(), 20);
    QVERIFY(board.entryLocked);
    QCOMPARE(board.lockedText, QStringLiteral("回车键继续下一组"));
    QCOMPARE(board.prompt, QStringLiteral("1组B篇2行结束"));
    QCOMPARE(board.marks[20], Right);
    QVERIFY(board.answerHeadings);
    QCOMPARE(board.book[20], board.typed[20]);
    QCOMPARE(run.groupsRight(), 1);
    QCOMPARE(run.numbersRight(), 20);
    QCOMPARE(run.rightGroupsText(), QStringLiteral("√1"));
    QCOMPARE(run.wrongGroupsText(), QStringLiteral("×0"));
    QCOMPARE(run.accuracyText(), QStringLiteral("正确率100"));

    // The next key only moves on: nothing typed is judged.
    QCOMPARE(run.enter(static_cast<VoucherKey>(continueKey), QStringLiteral("1")), VoucherRun::Step::NewGroup);
    QCOMPARE(run.groupNo(), 2);
    // 41 + 20 = 61, so the second group keeps the fixed 20-page step.
    QCOMPARE(run.startPage(), 61);
    QCOMPARE(run.rightCount(), 20);
    QCOMPARE(run.wrongCount(), 0);
    QVERIFY(!run.board().entryLocked);
    QVERIFY(!run.board().answerHeadings);
    // Moving on clears the typed total and unlocks entry.
    QVERIFY(run.board().typed[20].isEmpty());
}

void TestVoucherRun::totalsInCents_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("typed");
    // Nine-digit and diagonal totals are rounded to cents, half up, so 10.125 gives 10.13 and
    // 0.004 + 0.004 gives 0. Five-row keeps the plain double sum, so 0.008 shows as .008.
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("shown");
    const int nine = int(VoucherKind::NineDigit), five = int(VoucherKind::FiveRow);
    QTest::newRow("cents kept exact") << nine << QStringList{"1234.05", "2000.1"} << 3234.15 << "3,234.15";
    QTest::newRow("third decimal rounded") << nine << QStringList{"0.004", "0.004"} << 0.0 << "";
    QTest::newRow("half cent up") << nine << QStringList{"10.125"} << 10.13 << "10.13";
    QTest::newRow("plain sum") << five << QStringList{"1234.05", "2000.1"} << 1234.05 + 2000.1 << "3,234.15";
    QTest::newRow("plain sum keeps mills") << five << QStringList{"0.004", "0.004"} << 0.008 << ".008";
    QTest::newRow("diagonal in cents") << int(VoucherKind::Diagonal) << QStringList{"1234.05", "2000.1", "0.004"}
                                       << 3234.15 << "3,234.15";
}

void TestVoucherRun::totalsInCents() {
    QFETCH(int, kind);
    QFETCH(QStringList, typed);
    QFETCH(double, total);
    QFETCH(QString, shown);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::of(static_cast<VoucherKind>(kind)), random);
    run.start(placedPages(), 1, fixedAt(QStringLiteral("1"), QStringLiteral("1")));
    for (const QString& t : typed)
        run.enter(kind == int(VoucherKind::NineDigit) ? VoucherKey::Plus : VoucherKey::Enter, t);
    QCOMPARE(run.typedTotal(), total);
    QCOMPARE(run.board().typed[20], shown);
}

void TestVoucherRun::stopCreditsCleanUnfinishedGroup_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("entries"); // "r+" right with +, "w+" wrong with +, "rE"/"wE" with Enter
    QTest::addColumn<int>("numbersRight");
    const int nine = int(VoucherKind::NineDigit), five = int(VoucherKind::FiveRow);
    // stop credits every number entered in the unfinished group, unmarked wrong ones included, as
    // long as the group has no cross, so seven entries give 7.
    QTest::newRow("7 clean numbers") << nine << QStringList(7, "r+") << 7;
    QTest::newRow("unmarked wrong numbers count as clean")
        << nine << QStringList{"r+", "r+", "w+", "r+", "r+", "w+", "r+"} << 7;
    QTest::newRow("one cross spoils the group") << five << QStringList{"rE", "rE", "rE", "wE", "rE", "rE", "rE"} << 0;
    QTest::newRow("nothing typed") << nine << QStringList{} << 0;
    // Twenty right numbers leave the group judged and waiting, and stop adds nothing more, so the
    // count stays 20.
    QTest::newRow("judged waiting group not counted twice") << nine << QStringList(20, "r+") << 20;
    // A wrong twentieth number judges the whole group wrong, and it earns 0.
    QTest::newRow("judged wrong waiting group earns nothing") << nine << (QStringList(19, "r+") << "w+") << 0;
    // The twenty-first r+ only continues to group 2, whose two right numbers are credited at stop:
    // 20 + 2 = 22.
    QTest::newRow("after a right group") << nine
                                         << (QStringList(20, "r+") << "r+"
                                                                   << "r+"
                                                                   << "r+")
                                         << 22;
}

void TestVoucherRun::stopCreditsCleanUnfinishedGroup() {
    QFETCH(int, kind);
    QFETCH(QStringList, entries);
    QFETCH(int, numbersRight);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::of(static_cast<VoucherKind>(kind)), random);
    run.start(placedPages(), 1, fixedAt(QStringLiteral("1"), QStringLiteral("1")));
    for (const QString& e : entries) {
        const QString text = e.startsWith('r') ? rightText(run) : QStringLiteral("1");
        run.enter(e.endsWith('E') ? VoucherKey::Enter : VoucherKey::Plus, text);
    }
    run.stop();
    QCOMPARE(run.numbersRight(), numbersRight);
    QCOMPARE(run.state(), VoucherRun::State::Stopped);
}

void TestVoucherRun::accuracy_data() {
    QTest::addColumn<QString>("groups"); // one letter per judged group: r right, w wrong
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("counts");
    QTest::newRow("none judged") << ""
                                 << "正确率"
                                 << "√0组0个，×0组0个";
    // Accuracy is right groups over judged groups, to one decimal: 2 of 3 gives 66.7, 100 shows no
    // decimals, and with none judged no number follows. A right group counts its 20 numbers, a
    // wrong one the single number Enter marked.
    QTest::newRow("2 right 1 wrong") << "rrw"
                                     << "正确率66.7"
                                     << "√2组40个，×1组1个";
    QTest::newRow("1 right 2 wrong") << "wrw"
                                     << "正确率33.3"
                                     << "√1组20个，×2组2个";
    QTest::newRow("all right") << "rr"
                               << "正确率100"
                               << "√2组40个，×0组0个";
}

void TestVoucherRun::accuracy() {
    QFETCH(QString, groups);
    QFETCH(QString, accuracy);
    QFETCH(QString, counts);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(placedPages(), 1, VoucherStart());
    for (QChar g : groups) {
        if (g == 'r') {
            for (int k = 0; k < 20; ++k)
                run.enter(VoucherKey::Plus, rightText(run));
            // The empty + only continues past the waiting group.
            run.enter(VoucherKey::Plus, QString());
        } else {
            // Enter with a wrong number marks it and ends the group as wrong.
            run.enter(VoucherKey::Enter, QStringLiteral("1"));
        }
    }
    QCOMPARE(run.accuracyText(), accuracy);
    QCOMPARE(run.endCountsLine(), counts);
}

void TestVoucherRun::scoreStaysUnrounded_data() {
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<float>("count60");
    QTest::addColumn<float>("count100");
    QTest::addColumn<float>("score");
    // Without percentScale the score is the count of right numbers. With it, counts up to count60
    // scale to 60, so 7 of 120 gives 3.5. Counts beyond count60 run linearly to 100 at count100,
    // so 7 with 6 and 9 gives 60 + 40/3. When count60 exceeds count100, the raw count is kept.
    QTest::newRow("raw count") << 7 << false << 120.f << 160.f << 7.f;
    QTest::newRow("below the 60-count") << 7 << true << 120.f << 160.f << 3.5f;
    QTest::newRow("not rounded to tenths") << 1 << true << 7.f << 160.f << float(60.0 / 7);
    QTest::newRow("above the 60-count") << 7 << true << 6.f << 9.f << float(1 * 40.0 / 3 + 60);
    QTest::newRow("standards that make no sense") << 7 << true << 160.f << 120.f << 7.f;
}

void TestVoucherRun::scoreStaysUnrounded() {
    QFETCH(int, numbers);
    QFETCH(bool, percent);
    QFETCH(float, count60);
    QFETCH(float, count100);
    QFETCH(float, score);
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(placedPages(), 1, fixedAt(QStringLiteral("1"), QStringLiteral("1")));
    for (int k = 0; k < numbers; ++k)
        run.enter(VoucherKey::Plus, rightText(run));
    run.stop();
    ScoreRule rule;
    rule.penaltyPerError = 3; // wrong numbers never cost anything here
    rule.percentScale = percent;
    rule.count60 = count60;
    rule.count100 = count100;
    // Compared as float with no rounding step, so 60/7 must come back unrounded.
    QCOMPARE(run.score(rule), score);
}

void TestVoucherRun::eightyGroupsEndTheRun() {
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    run.start(placedPages(), 1, VoucherStart());
    // MaxGroups − 1 empty Enters each end a group, leaving the run in group 80.
    for (int g = 1; g < VoucherRun::MaxGroups; ++g)
        QCOMPARE(run.enter(VoucherKey::Enter, QString()), VoucherRun::Step::NewGroup);
    QCOMPARE(run.groupNo(), 80);
    run.enter(VoucherKey::Plus, rightText(run));
    // Ending the 80th group fills the run: the state becomes Full, the group number stays 80, and
    // later keys are Ignored.
    QCOMPARE(run.enter(VoucherKey::Enter, QString()), VoucherRun::Step::RunFull);
    QCOMPARE(run.state(), VoucherRun::State::Full);
    QCOMPARE(run.groupNo(), 80);
    // All 80 groups ended on Enter and count as wrong, though the first number of group 80 keeps
    // its tick.
    QCOMPARE(run.groupsWrong(), 80);
    QCOMPARE(run.markAt(80, 1), Right);
    QCOMPARE(run.enter(VoucherKey::Plus, QStringLiteral("1")), VoucherRun::Step::Ignored);
    run.stop();
    // stop gives nothing for a finished wrong group.
    QCOMPARE(run.numbersRight(), 0);

    // A run whose 80th group waits after its 20th number ends on the next key.
    VoucherRun waiting(VoucherVariant::nineDigit(), random);
    waiting.start(placedPages(), 1, VoucherStart());
    for (int g = 1; g < VoucherRun::MaxGroups; ++g)
        waiting.enter(VoucherKey::Enter, QString());
    for (int k = 0; k < 20; ++k)
        waiting.enter(VoucherKey::Plus, rightText(waiting));
    QCOMPARE(waiting.state(), VoucherRun::State::Waiting);
    // In a waiting 80th group, the continue key fills the run instead of opening group 81, and the
    // right group still counts.
    QCOMPARE(waiting.enter(VoucherKey::Plus, QString()), VoucherRun::Step::RunFull);
    QCOMPARE(waiting.groupsRight(), 1);
}

void TestVoucherRun::reviewPagesThroughStoredGroups() {
    ScriptedRandom random;
    VoucherRun run(VoucherVariant::nineDigit(), random);
    // Face 3 shows as C, and row 4, page 81 puts 4081.25 in the first cell.
    run.start(placedPages(), 3, fixedAt(QStringLiteral("4"), QStringLiteral("81")));
    run.enter(VoucherKey::Plus, QStringLiteral("4081.25"));
    run.enter(VoucherKey::Plus, QStringLiteral("999"));
    // The first number is right, 999 is wrong but unmarked under +, and 4083.3 is marked wrong as
    // Enter ends the group. Their total 4081.25 + 999 + 4083.3 = 9163.55 is marked wrong.
    run.enter(VoucherKey::Enter, QStringLiteral("4083.3"));
    // Ending group 2 on the empty box opens group 3, which stop leaves unfinished; the review
    // still lists it, giving three pages.
    run.enter(VoucherKey::Enter, QString());
    run.stop();
    QCOMPARE(run.groupNo(), 3);

    run.openReview();
    QCOMPARE(run.viewGroup(), 1);
    QVERIFY(!run.canPrevious());
    QVERIFY(run.canNext());
    const VoucherBoard first = run.reviewBoard(1);
    QCOMPARE(first.groupTitle, QStringLiteral("第1组"));
    // The review board names the whole page span and writes numbers without thousands separators.
    QCOMPARE(first.groupLabel, QStringLiteral("C面[81—100]页4行"));
    QCOMPARE(run.reviewPageText(1), QStringLiteral("第1页，共3页"));
    QCOMPARE(first.book[0], QStringLiteral("4081.25"));
    QCOMPARE(first.typed[0], QStringLiteral("4081.25"));
    QCOMPARE(first.typed[1], QStringLiteral("999"));
    // Cells never typed stay empty, and a wrong number under + keeps an empty mark.
    QCOMPARE(first.typed[3], QString());
    QCOMPARE(first.marks[0], Right);
    QCOMPARE(first.marks[1], QString());
    QCOMPARE(first.marks[2], Wrong);
    QCOMPARE(first.marks[20], Wrong);
    QCOMPARE(first.typed[20], QStringLiteral("9163.55"));

    // nextGroup and previousGroup return false and stay put at either end.
    QVERIFY(run.nextGroup());
    QVERIFY(run.nextGroup());
    QVERIFY(!run.nextGroup());
    QCOMPARE(run.viewGroup(), 3);
    QVERIFY(!run.canNext());
    // Group 2 starts at page 81 + 20, past 100, so it wraps to row 5, pages 1–20.
    QCOMPARE(run.reviewBoard(2).groupLabel, QStringLiteral("C面[1—20]页5行"));
    QVERIFY(run.previousGroup());
    QVERIFY(run.previousGroup());
    QVERIFY(!run.previousGroup());
    QCOMPARE(run.viewGroup(), 1);
}

QTEST_GUILESS_MAIN(TestVoucherRun)
#include "test_voucherrun.moc"
