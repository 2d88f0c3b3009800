/*
 * Checks the text forms a voucher drill shows for numbers, and how it sorts key presses. Book
 * values go through VoucherFormat::plain and VoucherFormat::value, and typed text goes through
 * VoucherFormat::typed. Key presses go through VoucherEntryKeys::classify, using a variant built
 * from a VoucherKind. Each test slot runs once per row of its _data table, so a new case only
 * needs a new row.
 */
#include "vouchers/VoucherEntryKeys.h"
#include "vouchers/VoucherFormat.h"

#include <QTest>

class TestVoucherFormat : public QObject {
    Q_OBJECT
private slots:
    void bookValues_data();
    void bookValues();
    void typedTexts_data();
    void typedTexts();
    void entryKeys_data();
    void entryKeys();
};

void TestVoucherFormat::bookValues_data() {
    // plain is the shortest decimal form. shown groups thousands with commas, drops the zero
    // before the point, shows zero as nothing and keeps at most three decimals, so 1.0005 becomes
    // 1.001 and 12.0001 becomes 12.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cents") << 1234.05 << "1234.05"
                           << "1,234.05";
    QTest::newRow("largest generated") << 9999999.99 << "9999999.99"
                                       << "9,999,999.99";
    QTest::newRow("one decimal") << 1234567.1 << "1234567.1"
                                 << "1,234,567.1";
    QTest::newRow("whole") << 1000.0 << "1000"
                           << "1,000";
    QTest::newRow("zero shows nothing") << 0.0 << "0"
                                        << "";
    QTest::newRow("no leading zero") << 0.5 << "0.5"
                                     << ".5";
    // 1234.05 + 2000.1 is not exactly 3234.15 as a double, yet both forms print 3234.15, so
    // neither shows the float noise.
    QTest::newRow("float noise of a sum") << 1234.05 + 2000.1 << "3234.15"
                                          << "3,234.15";
    QTest::newRow("three decimals at most") << 1.0005 << "1.0005"
                                            << "1.001";
    QTest::newRow("decimals rounding away") << 12.0001 << "12.0001"
                                            << "12";
    // 0.00001 keeps its plain form but rounds to zero at three decimals, and zero shows as
    // nothing.
    QTest::newRow("tiny value") << 0.00001 << "0.00001"
                                << "";
}

void TestVoucherFormat::bookValues() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, shown);
    QCOMPARE(VoucherFormat::plain(value), plain);
    QCOMPARE(VoucherFormat::value(value), shown);
}

void TestVoucherFormat::typedTexts_data() {
    // typed reformats the user's text rather than a number: leading and trailing zeros and a
    // trailing point are dropped, and text that is not one plain number, such as 1.2.3, comes back
    // unchanged.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cents") << "1234.05"
                           << "1,234.05";
    QTest::newRow("trailing zero dropped") << "1234.050"
                                           << "1,234.05";
    QTest::newRow("leading zero dropped") << "01234.05"
                                          << "1,234.05";
    QTest::newRow("point without decimals") << "1234."
                                            << "1,234";
    QTest::newRow("only decimals") << "0.5"
                                   << ".5";
    QTest::newRow("zero") << "0"
                          << "";
    // Empty text, a lone point and zero all show as nothing, matching what value gives for 0.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("lone point") << "."
                                << "";
    QTest::newRow("no plain number") << "1.2.3"
                                     << "1.2.3";
    QTest::newRow("millions") << "7654321"
                              << "7,654,321";
}

void TestVoucherFormat::typedTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(VoucherFormat::typed(typed), shown);
}

void TestVoucherFormat::entryKeys_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("key");
    // Enums are stored as int so the data columns need no metatypes of their own; entryKeys casts
    // them back.
    const int nine = int(VoucherKind::NineDigit), five = int(VoucherKind::FiveRow), diag = int(VoucherKind::Diagonal);
    const int keep = int(VoucherKeyEffect::Keep), back = int(VoucherKeyEffect::Backspace),
              step = int(VoucherKeyEffect::Step), discard = int(VoucherKeyEffect::Discard);
    const int plus = int(VoucherKey::Plus), enter = int(VoucherKey::Enter), equals = int(VoucherKey::Equals);
    // Digits, the point and the Backspace key itself are Keep, while minus is turned into a
    // Backspace effect. Other printable keys such as letters and * are Discard. +, Enter and
    // Return are Step, each carrying the key it stands for.
    QTest::newRow("digit") << nine << int(Qt::Key_7) << "7" << keep << plus;
    QTest::newRow("point") << nine << int(Qt::Key_Period) << "." << keep << plus;
    QTest::newRow("backspace") << nine << int(Qt::Key_Backspace) << "" << keep << plus;
    QTest::newRow("minus is backspace") << nine << int(Qt::Key_Minus) << "-" << back << plus;
    QTest::newRow("letter") << nine << int(Qt::Key_A) << "a" << discard << plus;
    QTest::newRow("star") << nine << int(Qt::Key_Asterisk) << "*" << discard << plus;
    QTest::newRow("plus") << nine << int(Qt::Key_Plus) << "+" << step << plus;
    QTest::newRow("keypad enter") << nine << int(Qt::Key_Enter) << "\r" << step << enter;
    QTest::newRow("return") << nine << int(Qt::Key_Return) << "\r" << step << enter;
    // Only the five-row variant keeps = as its own Equals key; nine-digit and diagonal treat it as
    // Plus.
    QTest::newRow("nine-digit equals is plus") << nine << int(Qt::Key_Equal) << "=" << step << plus;
    QTest::newRow("five-row equals keeps its role") << five << int(Qt::Key_Equal) << "=" << step << equals;
    QTest::newRow("diagonal equals is plus") << diag << int(Qt::Key_Equal) << "=" << step << plus;
}

void TestVoucherFormat::entryKeys() {
    QFETCH(int, kind);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, effect);
    QFETCH(int, key);
    const VoucherKeyAction action =
        VoucherEntryKeys::classify(VoucherVariant::of(static_cast<VoucherKind>(kind)), qtKey, text);
    QCOMPARE(int(action.effect), effect);
    // The key is compared only for Step rows, since no other row's expected key is meant to be
    // checked.
    if (action.effect == VoucherKeyEffect::Step)
        QCOMPARE(int(action.key), key);
}

QTEST_GUILESS_MAIN(TestVoucherFormat)
#include "test_voucherformat.moc"
