/*
 * Tests ResultsStore, which reads 历史记录 rows through a ResultsFilter and lists the classes, names
 * and modules stored. It also tests ResultsTable, which loads those rows into a grid with speed
 * and accuracy columns added, then sorts, summarizes and plots them per run. init and cleanup give
 * each test function and each data row a fresh TempDatabase. Rows go in through a raw INSERT that
 * fixes the columns not under test, and results are read back through cell. Failing reads are
 * produced by dropping the table after it has held data.
 */
#include "core/ResultsStore.h"
#include "core/ResultsTable.h"

#include "TempDatabase.h"

#include <QTest>

namespace {
// QVariant members let a test store SQL NULL in any of these columns; the duration is always text.
struct Run {
    QVariant date;
    QVariant className;
    QVariant name;
    QVariant form;
    QString duration;
    QVariant right;
    QVariant wrong;
    QVariant score;
};

// 模块, 考试范围, 考试难度 and 评分标准 get the same literals in every row, so no test depends on them.
void insert(Database& db, const Run& r) {
    QVERIFY(db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, ?, ?, ?, '练习', '随机', '', '和120满160', ?, ?, ?, ?)"),
        {r.date, r.className, r.name, r.form, r.duration, r.right, r.wrong, r.score}));
}

// Collects one column top to bottom in the grid's current order.
QStringList column(const ResultsTable& table, int column) {
    QStringList out;
    for (int row = 0; row < table.rowCount(); ++row)
        out.append(table.cell(row, column));
    return out;
}

// Appends "<failed>" when the read fails, so a failure never compares equal to an empty result.
QStringList namesThrough(Database& db, const ResultsFilter& filter) {
    QStringList names;
    if (!ResultsStore::read(db, filter, [&](ResultRecord&& r) { names.append(r.name); }))
        names.append(QStringLiteral("<failed>"));
    return names;
}
} // namespace

class TestResultsTable : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_temp;
    // Only valid between init and cleanup, since cleanup resets the pointer.
    Database& db() { return m_temp->db; }

private Q_SLOTS:
    void init() { m_temp = std::make_unique<TempDatabase>(); }
    void cleanup() { m_temp.reset(); }

    // The filter runs in SQL: which stored rows come back for each combination.
    void filterQuery_data() {
        // A default-constructed filter restricts nothing and returns every row in insertion order,
        // NULL and empty dates included.
        QTest::addColumn<ResultsFilter>("filter");
        QTest::addColumn<QStringList>("names");
        const auto date = [](int month, int day) { return std::optional<QDate>(QDate(2026, month, day)); };
        ResultsFilter all;
        QTest::addRow("全部 everywhere, empty dates included") << all << QStringList{"A", "B", "C", "D", "E", "F", "G"};
        ResultsFilter quoted;
        quoted.className = QStringLiteral("会计'1");
        QTest::addRow("class with a quote") << quoted << QStringList{"D"};
        ResultsFilter injected;
        injected.className = QStringLiteral("x' OR '1'='1");
        // The quote is matched literally, so this class finds nothing rather than widening the
        // query.
        QTest::addRow("quote does not open the query") << injected << QStringList{};
        ResultsFilter emptyClass;
        emptyClass.className = QString();
        // An explicitly set empty class matches only rows stored with "" as class, G here, unlike
        // the default filter.
        QTest::addRow("the empty class is a class") << emptyClass << QStringList{"G"};
        ResultsFilter combined;
        combined.className = QStringLiteral("会计1");
        combined.form = QStringLiteral("打地鼠");
        QTest::addRow("class and module") << combined << QStringList{"A", "F"};
        combined.name = QStringLiteral("F");
        QTest::addRow("class, module and name") << combined << QStringList{"F"};
        ResultsFilter march;
        march.from = date(3, 1);
        march.to = date(3, 31);
        // A (03-01) and C (03-31 with a time) fall inside, D (04-01) falls outside. E's NULL and
        // F's empty date are excluded once any date bound is set.
        QTest::addRow("bounds inclusive, empty dates left out") << march << QStringList{"A", "B", "C"};
        ResultsFilter oneDay;
        oneDay.from = oneDay.to = date(3, 31);
        // The upper bound covers the whole day, so a stored time of 10:00 still matches.
        QTest::addRow("one day, with a time of day stored") << oneDay << QStringList{"C"};
        ResultsFilter fromOnly;
        fromOnly.from = date(3, 31);
        QTest::addRow("from alone") << fromOnly << QStringList{"C", "D"};
        ResultsFilter toOnly;
        toOnly.to = date(3, 1);
        // G (02-28) and A (03-01) are at or before the bound; E and F are left out by their empty
        // dates.
        QTest::addRow("to alone leaves out empty dates") << toOnly << QStringList{"A", "G"};
        ResultsFilter backwards;
        backwards.from = date(4, 1);
        backwards.to = date(3, 1);
        // Reversed bounds are not swapped and give no rows.
        QTest::addRow("from after to") << backwards << QStringList{};
    }
    // E has a NULL date and F an empty string, so the date filters can tell both apart from real
    // dates.
    void filterQuery() {
        QFETCH(ResultsFilter, filter);
        QFETCH(QStringList, names);
        const QString kp = QStringLiteral("打地鼠");
        const QString ledger = QStringLiteral("台帐录入");
        const QString c1 = QStringLiteral("会计1");
        insert(db(), {QStringLiteral("2026-03-01"), c1, "A", kp, "1:0", 10, 0, 60});
        insert(db(), {QStringLiteral("2026-03-02"), c1, "B", ledger, "1:0", 10, 0, 60});
        insert(db(), {QStringLiteral("2026-03-31 10:00:00"), QStringLiteral("会计2"), "C", ledger, "1:0", 10, 0, 60});
        insert(db(), {QStringLiteral("2026-04-01"), QStringLiteral("会计'1"), "D", kp, "1:0", 10, 0, 60});
        insert(db(), {QVariant(), c1, "E", ledger, "1:0", 10, 0, 60});
        insert(db(), {QString(""), c1, "F", kp, "1:0", 10, 0, 60});
        insert(db(), {QStringLiteral("2026-02-28"), QString(""), "G", kp, "1:0", 10, 0, 60});
        QCOMPARE(namesThrough(db(), filter), names);
    }

    // The NULL class, name and module of the last row are never offered. 李四 appears twice but
    // counts once, so 会计1 offers two names and all classes together offer three.
    void offeredValues() {
        const QString c1 = QStringLiteral("会计1");
        insert(db(), {QStringLiteral("2026-03-01"), QStringLiteral("会计2"), "张三", "消消看", "1:0", 1, 0, 1});
        insert(db(), {QStringLiteral("2026-03-01"), c1, "李四", "别的模块", "1:0", 1, 0, 1});
        insert(db(), {QStringLiteral("2026-03-01"), c1, "李四", "台帐录入", "1:0", 1, 0, 1});
        insert(db(), {QStringLiteral("2026-03-01"), c1, "王五", "打地鼠", "1:0", 1, 0, 1});
        insert(db(), {QStringLiteral("2026-03-01"), QVariant(), QVariant(), QVariant(), "1:0", 1, 0, 1});
        QCOMPARE(ResultsStore::classes(db()), std::optional<QStringList>({"会计1", "会计2"}));
        QCOMPARE(ResultsStore::names(db(), c1)->size(), 2);
        QVERIFY(ResultsStore::names(db(), c1)->contains(QStringLiteral("王五")));
        QCOMPARE(ResultsStore::names(db(), std::nullopt)->size(), 3);
        QCOMPARE(ResultsStore::names(db(), QStringLiteral("会计'1"))->size(), 0);
        // Modules in the order of the main menu, then the ones it does not know.
        QCOMPARE(ResultsStore::forms(db()), std::optional<QStringList>({"打地鼠", "消消看", "台帐录入", "别的模块"}));
    }

    // After the drop, load returns false and empties the grid instead of keeping the old row. The
    // lookups return nullopt, not an empty list.
    void failedReadLeavesNothing() {
        insert(db(), {QStringLiteral("2026-03-01"), "c", "A", "打地鼠", "1:0", 1, 0, 1});
        ResultsTable table;
        QVERIFY(table.load(db(), {}));
        QCOMPARE(table.rowCount(), 1);
        QVERIFY(db().exec(QStringLiteral("DROP TABLE 历史记录")));
        QVERIFY(!table.load(db(), {}));
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(!ResultsStore::classes(db()));
        QVERIFY(!ResultsStore::names(db(), std::nullopt));
        QVERIFY(!ResultsStore::forms(db()));
    }

    // The grid shows newest first with 序号 1 on top. Row C, with a NULL date, an unreadable
    // duration and NULL counts, gives empty cells and a dash for accuracy. Row B's 0:0 gives no
    // speed. Row A has 40 entries in 2 minutes, so speed 20.0 and accuracy 30/40 = 75.0%.
    void cellsNewestFirst() {
        insert(db(), {QStringLiteral("2026-03-01"), "会计1", "A", "台帐录入", "2:0", 30, 10, 0.5});
        insert(db(), {QStringLiteral("2026-03-02"), "会计1", "B", "打地鼠", "0:0", 0, 0, 85.5});
        insert(db(), {QVariant(), "会计1", "C", "对屏录入", "x", QVariant(), QVariant(), QVariant()});
        ResultsTable table;
        QVERIFY(table.load(db(), {}));
        QCOMPARE(ResultsTable::headers().size(), int(ResultsTable::ColumnCount));
        QCOMPARE(table.header(ResultsTable::Speed), QStringLiteral("速度"));
        QCOMPARE(table.header(ResultsTable::Accuracy), QStringLiteral("正确率"));
        QCOMPARE(column(table, HistoryTable::Name), (QStringList{"C", "B", "A"}));
        QCOMPARE(column(table, HistoryTable::Number), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(table, HistoryTable::Date), (QStringList{"", "2026-03-02", "2026-03-01"}));
        QCOMPARE(column(table, HistoryTable::Score), (QStringList{"", "85.5", "0.5"}));
        QCOMPARE(column(table, HistoryTable::Right), (QStringList{"", "0", "30"}));
        // Modules are mixed: every speed names its unit.
        QCOMPARE(column(table, ResultsTable::Speed), (QStringList{"", "", "20.0 笔/分"}));
        QCOMPARE(column(table, ResultsTable::Accuracy), (QStringList{"—", "—", "75.0%"}));
        QCOMPARE(column(table, HistoryTable::Fixed), (QStringList{"", "", ""}));

        ResultsFilter ledger;
        ledger.form = QStringLiteral("台帐录入");
        // With one module filtered, the unit moves into the header and the speed cells hold bare
        // numbers.
        QVERIFY(table.load(db(), ledger));
        QCOMPARE(table.header(ResultsTable::Speed), QStringLiteral("速度(笔/分)"));
        QCOMPARE(column(table, ResultsTable::Speed), (QStringList{"20.0"}));
    }

    // Equal values keep their insertion order in both directions.
    void sorting_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("序号 ascending is newest first")
            << int(HistoryTable::Number) << false << QStringList{"F", "E", "D", "C", "B", "A"};
        QTest::addRow("序号 descending") << int(HistoryTable::Number) << true
                                         << QStringList{"A", "B", "C", "D", "E", "F"};
        QTest::addRow("date ascending, same dates in insertion order")
            << int(HistoryTable::Date) << false << QStringList{"E", "B", "D", "A", "C", "F"};
        QTest::addRow("date descending, same dates in insertion order")
            << int(HistoryTable::Date) << true << QStringList{"F", "A", "C", "B", "D", "E"};
        QTest::addRow("score ascending") << int(HistoryTable::Score) << false
                                         << QStringList{"E", "C", "A", "D", "F", "B"};
        QTest::addRow("score descending")
            << int(HistoryTable::Score) << true << QStringList{"B", "A", "D", "F", "C", "E"};
        QTest::addRow("speed, unreadable durations first")
            << int(ResultsTable::Speed) << false << QStringList{"B", "E", "A", "D", "C", "F"};
        QTest::addRow("accuracy descending")
            << int(ResultsTable::Accuracy) << true << QStringList{"A", "B", "F", "C", "D", "E"};
        // Durations sort by parsed seconds, not text: the unreadable "x" comes first, then 0:0,
        // 1:0, the two 2:0 rows in insertion order, and 4:0.
        QTest::addRow("duration") << int(HistoryTable::Duration) << false << QStringList{"B", "E", "C", "A", "F", "D"};
        QTest::addRow("class: pinyin order, numbers by value")
            << int(HistoryTable::Class) << false << QStringList{"D", "A", "B", "E", "F", "C"};
    }
    // With six rows the first inserted, A, has 序号 6, so the expected 序号 is 6 minus the name's
    // insertion index.
    void sorting() {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QStringList, names);
        insert(db(), {QStringLiteral("2026-03-05"), "会计2", "A", "打地鼠", "2:0", 40, 0, 70});
        insert(db(), {QStringLiteral("2026-03-02"), "会计10", "B", "打地鼠", "x", 30, 0, 90});
        insert(db(), {QStringLiteral("2026-03-05"), "张班", "C", "打地鼠", "1:0", 20, 5, 60});
        insert(db(), {QStringLiteral("2026-03-02"), "会计1", "D", "打地鼠", "4:0", 60, 20, 70});
        insert(db(), {QVariant(), "会计10", "E", "打地鼠", "0:0", 0, 0, QVariant()});
        insert(db(), {QStringLiteral("2026-03-09"), "李班", "F", "打地鼠", "2:0", 100, 10, 70});
        ResultsTable table;
        QVERIFY(table.load(db(), {}));
        table.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        QCOMPARE(::column(table, HistoryTable::Name), names);
        // 序号 stays with its row.
        for (int row = 0; row < table.rowCount(); ++row)
            QCOMPARE(table.cell(row, HistoryTable::Number),
                     QString::number(6 - QStringList({"A", "B", "C", "D", "E", "F"}).indexOf(names.at(row))));
        // A new load keeps the chosen order.
        QVERIFY(table.load(db(), {}));
        QCOMPARE(::column(table, HistoryTable::Name), names);
    }

    // The ledger filter keeps three runs, two of them scored: (60+85.5)/2 = 72.75, shown as 72.8.
    // Right totals 95 and wrong 15, so accuracy is 95/110 ≈ 86.4%. The averaged speeds are 40/2 =
    // 20 and 50/1 = 50, giving 35.0.
    void summary() {
        ResultsTable table;
        QVERIFY(table.load(db(), {}));
        QCOMPARE(table.summaryText(), QStringLiteral("没有符合条件的成绩"));
        insert(db(), {QStringLiteral("2026-03-01"), "会计1", "李四", "台帐录入", "2:0", 30, 10, 60});
        insert(db(), {QStringLiteral("2026-03-02"), "会计1", "李四", "台帐录入", "1:0", 45, 5, 85.5});
        insert(db(), {QStringLiteral("2026-03-03"), "会计1", "李四", "台帐录入", "bad", 20, 0, QVariant()});
        insert(db(), {QStringLiteral("2026-03-03"), "会计1", "李四", "打地鼠", "1:0", 500, 0, 99});
        ResultsFilter ledger;
        ledger.form = QStringLiteral("台帐录入");
        QVERIFY(table.load(db(), ledger));
        const ResultsTable::Summary s = table.summary();
        QCOMPARE(s.runs, 3);
        QCOMPARE(s.scored, 2);
        QCOMPARE(s.averageScore, 72.75);
        QCOMPARE(s.bestScore, 85.5);
        QCOMPARE(s.right, 95);
        QCOMPARE(s.wrong, 15);
        // Speeds 20 and 50 per minute; the run whose duration cannot be read has none.
        QCOMPARE(*s.averageSpeed, 35.0);
        QCOMPARE(table.summaryText(), QStringLiteral("共 3 次　平均成绩 72.8　最高成绩 85.5　对 95　错 15　"
                                                     "正确率 86.4%　平均速度 35.0 笔/分"));
        // With every module no speed is averaged: a hit and a typed number are not alike.
        QVERIFY(table.load(db(), {}));
        QVERIFY(!table.summary().averageSpeed);
        // The scores 60, 85.5 and 99 average to 81.5 and the best is 99. Accuracy is 595/610 ≈
        // 97.5%, and the speed part is left off the text.
        QCOMPARE(table.summaryText(),
                 QStringLiteral("共 4 次　平均成绩 81.5　最高成绩 99　对 595　错 15　正确率 97.5%"));
    }

    // Progress needs both a name and a module. Runs are numbered from 1 in insertion order of the
    // matching rows, not by 记录时间. 王五's row is filtered out, so the 03-09 row is run 1 and the
    // 03-03 row is run 3.
    void progressForOneStudentAndModule() {
        insert(db(), {QStringLiteral("2026-03-09"), "会计1", "李四", "台帐录入", "2:0", 30, 10, 60});
        insert(db(), {QStringLiteral("2026-03-01"), "会计1", "王五", "台帐录入", "1:0", 10, 0, 10});
        insert(db(), {QStringLiteral("2026-03-02"), "会计1", "李四", "台帐录入", "bad", 45, 5, 85.5});
        insert(db(), {QStringLiteral("2026-03-03"), "会计1", "李四", "台帐录入", "1:0", 50, 0, QVariant()});
        ResultsTable table;
        ResultsFilter filter;
        filter.name = QStringLiteral("李四");
        QVERIFY(table.load(db(), filter));
        QVERIFY(!table.hasProgress());
        QVERIFY(table.progress().empty());
        filter.form = QStringLiteral("台帐录入");
        QVERIFY(table.load(db(), filter));
        // Sorting the grid by score must not change the order of the progress points.
        table.sort(HistoryTable::Score, Qt::DescendingOrder);
        // In the order of the runs, whatever the grid's order.
        const std::vector<ResultsTable::Point> points = table.progress();
        QCOMPARE(points.size(), size_t(3));
        QCOMPARE(points[0].run, 1);
        QCOMPARE(*points[0].score, 60.0);
        QCOMPARE(*points[0].speed, 20.0);
        QCOMPARE(*points[1].score, 85.5);
        // The "bad" duration gives a point with a score but no speed, and the NULL score of run 3
        // gives the reverse.
        QVERIFY(!points[1].speed);
        QCOMPARE(points[2].run, 3);
        QVERIFY(!points[2].score);
        QCOMPARE(*points[2].speed, 50.0);
    }
};

QTEST_GUILESS_MAIN(TestResultsTable)
#include "test_resultstable.moc"
