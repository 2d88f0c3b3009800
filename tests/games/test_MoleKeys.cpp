/*
 * Checks MoleKeys::character, which maps a Qt key code and the keypad modifier to the one
 * character the mole game reads. Each data row gives a key, whether it came from the keypad, and
 * the expected character; an empty string marks keys the game ignores.
 */
#include "games/MoleKeys.h"

#include <QTest>

class TestMoleKeys : public QObject {
    Q_OBJECT
private slots:
    // Every key of the game's table, with the keypad in both Num Lock states.
    void keyTable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("character");
        const char* digits = "0123456789";
        // The digit keys give their digit both on the keypad and on the main row.
        for (int d = 0; d < 10; ++d) {
            QTest::addRow("keypad %d", d) << int(Qt::Key_0 + d) << true << QString(QChar(digits[d]));
            QTest::addRow("main row %d", d) << int(Qt::Key_0 + d) << false << QString(QChar(digits[d]));
        }
        // With Num Lock off, the keypad sends navigation keys. With the keypad modifier set, each
        // maps back to the digit printed on it, and Delete maps to the decimal point.
        const struct {
            Qt::Key key;
            const char* ch;
        } numLockOff[] = {{Qt::Key_Insert, "0"}, {Qt::Key_End, "1"},    {Qt::Key_Down, "2"},  {Qt::Key_PageDown, "3"},
                          {Qt::Key_Left, "4"},   {Qt::Key_Clear, "5"},  {Qt::Key_Right, "6"}, {Qt::Key_Home, "7"},
                          {Qt::Key_Up, "8"},     {Qt::Key_PageUp, "9"}, {Qt::Key_Delete, "."}};
        for (const auto& k : numLockOff)
            QTest::addRow("num lock off %s", k.ch) << int(k.key) << true << QString::fromLatin1(k.ch);
        // Even without the keypad flag, the Left arrow gives 4.
        QTest::newRow("arrow outside the keypad") << int(Qt::Key_Left) << false << "4";
        QTest::newRow("keypad .") << int(Qt::Key_Period) << true << ".";
        // The main full stop is ignored, while the key left of 1 types a point.
        QTest::newRow("main full stop ignored") << int(Qt::Key_Period) << false << "";
        QTest::newRow("key left of 1") << int(Qt::Key_QuoteLeft) << false << ".";
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << true << "+";
        QTest::newRow("shifted =") << int(Qt::Key_Plus) << false << "+";
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << true << "-";
        QTest::newRow("main -") << int(Qt::Key_Minus) << false << "-";
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << "*";
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << true << "/";
        // The main-row slash is read as a multiply sign.
        QTest::newRow("main / counts as *") << int(Qt::Key_Slash) << false << "*";
        // Both Enter keys give ┛, and Num Lock gives the marker text num.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "┛";
        QTest::newRow("Return") << int(Qt::Key_Return) << false << "┛";
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << false << "num";
        QTest::newRow("letter ignored") << int(Qt::Key_A) << false << "";
        QTest::newRow("space ignored") << int(Qt::Key_Space) << false << "";
        QTest::newRow("F2 ignored") << int(Qt::Key_F2) << false << "";
    }
    void keyTable() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, character);
        // Turns the row's flag into Qt::KeypadModifier or Qt::NoModifier.
        QCOMPARE(MoleKeys::character(key, keypad ? Qt::KeypadModifier : Qt::NoModifier), character);
    }
};

QTEST_GUILESS_MAIN(TestMoleKeys)
#include "test_MoleKeys.moc"
