/*
 * Tests the history record layer: the difficulty and standard texts built from a TrainingContext,
 * WriteHistoryRecord storing a row, and HistoryStore reading rows newest first, checking the
 * password and clearing. Every test opens a fresh TempDatabase and uses a FakeClock, so the stored
 * date is fixed. run() builds a context after startUp and then sets only the fields these texts
 * depend on.
 */
#include "core/HistoryRecords.h"
#include "core/TrainingContext.h"

#include "TempDatabase.h"
#include "TestDoubles.h"

#include <QTest>

class TestHistoryRecords : public QObject {
    Q_OBJECT

    static TrainingContext run(const QString& module, int intDigits, int decDigits, int level, float c60, float c100) {
        // startUp runs before the fields are assigned, so the values passed in are the ones the
        // texts are built from.
        TrainingContext ctx;
        ctx.startUp(QStringLiteral("/tmp/x"));
        ctx.ModuleName = module;
        ctx.IntDigits = std::int16_t(intDigits);
        ctx.DecDigits = std::int16_t(decDigits);
        ctx.Level = std::int16_t(level);
        ctx.Count60 = c60;
        ctx.Count100 = c100;
        return ctx;
    }

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("intDigits");
        QTest::addColumn<int>("decDigits");
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("c60");
        QTest::addColumn<float>("c100");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("standard");
        // IntDigits 0 and DecDigits 9 both read as "random" in the difficulty text; the standard
        // puts the 60-count and 100-count into one line.
        QTest::addRow("ledger random digits") << "台帐录入" << 0 << 9 << 0 << 120.f << 160.f << "整数随机,小数随机" << "和120满160";
        QTest::addRow("ledger fixed digits") << "台帐录入" << 5 << 9 << 2 << 120.f << 160.f << "整数5,小数随机" << "和120满160";
        // The left-right module gives an empty difficulty even though digits are set.
        QTest::addRow("left-right is empty") << "左右对照" << 5 << 2 << 0 << 100.f << 150.f << "" << "和100满150";
        // Game modules append the level to the difficulty; in the ledger rows the level is left
        // out.
        QTest::addRow("game with level") << "打地鼠" << 4 << 0 << 3 << 120.f << 160.f << "整数4,小数0,3关" << "和120满160";
        QTest::addRow("game after start-up") << "消消看" << 0 << 0 << 1 << 120.f << 160.f << "整数随机,小数0,1关" << "和120满160";
        // A 60-count of 0 makes the standard fall back to the fixed 60/100 text, ignoring the
        // 100-count of 150.
        QTest::addRow("no 60-count") << "翰林提传票" << 0 << 0 << 0 << 0.f << 150.f << "" << "和60满100";
        // Fractional counts keep their decimals, while whole ones print without any.
        QTest::addRow("fractional counts") << "对屏录入" << 0 << 0 << 0 << 12.5f << 20.f << "" << "和12.5满20";
    }
    void texts() {
        QFETCH(QString, module);
        QFETCH(int, intDigits);
        QFETCH(int, decDigits);
        QFETCH(int, level);
        QFETCH(float, c60);
        QFETCH(float, c100);
        const TrainingContext ctx = run(module, intDigits, decDigits, level, c60, c100);
        QTEST(HistoryRecords::difficultyText(ctx), "difficulty");
        QTEST(HistoryRecords::standardText(ctx), "standard");
    }

    void writesEveryColumnAndReadsNewestFirst() {
        TempDatabase temp;
        FakeClock clock;
        // Only the date part of this wall time is stored, as the raw row check below shows.
        clock.setWall(QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59)));
        TrainingContext ctx = run(QStringLiteral("台帐录入"), 5, 2, 0, 120, 160);
        ctx.UserClass = QStringLiteral("会计'1班");
        ctx.UserName = QStringLiteral("张三");
        ctx.RangeText = QStringLiteral("随机");
        ctx.DurationText = QStringLiteral("3:7");
        // Written in this order; all share one date, so reading newest first returns them
        // reversed: 85.5, -13, 0.5.
        const float scores[] = {0.5f, -13.f, 85.5f};
        for (float s : scores) {
            ctx.Score = s;
            ctx.RightCount = 7;
            ctx.WrongCount = 2;
            QVERIFY(WriteHistoryRecord(ctx, temp.db, clock));
        }
        QCOMPARE(HistoryStore::count(temp.db), 3);

        const QueryResult raw = temp.db.query(QStringLiteral("SELECT * FROM 历史记录 ORDER BY rowid"));
        QCOMPARE(raw.rows[0].text(QStringLiteral("记录时间")), QStringLiteral("2026-12-12"));
        QCOMPARE(raw.rows[0].value(QStringLiteral("成绩")).toDouble(), 0.5);
        QCOMPARE(raw.rows[2].value(QStringLiteral("成绩")).toDouble(), 85.5);
        // The module column stores a fixed text, while the module name ends up in the form field
        // read back below.
        QCOMPARE(raw.rows[0].text(QStringLiteral("模块")), QStringLiteral("练习"));
        QCOMPARE(raw.rows[0].text(QStringLiteral("评分标准")), QStringLiteral("和120满160"));
        QCOMPARE(raw.rows[0].text(QStringLiteral("考试难度")), QStringLiteral("整数5,小数2"));

        QStringList order;
        HistoryEntry first;
        // The callback gets each entry as an rvalue; only the first one, the newest, is copied for
        // the field checks.
        QVERIFY(HistoryStore::readNewestFirst(temp.db, [&](HistoryEntry&& e) {
            if (order.isEmpty())
                first = e;
            order.append(e.score);
        }));
        QCOMPARE(order, (QStringList{QStringLiteral("85.5"), QStringLiteral("-13"), QStringLiteral("0.5")}));
        // The quote in the class name survives the round trip through the database unchanged.
        QCOMPARE(first.className, QStringLiteral("会计'1班"));
        QCOMPARE(first.duration, QStringLiteral("3:7"));
        QCOMPARE(first.right, QStringLiteral("7"));
        QCOMPARE(first.wrong, QStringLiteral("2"));
        QCOMPARE(first.form, QStringLiteral("台帐录入"));
    }

    // A row inserted without a date keeps its place between the dated rows in the reversed order
    // and is reported with hasDate false rather than being moved to either end.
    void rowsWithoutDateStayInPlace() {
        TempDatabase temp;
        FakeClock clock;
        TrainingContext ctx = run(QStringLiteral("台帐录入"), 3, 0, 0, 0, 0);
        QVERIFY(WriteHistoryRecord(ctx, temp.db, clock));
        QVERIFY(temp.db.exec(QStringLiteral("INSERT INTO 历史记录 (姓名) VALUES ('无日期')")));
        QVERIFY(WriteHistoryRecord(ctx, temp.db, clock));
        QList<bool> dated;
        HistoryStore::readNewestFirst(temp.db, [&](HistoryEntry&& e) { dated.append(e.hasDate); });
        QCOMPARE(dated, (QList<bool>{true, false, true}));
    }

    // The stored password contains a quote; surrounding spaces in the typed text are ignored,
    // while a prefix or a quote-and-OR string does not match.
    void passwordAndClearing() {
        TempDatabase temp(QStringLiteral("abc'123"));
        FakeClock clock;
        TrainingContext ctx = run(QStringLiteral("台帐录入"), 3, 0, 0, 0, 0);
        WriteHistoryRecord(ctx, temp.db, clock);
        QVERIFY(HistoryStore::passwordMatches(temp.db, QStringLiteral("abc'123")));
        QVERIFY(HistoryStore::passwordMatches(temp.db, QStringLiteral("  abc'123 ")));
        QVERIFY(!HistoryStore::passwordMatches(temp.db, QStringLiteral("abc")));
        QVERIFY(!HistoryStore::passwordMatches(temp.db, QStringLiteral("' OR '1'='1")));
        QVERIFY(HistoryStore::clear(temp.db));
        QCOMPARE(HistoryStore::count(temp.db), 0);
    }
};

QTEST_GUILESS_MAIN(TestHistoryRecords)
#include "test_historyrecords.moc"
