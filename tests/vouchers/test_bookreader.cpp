/*
 * Tests how BookReader splits a space-separated book text into numbers and places each on a face,
 * row and page. It also checks that short or malformed blocks are refused. read fills a table
 * indexed [row][page] from 1 for one chosen face. CR and LF are stripped before splitting, and a
 * refusal leaves the table unfilled. The exact wording of the reader's messages is pinned last.
 */
#include "vouchers/BookKind.h"
#include "vouchers/BookReader.h"

#include <QTest>

namespace {
// Number k of a book written as k.01 (k = 1..count), one space after each like a generated book.
QString numberedBook(int count, const QString& separator = QStringLiteral(" ")) {
    QString text;
    // numberedBook(3) gives "1.01 2.01 3.01 ", so each value tells which number it was.
    for (int k = 1; k <= count; ++k)
        text += QString::number(k) + QStringLiteral(".01") + separator;
    return text;
}
} // namespace

class TestBookReader : public QObject {
    Q_OBJECT
private slots:
    void places_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("page");
        const int nine = int(BookKindId::NineDigit);
        QTest::newRow("dere 1") << nine << 1 << 1 << 1 << 1;
        QTest::newRow("dere 100") << nine << 100 << 1 << 1 << 100;
        // The rows fit this rule: face (k-1)/numbersPerFace+1, then with r the remainder, row
        // r/100+1 and page r%100+1. For dere 501, r is 0 on face 2, so row 1 page 1.
        QTest::newRow("dere 101") << nine << 101 << 1 << 2 << 1;
        QTest::newRow("dere 500") << nine << 500 << 1 << 5 << 100;
        QTest::newRow("dere 501") << nine << 501 << 2 << 1 << 1;
        QTest::newRow("dere 2000") << nine << 2000 << 4 << 5 << 100;
        QTest::newRow("五排 500") << int(BookKindId::FiveRow) << 500 << 1 << 5 << 100;
        // On the single five-row face, 250 gives r=249, so row 3 page 50.
        QTest::newRow("五排 250") << int(BookKindId::FiveRow) << 250 << 1 << 3 << 50;
        QTest::newRow("对角 100") << int(BookKindId::Diagonal) << 100 << 1 << 1 << 100;
        QTest::newRow("对角 101") << int(BookKindId::Diagonal) << 101 << 1 << 2 << 1;
        QTest::newRow("对角 200") << int(BookKindId::Diagonal) << 200 << 1 << 2 << 100;
    }
    // Each place is checked twice: by the rule and by reading a whole book where number k is k.01.
    void places() {
        QFETCH(int, kind);
        QFETCH(int, k);
        QFETCH(int, face);
        QFETCH(int, row);
        QFETCH(int, page);
        const BookKind& book = BookKind::of(BookKindId(kind));
        const BookReader::Place place = BookReader::placeOf(book, k);
        QCOMPARE(place.face, face);
        QCOMPARE(place.row, row);
        QCOMPARE(place.page, page);

        // Reading just the computed face of a fully numbered book must put k+0.01 at exactly that
        // row and page.
        const BookReading reading = BookReader::read(book, numberedBook(book.count), face);
        QVERIFY2(reading.ok, qPrintable(reading.error));
        QCOMPARE(reading.table[row][page], k + 0.01);
    }

    void wholeBooks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("faces");
        QTest::addColumn<int>("rows");
        QTest::newRow("dere") << int(BookKindId::NineDigit) << 4 << 5;
        QTest::newRow("百张五排") << int(BookKindId::FiveRow) << 1 << 5;
        QTest::newRow("百张对角") << int(BookKindId::Diagonal) << 1 << 2;
    }
    void wholeBooks() {
        QFETCH(int, kind);
        QFETCH(int, faces);
        QFETCH(int, rows);
        const BookKind& book = BookKind::of(BookKindId(kind));
        const QString text = numberedBook(book.count);
        QCOMPARE(BookReader::items(text).size(), book.count); // the trailing space is trimmed
        // 2000 numbers at 500 per face make four faces for dere; the other two kinds fit on one
        // face.
        QCOMPARE(BookReader::faceCount(book, text), faces);
        const BookReading reading = BookReader::read(book, text, faces);
        QVERIFY(reading.ok);
        QCOMPARE(reading.faceCount, faces);
        // Only rows 1..rows and pages 1..100 are filled; everything else stays 0.
        for (int r = 0; r < BookRows; ++r)
            for (int p = 0; p < BookPages; ++p)
                QCOMPARE(reading.table[r][p] != 0.0, r >= 1 && r <= rows && p >= 1);
    }

    void lineBreaks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("separator");
        // Every reader drops CR/LF, so a break beside a space is harmless.
        QTest::newRow("dere, break inside a number's gap") << int(BookKindId::NineDigit) << "\r\n ";
        QTest::newRow("对角, lone LF") << int(BookKindId::Diagonal) << " \n";
        QTest::newRow("对角, lone CR") << int(BookKindId::Diagonal) << "\r ";
        QTest::newRow("五排, break after a space") << int(BookKindId::FiveRow) << " \r\n";
    }
    void lineBreaks() {
        QFETCH(int, kind);
        QFETCH(QString, separator);
        const BookKind& book = BookKind::of(BookKindId(kind));
        // No face is passed, and the values read back are those of face 1.
        const BookReading reading = BookReader::read(book, numberedBook(book.count, separator));
        QVERIFY2(reading.ok, qPrintable(reading.error));
        QCOMPARE(reading.table[1][1], 1.01);
        // table[sections][100] holds the last number of face 1, so the face was read to its end
        // despite the breaks.
        QCOMPARE(reading.table[book.sections][100], book.numbersPerFace + 0.01);
    }

    // A break inside a number (a block typed or pasted with wrapped lines) leaves the number whole.
    void breakInsideANumber_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("dere") << int(BookKindId::NineDigit);
        QTest::newRow("五排") << int(BookKindId::FiveRow);
        QTest::newRow("对角") << int(BookKindId::Diagonal);
    }
    void breakInsideANumber() {
        QFETCH(int, kind);
        const BookKind& book = BookKind::of(BookKindId(kind));
        // mid(10) drops "1.01 2.01 ", so the two broken numbers take slots 1 and 2 and the count
        // stays numbersPerFace. Stripping CR and LF joins "12" with "34.05" and "56" with "7.5".
        const QString text = QStringLiteral("12\r\n34.05 56\n7.5\r ") + numberedBook(book.numbersPerFace).mid(10);
        const BookReading reading = BookReader::read(book, text);
        QVERIFY2(reading.ok, qPrintable(reading.error));
        QCOMPARE(reading.table[1][1], 1234.05);
        QCOMPARE(reading.table[1][2], 567.5);
        QCOMPARE(reading.table[1][3], 3.01);
    }

    void refusals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("error");
        const int nine = int(BookKindId::NineDigit);
        // An empty text counts as zero items.
        QTest::newRow("empty block") << int(BookKindId::FiveRow) << QString() << 1 << BookReader::tooFewMessage(500, 0);
        QTest::newRow("五排 one short") << int(BookKindId::FiveRow) << numberedBook(499) << 1
                                        << BookReader::tooFewMessage(500, 499);
        QTest::newRow("对角 one short") << int(BookKindId::Diagonal) << numberedBook(199) << 1
                                        << BookReader::tooFewMessage(200, 199);
        QTest::newRow("dere below 500") << nine << numberedBook(499) << 1 << BookReader::tooFewMessage(500, 499);
        // The count required is face times numbersPerFace, so face 4 of dere needs 2000 and 1500
        // numbers fall short.
        QTest::newRow("dere face beyond the book")
            << nine << numberedBook(1500) << 4 << BookReader::tooFewMessage(2000, 1500);
        // Two spaces make an empty second item. With 201 items the count passes, and the item
        // check fails at position 2.
        QTest::newRow("empty item from two spaces")
            << int(BookKindId::Diagonal) << QStringLiteral("1.5  ") + numberedBook(199) << 1
            << BookReader::badItemMessage(2, QString());
        QTest::newRow("letters") << int(BookKindId::Diagonal) << QStringLiteral("1.5 12a4.5 ") + numberedBook(198) << 1
                                 << BookReader::badItemMessage(2, QStringLiteral("12a4.5"));
        QTest::newRow("two points") << int(BookKindId::Diagonal) << QStringLiteral("1.2.3 ") + numberedBook(199) << 1
                                    << BookReader::badItemMessage(1, QStringLiteral("1.2.3"));
        // The exponent form is refused even though a general double parser would accept it.
        QTest::newRow("exponent") << int(BookKindId::Diagonal) << QStringLiteral("1e5 ") + numberedBook(199) << 1
                                  << BookReader::badItemMessage(1, QStringLiteral("1e5"));
        // The break sits between two numbers with no space, so stripping it glues them into
        // 1.52.5, which fails as item 1.
        QTest::newRow("五排 break joining two numbers")
            << int(BookKindId::FiveRow) << QStringLiteral("1.5\r\n2.5 ") + numberedBook(499) << 1
            << BookReader::badItemMessage(1, QStringLiteral("1.52.5"));
    }
    void refusals() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, face);
        QFETCH(QString, error);
        const BookReading reading = BookReader::read(BookKind::of(BookKindId(kind)), text, face);
        QVERIFY(!reading.ok);
        QCOMPARE(reading.error, error);
        // Even when item 1 was valid, a refusal leaves table[1][1] at zero.
        QCOMPARE(reading.table[1][1], 0.0);
    }

    void badItemOnAnotherFaceDoesNotMatter() {
        QString text = numberedBook(2000);
        // Item 600 lies on face 2 (items 501..1000), so only a read of face 2 checks it.
        text.replace(QStringLiteral(" 600.01 "), QStringLiteral(" x "));
        QVERIFY(!BookReader::read(BookKind::nineDigit(), text, 2).ok);
        QVERIFY(BookReader::read(BookKind::nineDigit(), text, 1).ok);
    }

    void messages() {
        QCOMPARE(BookReader::tooFewMessage(500, 499),
                 QStringLiteral("该传票本只有499个数据，至少需要500个，无法开始训练。"));
        // A 42-character item is cut short in the message and ends with an ellipsis.
        QCOMPARE(BookReader::badItemMessage(7, QString(42, u'9')),
                 QStringLiteral("该传票本第7个数据“99999999999999999999…”不是数字，无法开始训练。"));
        QCOMPARE(BookReader::errorTitle(), QStringLiteral("错误"));
    }
};

QTEST_GUILESS_MAIN(TestBookReader)
#include "test_bookreader.moc"
