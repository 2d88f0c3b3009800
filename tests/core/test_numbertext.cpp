/*
 * Checks NumberText helpers. leadingNumber reads the number at the start of a text and skips
 * leading spaces; whatever follows the number is ignored, and text with no number gives 0.
 * roundHalfEven sends exact halves to the even integer, scoreText prints a float score in its
 * shortest decimal form, and clockText writes seconds as unpadded minutes:seconds.
 */
#include "core/NumberText.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // The minus after the digit ends the number rather than being read as a sign, so "9-随机"
        // gives 9.
        QTest::addRow("random marker") << "9-随机" << 9.0;
        QTest::addRow("zero marker") << "0-随机" << 0.0;
        QTest::addRow("empty") << "" << 0.0;
        QTest::addRow("letters") << "abc" << 0.0;
        QTest::addRow("spaces and unit") << "  12.5分" << 12.5;
        QTest::addRow("negative") << "-3" << -3.0;
        // Reading stops at the second point, so only "1.2" is taken.
        QTest::addRow("second point stops") << "1.2.3" << 1.2;
        QTest::addRow("point first") << ".5" << 0.5;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QTEST(NumberText::leadingNumber(text), "value");
    }

    // Ties go to the even neighbour in both signs: 2.5 gives 2 and 3.5 gives 4. Just below a half
    // rounds down.
    void roundHalfEven() {
        QCOMPARE(NumberText::roundHalfEven(2.5), 2LL);
        QCOMPARE(NumberText::roundHalfEven(3.5), 4LL);
        QCOMPARE(NumberText::roundHalfEven(-2.5), -2LL);
        QCOMPARE(NumberText::roundHalfEven(2.4999), 2LL);
    }

    void shortestAndScoreText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("half") << 0.5f << "0.5";
        QTest::addRow("one") << 1.f << "1";
        QTest::addRow("85.5") << 85.5f << "85.5";
        QTest::addRow("tenth") << 60.1f << "60.1";
        QTest::addRow("negative") << -6.5f << "-6.5";
        QTest::addRow("zero") << 0.f << "0";
        // Large values print in full with no exponent.
        QTest::addRow("large") << 1.0e7f << "10000000";
    }
    void shortestAndScoreText() {
        QFETCH(float, value);
        QTEST(NumberText::scoreText(value), "text");
    }

    void clockText() {
        // 187 s is 3×60+7, so "3:7"; neither part is padded, and minutes are not wrapped into
        // hours (3600 gives "60:0").
        QCOMPARE(NumberText::clockText(187), QStringLiteral("3:7"));
        QCOMPARE(NumberText::clockText(0), QStringLiteral("0:0"));
        QCOMPARE(NumberText::clockText(125), QStringLiteral("2:5"));
        QCOMPARE(NumberText::clockText(3600), QStringLiteral("60:0"));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_numbertext.moc"
