/*
 * Tests HistoryTable, the model behind the history viewer: fixed headers, column widths taken from
 * a header layout, loading rows from the database newest first with a running number, blanking
 * rows without a date, score formatting, and appending entries directly. insertRow writes rows
 * straight into the history table with SQL so that null or empty dates and unusual scores can be
 * set; rowTexts reads back a whole row through cell().
 */
#include "core/HistoryRecords.h"
#include "core/HistoryTable.h"
#include "core/TrainingContext.h"

#include "TempDatabase.h"
#include "TestDoubles.h"

#include <QTest>

namespace {
// A row as another program run could have left it; a null date gives a row the viewer blanks.
void insertRow(Database& db, const QVariant& date, const QString& name, const QVariant& score) {
    // Date, name and score are bound to the three placeholders in that order; every other column
    // gets the same fixed value.
    QVERIFY(db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, '会计1班', ?, '台帐录入', '练习', '随机', "
                       "'整数5,小数2', '和120满160', '3:7', 12, 3, ?)"),
        {date, name, score}));
}

// Reads every column of one row in order, including the empty first column.
QStringList rowTexts(const HistoryTable& table, int row) {
    QStringList texts;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c)
        texts.append(table.cell(row, c));
    return texts;
}
} // namespace

class TestMenuHistoryTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headers() {
        // The first header is empty; its layout piece counts 0 cells.
        QCOMPARE(HistoryTable::headers(), (QStringList{"", "序号", "记录时间", "班级", "姓名", "形式", "模块", "范围",
                                                       "考试难度", "持续时间", "√", "×", "成绩"}));
        const QStringList pieces = HistoryTable::layoutPieces(HistoryTable::headerLayout());
        QCOMPARE(pieces.size(), int(HistoryTable::ColumnCount));
        // The widths come from the pieces with their spaces.
        QCOMPARE(pieces.at(HistoryTable::Date), QStringLiteral(" 记录时间 "));
        QCOMPARE(pieces.at(HistoryTable::Range), QStringLiteral("     范围      "));
        QCOMPARE(pieces.at(HistoryTable::Number), QStringLiteral("序号"));
        // cells counts wide characters as two: " 记录时间 " is 1 + 4×2 + 1 = 10, and the range piece
        // is 5 + 2×2 + 6 = 15 spaces and cells.
        QCOMPARE(HistoryTable::cells(pieces.at(HistoryTable::Date)), 10);
        QCOMPARE(HistoryTable::cells(pieces.at(HistoryTable::Range)), 15);
        QCOMPARE(HistoryTable::cells(pieces.at(HistoryTable::Right)), 4); // " √ "
        QCOMPARE(HistoryTable::cells(pieces.at(HistoryTable::Fixed)), 0);
    }

    void emptyHistoryHasNoRows() {
        TempDatabase temp;
        HistoryTable table;
        QVERIFY(table.load(temp.db));
        QCOMPARE(table.rowCount(), 0);
        // A cell outside the rows gives an empty QString rather than failing.
        QCOMPARE(table.cell(0, 1), QString());
    }

    void newestFirstWithEveryColumn() {
        TempDatabase temp;
        TrainingContext ctx;
        ctx.startUp(temp.programFolder());
        ctx.UserClass = QStringLiteral("会计1班");
        ctx.ModuleName = QStringLiteral("台帐录入");
        ctx.RangeText = QStringLiteral("随机");
        ctx.IntDigits = 5;
        // DecDigits 9 shows as the random decimal text in the difficulty column.
        ctx.DecDigits = 9;
        ctx.Count60 = 120;
        ctx.Count100 = 160;
        ctx.DurationText = QStringLiteral("3:7");
        FakeClock clock;
        for (const char* name : {"A", "B", "C"}) {
            ctx.UserName = QString::fromLatin1(name);
            ctx.RightCount = 40;
            ctx.WrongCount = 2;
            ctx.Score = 85.5f;
            QVERIFY(WriteHistoryRecord(ctx, temp.db, clock));
        }
        HistoryTable table;
        QVERIFY(table.load(temp.db));
        QCOMPARE(table.rowCount(), 3);
        // The newest row, C, takes number 1; the date comes from the FakeClock, and the module
        // name shows in the form column while the module column holds the fixed text.
        QCOMPARE(rowTexts(table, 0), (QStringList{"", "1", "2026-03-14", "会计1班", "C", "台帐录入", "练习", "随机",
                                                  "整数5,小数随机", "3:7", "40", "2", "85.5"}));
        QCOMPARE(table.cell(1, HistoryTable::Name), QStringLiteral("B"));
        QCOMPARE(table.cell(1, HistoryTable::Number), QStringLiteral("2"));
        QCOMPARE(table.cell(2, HistoryTable::Name), QStringLiteral("A"));
        QCOMPARE(table.cell(2, HistoryTable::Number), QStringLiteral("3"));
    }

    // Both a null date and an empty date make a blank row, and blank rows take no number, so the
    // dated rows D and A are numbered 1 and 2.
    void rowWithoutDateIsBlankAndTakesNoNumber() {
        TempDatabase temp;
        insertRow(temp.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 60);
        insertRow(temp.db, QVariant(), QStringLiteral("B"), 70);
        insertRow(temp.db, QStringLiteral(""), QStringLiteral("C"), 70);
        insertRow(temp.db, QStringLiteral("2026-03-02"), QStringLiteral("D"), 80);
        HistoryTable table;
        QVERIFY(table.load(temp.db));
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.cell(0, HistoryTable::Name), QStringLiteral("D"));
        QCOMPARE(table.cell(0, HistoryTable::Number), QStringLiteral("1"));
        for (int row : {1, 2}) {
            QVERIFY(table.isBlank(row));
            // A blank row returns ColumnCount empty strings.
            QCOMPARE(rowTexts(table, row), QStringList(QList<QString>(HistoryTable::ColumnCount)));
        }
        QCOMPARE(table.cell(3, HistoryTable::Name), QStringLiteral("A"));
        QCOMPARE(table.cell(3, HistoryTable::Number), QStringLiteral("2"));
    }

    // Whole values print without a decimal point, the single-precision tenth prints as "0.1"
    // rather than its full double expansion, and a null score gives an empty cell.
    void scoreTexts_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("half") << QVariant(0.5) << "0.5";
        QTest::addRow("one") << QVariant(1.0) << "1";
        QTest::addRow("85.5") << QVariant(85.5) << "85.5";
        QTest::addRow("zero") << QVariant(0.0) << "0";
        QTest::addRow("negative") << QVariant(-3.5) << "-3.5";
        QTest::addRow("single-precision tenth") << QVariant(double(0.1f)) << "0.1";
        QTest::addRow("null") << QVariant() << "";
    }
    void scoreTexts() {
        QFETCH(QVariant, stored);
        TempDatabase temp;
        insertRow(temp.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), stored);
        HistoryTable table;
        QVERIFY(table.load(temp.db));
        QTEST(table.cell(0, HistoryTable::Score), "shown");
    }

    // Names repeat every 7 rows: row 13 gives 13 % 7 = 6 and row 999 gives 5, yet each row still
    // returns its own name and count. The number column is row + 1, an unset class reads empty,
    // and after clear numbering restarts at 1.
    void sharedTextsStayApartPerRow() {
        HistoryTable table;
        for (int i = 0; i < 1000; ++i) {
            HistoryEntry entry;
            entry.hasDate = true;
            entry.date = QStringLiteral("2026-03-14");
            entry.name = QStringLiteral("学生%1").arg(i % 7);
            entry.right = QString::number(i);
            entry.score = QStringLiteral("60");
            table.append(entry);
        }
        QCOMPARE(table.rowCount(), 1000);
        QCOMPARE(table.cell(999, HistoryTable::Right), QStringLiteral("999"));
        QCOMPARE(table.cell(999, HistoryTable::Name), QStringLiteral("学生5"));
        QCOMPARE(table.cell(13, HistoryTable::Name), QStringLiteral("学生6"));
        QCOMPARE(table.cell(13, HistoryTable::Class), QString());
        QCOMPARE(table.cell(13, HistoryTable::Number), QStringLiteral("14"));
        table.clear();
        QCOMPARE(table.rowCount(), 0);
        HistoryEntry again;
        again.hasDate = true;
        again.name = QStringLiteral("新");
        table.append(again);
        QCOMPARE(table.cell(0, HistoryTable::Number), QStringLiteral("1"));
        QCOMPARE(table.cell(0, HistoryTable::Name), QStringLiteral("新"));
    }
};

QTEST_GUILESS_MAIN(TestMenuHistoryTable)
#include "test_menuhistorytable.moc"
