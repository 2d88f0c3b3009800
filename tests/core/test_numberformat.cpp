/*
 * Table-driven checks of NumberFormat::thousands, which takes a number as text and returns it with
 * comma groups of three and at most three rounded decimals. Trailing decimal zeros are dropped but
 * the point stays. A zero integer part disappears, so zero itself and empty input give empty text.
 * Text that does not parse as a number comes back unchanged.
 */
#include "core/NumberFormat.h"

#include <QTest>

// The "#,###,###" / "#,###,###.###" pattern of the shown numbers.
class TestNumberFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thousands_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addRow("millions with decimals") << "1234567.12"
                                                << "1,234,567.12";
        QTest::addRow("trailing decimal zero dropped") << "12.50"
                                                       << "12.5";
        // The zero integer part is not printed, which matches "0" giving empty text further down.
        QTest::addRow("no zero before the point") << "0.5"
                                                  << ".5";
        QTest::addRow("empty stays empty") << ""
                                           << "";
        QTest::addRow("three digits, no separator") << "507"
                                                    << "507";
        QTest::addRow("four digits") << "1234"
                                     << "1,234";
        QTest::addRow("seven digits") << "9034385"
                                      << "9,034,385";
        // Both decimal zeros go but the point remains, so the value still reads as having had
        // decimals.
        QTest::addRow("point kept when no decimals remain") << "123.00"
                                                            << "123.";
        QTest::addRow("three decimals at most, rounded") << "12.3456"
                                                         << "12.346";
        // Rounding 999.9996 to three places gives 1000.000; the zeros drop and 1000 is grouped,
        // which gives "1,000.".
        QTest::addRow("rounding carries into the integer") << "999.9996"
                                                           << "1,000.";
        QTest::addRow("leading zeros dropped") << "007"
                                               << "7";
        QTest::addRow("zero shows nothing") << "0"
                                            << "";
        // The sign stays in front and the grouping applies only to the digits after it.
        QTest::addRow("negative") << "-1234.5"
                                  << "-1,234.5";
        QTest::addRow("not a number kept") << "12a"
                                           << "12a";
        QTest::addRow("single decimal") << "9519.3"
                                        << "9,519.3";
    }
    // QTEST compares the result with the "shown" column of the current data row.
    void thousands() {
        QFETCH(QString, value);
        QTEST(NumberFormat::thousands(value), "shown");
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "test_numberformat.moc"
