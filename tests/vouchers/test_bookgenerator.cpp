/*
 * Checks how voucher numbers and whole books are drawn from a random source, and how default
 * titles and time stamps are formatted. A scripted source feeds exact draws to pin single numbers
 * digit by digit. A seeded MtRandom, wrapped in a counter of re-seeds, drives a whole book of each
 * kind.
 */
#include "TestDoubles.h"
#include "vouchers/BookGenerator.h"
#include "vouchers/BookKind.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestBookGenerator : public QObject {
    Q_OBJECT
private slots:
    void numberFromDraws_data() {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("expected");
        // n = Int(r*4)+4, then the digits: the first and the last from 1..9, the rest from 0..9.
        QTest::newRow("smallest") << QList<double>{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0} << "1000.01";
        // Int(0.99*4)+4 gives 7 integer digits, and two decimals follow, so ten draws are used;
        // each end digit is Int(0.99*9)+1 = 9.
        QTest::newRow("largest") << QList<double>{0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99}
                                 << "9999999.99";
        // 0.25*4 = 1, so 5 integer digits; the first digit is Int(0.5*9)+1 = 5; the inside draws
        // 0.1, 0.2, 0.3, 0.4, 0.0 times 10 give 1, 2, 3, 4, 0; the last digit is Int(0.5*9)+1 = 5.
        // That gives 51234.05 from eight draws.
        QTest::newRow("five digits") << QList<double>{0.25, 0.5, 0.1, 0.2, 0.3, 0.4, 0.0, 0.5} << "51234.05";
        QTest::newRow("six digits, zero inside")
            << QList<double>{0.5, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.3} << "200000.03";
    }
    void numberFromDraws() {
        QFETCH(QList<double>, draws);
        QFETCH(QString, expected);
        ScriptedRandom random;
        for (double d : draws)
            random.push(d);
        QCOMPARE(BookGenerator::number(random), expected);
        // Every scripted draw must be consumed, and each number re-seeds exactly once.
        QVERIFY(random.scriptUsedUp());
        QCOMPARE(random.reseeds, 1);
    }

    void bookShapeAndCount_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("dere") << int(BookKindId::NineDigit);
        QTest::newRow("百张五排") << int(BookKindId::FiveRow);
        QTest::newRow("百张对角") << int(BookKindId::Diagonal);
    }
    void bookShapeAndCount() {
        QFETCH(int, kind);
        const BookKind& k = BookKind::of(BookKindId(kind));
        // The fixed seed 7 makes the book the same on every run, so the length check below is
        // repeatable.
        MtRandom source(7);
        // Counts re-seeds while drawing from a real generator.
        struct CountingRandom : RandomSource {
            MtRandom& inner;
            int reseeds = 0;
            explicit CountingRandom(MtRandom& r) : inner(r) {}
            double next() override { return inner.next(); }
            void reseed() override { ++reseeds; }
        } random(source);

        const QString text = BookGenerator::book(k, random);
        QVERIFY(text.endsWith(u' '));
        QVERIFY(!text.endsWith(QStringLiteral("  ")));
        const QStringList items = text.trimmed().split(u' ');
        QCOMPARE(items.size(), k.count);
        // One re-seed per number, so a whole book re-seeds exactly count times.
        QCOMPARE(random.reseeds, k.count);

        // The integer part has 4 to 7 digits with no leading zero, and the last decimal digit is
        // never 0. The index of the point is the integer length.
        static const QRegularExpression shape(QStringLiteral("^[1-9][0-9]{3,6}\\.[0-9][1-9]$"));
        QSet<int> lengths;
        for (const QString& item : items) {
            QVERIFY2(shape.match(item).hasMatch(), qPrintable(item));
            lengths.insert(int(item.indexOf(u'.')));
        }
        // All four integer lengths turn up in a book of 200 or more numbers.
        QCOMPARE(lengths, (QSet<int>{4, 5, 6, 7}));
    }

    void titlesAndStamps() {
        // The default title is the kind's type text followed by the date, with month and day
        // unpadded.
        QCOMPARE(BookGenerator::defaultTitle(BookKind::nineDigit(), QDate(2026, 3, 14)),
                 QStringLiteral("dere2026/3/14"));
        QCOMPARE(BookGenerator::defaultTitle(BookKind::fiveRow(), QDate(2026, 11, 2)),
                 QStringLiteral("百张五排2026/11/2"));
        const QDateTime t(QDate(2026, 3, 4), QTime(9, 5, 7));
        // Generated stamps pad every field and use dashes. Imported ones use slashes and leave
        // month, day and hour unpadded, but keep two-digit minutes and seconds.
        QCOMPARE(BookGenerator::generatedStamp(t), QStringLiteral("2026-03-04 09:05:07"));
        QCOMPARE(BookGenerator::importedStamp(t), QStringLiteral("2026/3/4 9:05:07"));
    }
};

QTEST_GUILESS_MAIN(TestBookGenerator)
#include "test_bookgenerator.moc"
