/*
 * Tests CsvWriter's quoting and formula guarding, and how ResultsExport turns a ResultsTable into
 * CSV bytes and a file. readCsv is a separate, strict reader. The tests parse the writer's output
 * back into fields with it and compare values, comparing exact bytes only where the byte layout is
 * what is being tested. Every output starts with the three-byte bom, which is stripped before
 * parsing. insertRun fills the history table that ResultsTable::load reads, so the export test
 * runs from stored rows through sorting to file.
 */
#include "core/CsvWriter.h"
#include "core/ResultsExport.h"
#include "core/ResultsTable.h"

#include "TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Reads a CSV document the way RFC 4180 describes it, written here apart from the writer so that
// a fault in the writer cannot hide behind the same fault in its reader. Returns the rows; a
// document that breaks the rules (a stray quote, an unclosed field) fails the test.
QList<QStringList> readCsv(const QByteArray& bytes) {
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString field;
    // inQuotes means the reader is inside a quoted field. wasQuoted means the current field began
    // with a quote, so after its closing quote only a comma or CR LF may follow.
    bool inQuotes = false;
    bool wasQuoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote is one literal quote, so "a""b" reads as a"b; ++i
                // skips the second quote.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            // Inside quotes, commas and line breaks are plain field content, so none of the checks
            // below apply.
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote is only allowed as the first character of a field that has not been quoted
            // yet; anywhere else the document is rejected.
            if (!field.isEmpty() || wasQuoted) {
                QTest::qFail("a quote inside an unquoted field", __FILE__, __LINE__);
                return {};
            }
            inQuotes = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            QTest::qFail("a line break outside quotes that is not CR LF", __FILE__, __LINE__);
            return {};
        } else {
            if (wasQuoted) {
                QTest::qFail("text after a closing quote", __FILE__, __LINE__);
                return {};
            }
            field += c;
        }
    }
    if (inQuotes)
        QTest::qFail("an unclosed quote", __FILE__, __LINE__);
    // After a final CR LF both field and row are empty; anything left over means the last row was
    // never ended.
    if (!field.isEmpty() || !row.isEmpty())
        QTest::qFail("the last row has no CR LF", __FILE__, __LINE__);
    return rows;
}

// The writer's output must begin with these three bytes.
const QByteArray bom("\xEF\xBB\xBF");

// Class, module, range, difficulty and scoring columns are fixed, so rows differ only in the
// arguments. A failing QVERIFY here returns only from this helper, though the test is still marked
// failed.
void insertRun(Database& db, const QVariant& date, const QString& name, const QString& form, const QString& duration,
               int right, int wrong, const QVariant& score) {
    QVERIFY(db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, '会计1', ?, ?, '练习', '随机', '整数5,小数随机', "
                       "'和120满160', ?, ?, ?, ?)"),
        {date, name, form, duration, right, wrong, score}));
}
} // namespace

class TestCsvWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each text comes back as it went in, apart from the guard in front of a formula.
    void textsComeBack_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::addRow("plain") << "李四"
                               << "李四";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("comma") << "会计1,2班"
                               << "会计1,2班";
        QTest::addRow("quote") << "王\"小\"五"
                               << "王\"小\"五";
        QTest::addRow("only a quote") << "\""
                                      << "\"";
        QTest::addRow("line feed") << "第一行\n第二行"
                                   << "第一行\n第二行";
        QTest::addRow("CR LF") << "a\r\nb"
                               << "a\r\nb";
        QTest::addRow("everything") << "a, \"b\"\nc"
                                    << "a, \"b\"\nc";
        QTest::addRow("spaces kept") << "  张三 "
                                     << "  张三 ";
        // A text starting with =, +, - or @ comes back with a single quote in front, and the rest
        // is unchanged, even when it also needs CSV quoting, as the HYPERLINK row shows.
        QTest::addRow("=") << "=1+2"
                           << "'=1+2";
        QTest::addRow("+") << "+86 123"
                           << "'+86 123";
        QTest::addRow("-") << "-3"
                           << "'-3";
        QTest::addRow("@") << "@SUM(A1)"
                           << "'@SUM(A1)";
        QTest::addRow("formula with comma") << "=HYPERLINK(\"x\",\"y\")"
                                            << "'=HYPERLINK(\"x\",\"y\")";
        // The guard looks only at the first character; a text already starting with a quote mark
        // is left alone, not guarded twice.
        QTest::addRow("sign inside") << "a=b"
                                     << "a=b";
        QTest::addRow("quote first") << "'=x"
                                     << "'=x";
    }
    // Each value is written once between two fixed cells and once alone on a row. For an empty
    // value the second row reads as a single empty field, {""}.
    void textsComeBack() {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        CsvWriter out;
        out.text(QStringLiteral("前"));
        out.text(value);
        out.text(QStringLiteral("后"));
        out.endRow();
        out.text(value);
        out.endRow();
        QVERIFY(out.bytes().startsWith(bom));
        const QList<QStringList> rows = readCsv(out.bytes().mid(bom.size()));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], (QStringList{"前", readBack, "后"}));
        QCOMPARE(rows[1], QStringList{readBack});
    }

    void numbersAreNotGuarded() {
        CsvWriter out;
        out.number(QStringLiteral("-5"));
        out.number(QStringLiteral("85.5"));
        out.number(QString());
        out.endRow();
        // number() writes its text unguarded and unquoted, so -5 stays -5; an empty number still
        // counts as a field, giving the trailing comma before CR LF.
        QCOMPARE(out.bytes(), bom + "-5,85.5,\r\n");
    }

    void exportOfTheResults() {
        TempDatabase temp;
        insertRun(temp.db, QStringLiteral("2026-03-31 10:00:00"), QStringLiteral("李四"), QStringLiteral("台帐录入"),
                  QStringLiteral("2:0"), 30, 10, 0.5);
        insertRun(temp.db, QStringLiteral("2026-04-01"), QStringLiteral("王,\"五\"\n二"), QStringLiteral("打地鼠"),
                  QStringLiteral("0:0"), 0, 0, -3);
        insertRun(temp.db, QVariant(), QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("对屏录入"),
                  QStringLiteral("1:0"), 99, 1, QVariant());
        ResultsTable table;
        QVERIFY(table.load(temp.db, {}));
        // Rows were inserted in order, so the first one inserted has number 3 and comes first
        // after this sort.
        table.sort(HistoryTable::Number, Qt::DescendingOrder); // oldest first, as the grid shows it
        const QByteArray bytes = ResultsExport::csv(table);
        QVERIFY(bytes.startsWith(bom));
        const QList<QStringList> rows = readCsv(bytes.mid(bom.size()));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{"序号", "记录时间", "班级", "姓名", "形式", "模块", "范围", "考试难度",
                                       "持续时间", "对", "错", "成绩", "速度", "速度单位", "正确率(%)"}));
        // The derived columns come from right, wrong and duration. 30 + 10 = 40 answers over 2:0
        // gives speed 20.0 per minute, and 30 of 40 right gives 75.0. The stored time part of the
        // date is dropped.
        QCOMPARE(rows[1], (QStringList{"3", "2026-03-31", "会计1", "李四", "台帐录入", "练习", "随机", "整数5,小数随机",
                                       "2:0", "30", "10", "0.5", "20.0", "笔/分", "75.0"}));
        // With 0 answers over 0:0 there is no speed or accuracy, and all three derived cells are
        // empty instead of a division by zero.
        QCOMPARE(rows[2], (QStringList{"2", "2026-04-01", "会计1", "王,\"五\"\n二", "打地鼠", "练习", "随机",
                                       "整数5,小数随机", "0:0", "0", "0", "-3", "", "", ""}));
        // A null date and a null score export as empty cells. The name starting with = gains the
        // single-quote guard, and 99 + 1 answers over 1:0 gives 100.0 and 99.0.
        QCOMPARE(rows[3], (QStringList{"1", "", "会计1", "'=cmd|' /C calc'!A0", "对屏录入", "练习", "随机",
                                       "整数5,小数随机", "1:0", "99", "1", "", "100.0", "字/分", "99.0"}));

        QTemporaryDir dir;
        // defaultFileName forms the name from the given date; only the end of the path is checked,
        // as the folder is temporary.
        const QString path = dir.filePath(ResultsExport::defaultFileName(QDate(2026, 3, 14)));
        QVERIFY(path.endsWith(QStringLiteral("/成绩_2026-03-14.csv")));
        QVERIFY(ResultsExport::save(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // save writes the bytes exactly, BOM included.
        QCOMPARE(file.readAll(), bytes);
        // save returns false for a folder that does not exist instead of creating it.
        QVERIFY(!ResultsExport::save(dir.filePath(QStringLiteral("no/such/folder/x.csv")), bytes));
    }

    void dates_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::addRow("date") << "2026-03-01"
                              << "2026-03-01";
        QTest::addRow("with a time") << "2026-03-01 08:30:00"
                                     << "2026-03-01";
        QTest::addRow("ISO with T") << "2026-03-01T08:30:00"
                                    << "2026-03-01";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("not a date") << "03月01日"
                                    << "03月01日";
    }
    // dateText cuts a stored value with a time, in either the space or the T form, down to its
    // date. Empty text stays empty, and text that is not a date passes through unchanged.
    void dates() {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        QCOMPARE(ResultsExport::dateText(stored), written);
    }
};

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "test_csvwriter.moc"
