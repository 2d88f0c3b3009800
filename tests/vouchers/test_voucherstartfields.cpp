/*
 * Checks how VoucherStartFields reads the start fields the user types. numberInRange turns text
 * into a whole number inside the given bounds, or gives nothing. The face helpers map the letters
 * A–D to faces 1–4 and back.
 */
#include "vouchers/VoucherStartFields.h"

#include <QTest>

class TestVoucherStartFields : public QObject {
    Q_OBJECT
private slots:
    void numberFields_data();
    void numberFields();
    void faceField_data();
    void faceField();
};

void TestVoucherStartFields::numberFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value"); // 0: out of range
    QTest::newRow("row 5") << "5" << 5 << 5;
    QTest::newRow("row 6") << "6" << 5 << 0;
    QTest::newRow("row 0") << "0" << 5 << 0;
    QTest::newRow("half 2") << "2" << 2 << 2;
    QTest::newRow("half 3") << "3" << 2 << 0;
    QTest::newRow("empty") << "" << 5 << 0;
    // Numbers round half to even before the range check, so 5.5 gives 6, 0.5 gives 0 and fails,
    // and 100.5 gives 100. A number at the start of the text is read past the characters after it,
    // so 3页 gives 3.
    QTest::newRow("half rounds to even, in") << "5.5" << 100 << 6;
    QTest::newRow("half rounds to even, out") << "0.5" << 100 << 0;
    QTest::newRow("100.5 rounds to 100") << "100.5" << 100 << 100;
    QTest::newRow("100.6 rounds to 101") << "100.6" << 100 << 0;
    QTest::newRow("leading number") << "3页" << 5 << 3;
}

void TestVoucherStartFields::numberFields() {
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(int, value);
    QCOMPARE(VoucherStartFields::numberInRange(text, 1, max).value_or(0), value);
}

void TestVoucherStartFields::faceField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("face"); // 0: names no face
    QTest::newRow("A") << "A" << true << 1;
    // Spaces are trimmed. faceTextInRange and faceOfLetter can disagree: c is outside the range
    // yet names face 3, and AB is inside it yet names no face.
    QTest::newRow("D with spaces") << " D " << true << 4;
    QTest::newRow("E") << "E" << false << 0;
    QTest::newRow("lower case is beyond D") << "c" << false << 3;
    QTest::newRow("two letters in text order") << "AB" << true << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("digit") << "1" << false << 0;
}

void TestVoucherStartFields::faceField() {
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(int, face);
    QCOMPARE(VoucherStartFields::faceTextInRange(text), inRange);
    QCOMPARE(VoucherStartFields::faceOfLetter(text).value_or(0), face);
    if (face > 0)
        QCOMPARE(VoucherStartFields::letterOfFace(face), text.trimmed().toUpper());
}

QTEST_GUILESS_MAIN(TestVoucherStartFields)
#include "test_voucherstartfields.moc"
