/*
 * Tests the text book reader at two levels. TextImport::parse turns a whole byte buffer into a
 * status, title, space-joined numbers and item count. The same bytes are also fed one at a time to
 * a Parser whose encoding was picked by Utf8Check, and must give the same result.
 * TextImportFile::read applies the same rules to files on disk and reports unreadable, bad-title
 * and too-long files. Random bytes are checked for a few invariants.
 */
#include "vouchers/TextImportFile.h"
#include "vouchers/TextImportParser.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
using TextImport::Status;

// Parser results are std::string in UTF-8, so they are converted before comparing with QString
// rows.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// GBK input is written as hex so the expected bytes do not depend on this file's own encoding.
QByteArray gbk(const char* hex) {
    return QByteArray::fromHex(hex);
}
} // namespace

class TestTextImport : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void rules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<qlonglong>("count");
        const int ok = int(Status::Ok);
        const int bad = int(Status::BadFirstLine);
        // 50 characters in all, 54 UTF-8 bytes: two CJK characters plus 48 ASCII letters.
        const QString title50 = QStringLiteral("传票") + QString(48, u'x');
        // Eight groups of "NNNN " make exactly 40 characters. A second line of 40 is dropped,
        // while line41 is kept as data and yields 9 items plus the final 5, so 10.
        const QString line40 = QStringLiteral("1111 2222 3333 4444 5555 6666 7777 8888 ");
        const QString line41 = line40 + u'9';

        QTest::newRow("empty file") << QByteArray() << bad << ""
                                    << "" << 0LL;
        QTest::newRow("empty first line") << QByteArray("\r\n1 2 3") << bad << ""
                                          << "" << 0LL;
        QTest::newRow("title of 50") << (title50 + QStringLiteral("\r\n\r\n1 2")).toUtf8() << ok << title50 << "1 2"
                                     << 2LL;
        QTest::newRow("title of 51") << (title50 + QStringLiteral("y\r\n1 2")).toUtf8() << bad << ""
                                     << "" << 0LL;
        QTest::newRow("title of 10000") << (QString(10000, u'z') + QStringLiteral("\r\n1")).toUtf8() << bad << ""
                                        << "" << 0LL;
        QTest::newRow("title kept as typed") << QByteArray(" 'a\" \r\n\r\n1") << ok << " 'a\" "
                                             << "1" << 1LL;
        QTest::newRow("title only") << QByteArray("T") << ok << "T"
                                    << "" << 0LL;
        QTest::newRow("short second line skipped")
            << QStringLiteral("T\r\n2026年3月14日\r\n1 2 \r\n3").toUtf8() << ok << "T"
            << "1 2 3" << 3LL;
        QTest::newRow("second line of 40 skipped")
            << (QStringLiteral("T\r\n") + line40 + QStringLiteral("\r\n5")).toUtf8() << ok << "T"
            << "5" << 1LL;
        QTest::newRow("second line of 41 kept")
            << (QStringLiteral("T\r\n") + line41 + QStringLiteral(" \r\n5")).toUtf8() << ok << "T"
            << line41 + QStringLiteral(" 5") << 10LL;
        // Line ends add no separator: "1 2" and "3 4" become "1 23 4", three items.
        QTest::newRow("missing trailing space joins numbers") << QByteArray("T\r\n\r\n1 2\r\n3 4") << ok << "T"
                                                              << "1 23 4" << 3LL;
        // As these rows show, a run of n spaces yields ceil(n/4) separators: 4 gives one, 5 gives
        // two with an empty item between, and 9 gives three.
        QTest::newRow("four spaces make one") << QByteArray("T\r\n\r\n1    2") << ok << "T"
                                              << "1 2" << 2LL;
        QTest::newRow("five spaces leave an empty item") << QByteArray("T\r\n\r\n1     2") << ok << "T"
                                                         << "1  2" << 3LL;
        QTest::newRow("nine spaces make three") << QByteArray("T\r\n\r\n1         2") << ok << "T"
                                                << "1   2" << 4LL;
        // Two spaces at the end of one line and two at the start of the next form one run of four,
        // giving one separator.
        QTest::newRow("spaces meet across lines") << QByteArray("T\r\n\r\n1  \r\n  2") << ok << "T"
                                                  << "1 2" << 2LL;
        QTest::newRow("ends trimmed") << QByteArray("T\r\n\r\n    1 2    \r\n   ") << ok << "T"
                                      << "1 2" << 2LL;
        // Bare LF and bare CR both end lines. The one-character second line "x" is dropped.
        QTest::newRow("LF lines") << QByteArray("T\nx\n1 \n2") << ok << "T"
                                  << "1 2" << 2LL;
        QTest::newRow("CR lines") << QByteArray("T\rx\r1 \r2") << ok << "T"
                                  << "1 2" << 2LL;
        QTest::newRow("tab is no separator") << QByteArray("T\r\n\r\n1\t2 3") << ok << "T"
                                             << "1\t2 3" << 2LL;
        QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBFT\r\n\r\n1") << ok << "T"
                                            << "1" << 1LL;
        QTest::newRow("GBK title") << gbk("b0aeb6a1bec5cebbb4abc6b1") + QByteArray(" 2011\r\n\r\n1 2") << ok
                                   << QStringLiteral("爱丁九位传票 2011") << "1 2" << 2LL;
        QTest::newRow("GBK short second line") << gbk("b4abc6b1") + "\r\n" + gbk("b6fea996b6fec1f9") + "\r\n7 8" << ok
                                               << QStringLiteral("传票") << "7 8" << 2LL;
        // Each invalid byte becomes U+FFFD, and the two together form a middle item, so the count
        // is 3.
        QTest::newRow("invalid GBK bytes")
            << QByteArray("T\r\n\r\n1 \xFF\xFF 2") << ok << "T" << QStringLiteral("1 \uFFFD\uFFFD 2") << 3LL;
        // A GBK lead byte with nothing after it becomes one U+FFFD when the parser finishes.
        QTest::newRow("GBK cut short at the end")
            << QByteArray("T\r\n\r\n1 \xB4") << ok << "T" << QStringLiteral("1 \uFFFD") << 2LL;
    }
    // Only the status is checked for a refused buffer. For an accepted one, the byte-by-byte run
    // must also match, which checks that split characters and split CR LF pairs are held across
    // feeds.
    void rules() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, numbers);
        QFETCH(qlonglong, count);
        const TextImport::Result whole = TextImport::parse(bytes.constData(), std::size_t(bytes.size()));
        QCOMPARE(int(whole.status), status);
        if (whole.status != Status::Ok)
            return;
        QCOMPARE(text(whole.title), title);
        QCOMPARE(text(whole.numbers), numbers);
        QCOMPARE(whole.count, count);

        // Fed one byte at a time (characters cut across pieces) the result is the same.
        TextImport::Utf8Check check;
        check.feed(bytes.constData(), std::size_t(bytes.size()));
        // The encoding is fixed when the Parser is built, so Utf8Check must scan every byte first.
        // This mirrors what parse does on a whole buffer.
        TextImport::Parser parser(check.valid() ? TextImport::Parser::Encoding::Utf8
                                                : TextImport::Parser::Encoding::Gbk);
        for (char c : bytes)
            parser.feed(&c, 1);
        // finish flushes any partial character still held, which is where the cut-short U+FFFD
        // comes from.
        const TextImport::Result pieces = parser.finish();
        QCOMPARE(text(pieces.title), title);
        QCOMPARE(text(pieces.numbers), numbers);
        QCOMPARE(pieces.count, count);
    }

    void utf8Check_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("abc") << true;
        QTest::newRow("chinese") << QStringLiteral("传票").toUtf8() << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("GBK") << gbk("b4abc6b1") << false;
        // Overlong forms, UTF-16 surrogates, code points above U+10FFFF and a sequence cut off at
        // the end are all rejected.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("cut short") << QByteArray("a\xE4\xBC") << false;
    }
    void utf8Check() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        TextImport::Utf8Check check;
        check.feed(bytes.constData(), std::size_t(bytes.size()));
        QCOMPARE(check.valid(), valid);
    }

    void files_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qlonglong>("count");
        // A GBK title, a short second line that is dropped, then 2000 numbers with a line break
        // after every tenth.
        QByteArray gbkBook = gbk("b4abc6b1") + QByteArray("\r\n2026\r\n");
        for (int i = 0; i < 2000; ++i)
            gbkBook += "1234.56 " + QByteArray(i % 10 == 9 ? "\r\n" : "");
        QTest::newRow("GBK book") << gbkBook << int(TextImportFile::Status::Ok) << QStringLiteral("传票") << 2000LL;
        QTest::newRow("UTF-8 book") << QStringLiteral("传票 ünd\r\n2026\r\n1.5 2.5 3.5").toUtf8()
                                    << int(TextImportFile::Status::Ok) << QStringLiteral("传票 ünd") << 3LL;
        QTest::newRow("empty") << QByteArray() << int(TextImportFile::Status::BadFirstLine) << QString() << 0LL;
        QTest::newRow("long first line") << QByteArray(10000, 'x') + "\r\n1 2"
                                         << int(TextImportFile::Status::BadFirstLine) << QString() << 0LL;
    }
    void files() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(qlonglong, count);
        const TextImportFile file = TextImportFile::read(write(QStringLiteral("book.txt"), bytes));
        QCOMPARE(int(file.status), status);
        QCOMPARE(file.title, title);
        QCOMPARE(file.count, count);
    }

    // A missing file reports Unreadable, not a bad first line.
    void missingFileIsUnreadable() {
        QCOMPARE(TextImportFile::read(m_dir.filePath(QStringLiteral("none.txt"))).status,
                 TextImportFile::Status::Unreadable);
    }

    // 50 MB of numbers: read in pieces, counted to the end, and refused as too long to be a book.
    void hugeFile() {
        const QString path = m_dir.filePath(QStringLiteral("huge.txt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("big\r\n\r\n");
            QByteArray line;
            for (int i = 0; i < 1000; ++i)
                line += "1234.56 ";
            line += "\r\n"; // 8002 bytes, 1000 numbers
            // 6250 lines of 8002 bytes is 50,012,500 bytes plus the header, which is over the
            // limit. That is 6,250,000 numbers, which the reader must still count.
            for (int i = 0; i < 6250; ++i)
                f.write(line);
        }
        QVERIFY(QFileInfo(path).size() > 50'000'000);
        const TextImportFile file = TextImportFile::read(path);
        QCOMPARE(file.status, TextImportFile::Status::TooLong);
        QCOMPARE(file.title, QStringLiteral("big"));
        QCOMPARE(file.count, 6'250'000LL);
        // A too-long file keeps its title and count but not its numbers.
        QVERIFY(file.numbers.isEmpty());
    }

    void binaryGarbage() {
        // Fixed seed, so every run tests the same 20 buffers.
        QRandomGenerator random(20261212);
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(200'000, Qt::Uninitialized);
            for (char& c : bytes)
                c = char(random.bounded(256));
            if (round % 2)
                bytes.prepend("T\r\n"); // let the body be parsed too
            const TextImportFile file = TextImportFile::read(write(QStringLiteral("garbage.txt"), bytes));
            // Garbage must never look unreadable, the title must stay at most 51 QChars, and any
            // accepted data must be trimmed at both ends.
            QVERIFY(file.status != TextImportFile::Status::Unreadable);
            QVERIFY(file.title.size() <= 51);
            if (file.status == TextImportFile::Status::Ok)
                QVERIFY(!file.numbers.startsWith(u' ') && !file.numbers.endsWith(u' '));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextImport)
#include "test_textimport.moc"
