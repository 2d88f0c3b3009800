/*
 * Tests the main menu's rules: MenuKeyboard turning keys into Select, Confirm, Cancel or Choose
 * while keeping a selection over items 0 to 8, MenuDescription's text and its layout into
 * fixed-width pieces, and MenuItems' labels and module names. A MenuKeyboard ignores all keys
 * until loggedIn has been called, so keyboardAt logs in first and then moves to the wanted item
 * with a keypad digit. The third argument of key is true in every case except the open-panel test,
 * where false stops digits, arrows and letters.
 */
#include "core/MenuDescription.h"
#include "core/MenuItems.h"
#include "core/MenuKeyboard.h"

#include <QTest>

// Lets MenuKeyboard::Action serve as a QTest data column type.
Q_DECLARE_METATYPE(MenuKeyboard::Action)

namespace {
// A keyboard that has been through the first login and stands on `selection`.
MenuKeyboard keyboardAt(int selection) {
    MenuKeyboard keys;
    keys.loggedIn();
    keys.key(Qt::Key_0 + selection, true, true);
    return keys;
}
} // namespace

class TestMenuRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyboardStartsInactiveAndIgnoresEveryKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addRow("Enter") << int(Qt::Key_Return) << false;
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::addRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::addRow("Down") << int(Qt::Key_Down) << false;
        QTest::addRow("keypad 3") << int(Qt::Key_3) << true;
        QTest::addRow("A") << int(Qt::Key_A) << false;
    }
    // Before loggedIn the selection is -1 and every key returns a default Result.
    void keyboardStartsInactiveAndIgnoresEveryKey() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        MenuKeyboard keys;
        QCOMPARE(keys.selection(), -1);
        QCOMPARE(keys.key(key, keypad, true), MenuKeyboard::Result{});
        QCOMPARE(keys.selection(), -1);
    }

    // Only the first login sets the selection to 0; a later one keeps the item chosen since.
    void firstLoginStartsOnItemZeroLaterOnesKeepTheSelection() {
        MenuKeyboard keys;
        keys.loggedIn();
        QCOMPARE(keys.selection(), 0);
        keys.key(Qt::Key_6, true, true);
        keys.loggedIn();
        QCOMPARE(keys.selection(), 6);
    }

    // Up and Down move along 0 to 4, while 6 to 8 wrap round to 0 and back; 5 is a dead end that
    // both arrows leave unchanged, reached by Down from 4 or Up from 6, and left only by digits.
    void ring_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<MenuKeyboard::Action>("action");
        QTest::addColumn<int>("selection");
        using A = MenuKeyboard::Action;
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("Up from %d", i) << i << int(Qt::Key_Up) << false << A::Select << i - 1;
        QTest::addRow("Up from 0 wraps to 8") << 0 << int(Qt::Key_Up) << false << A::Select << 8;
        QTest::addRow("Up from 5 stays") << 5 << int(Qt::Key_Up) << false << A::Select << 5;
        QTest::addRow("Up from 6 to 5") << 6 << int(Qt::Key_Up) << false << A::Select << 5;
        QTest::addRow("Up from 7") << 7 << int(Qt::Key_Up) << false << A::Select << 6;
        QTest::addRow("Up from 8") << 8 << int(Qt::Key_Up) << false << A::Select << 7;
        for (int i = 0; i <= 3; ++i)
            QTest::addRow("Down from %d", i) << i << int(Qt::Key_Down) << false << A::Select << i + 1;
        QTest::addRow("Down from 4 to 5") << 4 << int(Qt::Key_Down) << false << A::Select << 5;
        QTest::addRow("Down from 5 stays") << 5 << int(Qt::Key_Down) << false << A::Select << 5;
        QTest::addRow("Down from 6") << 6 << int(Qt::Key_Down) << false << A::Select << 7;
        QTest::addRow("Down from 7") << 7 << int(Qt::Key_Down) << false << A::Select << 8;
        QTest::addRow("Down from 8 wraps to 0") << 8 << int(Qt::Key_Down) << false << A::Select << 0;
        // Keypad digits 0 to 8 select their item from any position; 9 has no item and leaves the
        // selection.
        for (int d = 0; d <= 8; ++d)
            QTest::addRow("keypad %d", d) << 2 << int(Qt::Key_0) + d << true << A::Select << d;
        QTest::addRow("main-row 3") << 0 << int(Qt::Key_3) << false << A::Select << 3;
        QTest::addRow("keypad 9 is not a keyboard item") << 2 << int(Qt::Key_9) << true << A::None << 2;
        // With the keypad flag set, keypad navigation keys count as the digit printed on that key
        // (End 1, PgDn 3, Clear 5, Up 8, PgUp 9); without the flag, End does nothing and Up is a
        // plain arrow.
        QTest::addRow("Num Lock off: End is 1") << 4 << int(Qt::Key_End) << true << A::Select << 1;
        QTest::addRow("Num Lock off: PgDn is 3") << 0 << int(Qt::Key_PageDown) << true << A::Select << 3;
        QTest::addRow("Num Lock off: Clear is 5") << 0 << int(Qt::Key_Clear) << true << A::Select << 5;
        QTest::addRow("Num Lock off: Up is 8") << 0 << int(Qt::Key_Up) << true << A::Select << 8;
        QTest::addRow("Num Lock off: PgUp is 9, no item") << 1 << int(Qt::Key_PageUp) << true << A::None << 1;
        QTest::addRow("plain End is no menu key") << 4 << int(Qt::Key_End) << false << A::None << 4;
        QTest::addRow("Enter confirms") << 3 << int(Qt::Key_Return) << false << A::Confirm << 3;
        QTest::addRow("keypad Enter confirms") << 3 << int(Qt::Key_Enter) << true << A::Confirm << 3;
        QTest::addRow("Esc cancels") << 7 << int(Qt::Key_Escape) << false << A::Cancel << 7;
        QTest::addRow("other letters do nothing") << 7 << int(Qt::Key_B) << false << A::None << 7;
    }
    void ring() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(MenuKeyboard::Action, action);
        QFETCH(int, selection);
        MenuKeyboard keys = keyboardAt(from);
        QCOMPARE(keys.selection(), from);
        const MenuKeyboard::Result result = keys.key(key, keypad, true);
        QCOMPARE(result.action, action);
        QCOMPARE(keys.selection(), selection);
        // For every action other than None, the result's item equals the selection after the key.
        if (action != MenuKeyboard::Action::None)
            QCOMPARE(result.item, selection);
    }

    void letterAChoosesTheUserItemWithoutMovingTheSelection() {
        MenuKeyboard keys = keyboardAt(3);
        // A returns Choose with item 10 and leaves the selection where it was.
        QCOMPARE(keys.key(Qt::Key_A, false, true), (MenuKeyboard::Result{MenuKeyboard::Action::Choose, 10}));
        QCOMPARE(keys.selection(), 3);
    }

    void openPanelKeepsDigitsAndArrowsButPassesEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<MenuKeyboard::Action>("action");
        QTest::addRow("keypad 3") << int(Qt::Key_3) << true << MenuKeyboard::Action::None;
        QTest::addRow("Down") << int(Qt::Key_Down) << false << MenuKeyboard::Action::None;
        QTest::addRow("A") << int(Qt::Key_A) << false << MenuKeyboard::Action::None;
        QTest::addRow("Enter") << int(Qt::Key_Return) << false << MenuKeyboard::Action::Confirm;
        QTest::addRow("Esc") << int(Qt::Key_Escape) << false << MenuKeyboard::Action::Cancel;
    }
    // With false as the third argument, digits, arrows and letters give None and keep the
    // selection, while Enter and Esc still give Confirm and Cancel.
    void openPanelKeepsDigitsAndArrowsButPassesEnterAndEsc() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(MenuKeyboard::Action, action);
        MenuKeyboard keys = keyboardAt(2);
        QCOMPARE(keys.key(key, keypad, false).action, action);
        QCOMPARE(keys.selection(), 2);
    }

    void descriptionLayout_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("laidOut");
        // Every piece, including a short last one, is followed by "\n\n"; empty text gives an
        // empty result.
        QTest::addRow("exact pieces") << "abcdef" << 3 << "abc\n\ndef\n\n";
        QTest::addRow("short last piece") << "abcdefg" << 3 << "abc\n\ndef\n\ng\n\n";
        QTest::addRow("shorter than a piece") << "ab" << 20 << "ab\n\n";
        QTest::addRow("empty") << "" << 20 << "";
        // A character outside the basic plane counts as one even though it takes two UTF-16 units,
        // so width 2 keeps it with the "a".
        QTest::addRow("a character outside the basic plane is one character")
            << QString::fromUtf8("a\U0001F600bc") << 2 << QString::fromUtf8("a\U0001F600\n\nbc\n\n");
    }
    void descriptionLayout() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QTEST(MenuDescription::layout(text, width), "laidOut");
    }

    void descriptionPiecesAreTwentyCharactersOfTheText() {
        const QString text = MenuDescription::text();
        QVERIFY(text.startsWith(QStringLiteral("本软件是专为财会金融专业小键盘数字录入")));
        QVERIFY(text.endsWith(QStringLiteral("大大提高了学生的学习积极性。")));
        // The one-argument layout uses pieces of 20; splitting on "\n\n" leaves one empty trailing
        // element, hence the size − 1.
        const QStringList pieces = MenuDescription::layout(text).split(QStringLiteral("\n\n"));
        QCOMPARE(pieces.last(), QString()); // the last piece is followed by its breaks too
        // (size + 19) / 20 rounds up, so 41 characters give 3 pieces.
        QCOMPARE(pieces.size() - 1, (text.size() + 19) / 20);
        for (int i = 0; i + 2 < pieces.size(); ++i)
            QCOMPARE(pieces.at(i).size(), 20);
        // Joining the pieces gives back the text, so layout neither drops nor adds characters.
        QCOMPARE(pieces.mid(0, pieces.size() - 1).join(QString()), text);
        QCOMPARE(pieces.at(0), QStringLiteral("本软件是专为财会金融专业小键盘数字录入量"));
    }

    // Items 0, 9 and 10 have labels but no module name, and 11 lies outside and gives empty texts;
    // labels are compared exactly, including the space before the bracket in items 1 and 2.
    void items_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("module");
        QTest::addRow("0") << 0 << "退出系统(0)"
                           << "";
        QTest::addRow("1") << 1 << "打地鼠 (1)"
                           << "打地鼠";
        QTest::addRow("2") << 2 << "消消看 (2)"
                           << "消消看";
        QTest::addRow("3") << 3 << "台帐录入(3)"
                           << "台帐录入";
        QTest::addRow("4") << 4 << "左右对照(4)"
                           << "左右对照";
        QTest::addRow("5") << 5 << "对屏录入(5)"
                           << "对屏录入";
        QTest::addRow("6") << 6 << "翰林提传票(6)"
                           << "翰林提传票";
        QTest::addRow("7") << 7 << "百张五排传票(7)"
                           << "百张五排传票";
        QTest::addRow("8") << 8 << "百张对角传票(8)"
                           << "百张对角传票";
        QTest::addRow("9") << 9 << "历史记录(9)"
                           << "";
        QTest::addRow("10") << 10 << "用户管理(A)"
                            << "";
        QTest::addRow("outside") << 11 << ""
                                 << "";
    }
    void items() {
        QFETCH(int, item);
        QTEST(MenuItems::label(item), "label");
        QTEST(MenuItems::moduleName(item), "module");
    }
};

QTEST_GUILESS_MAIN(TestMenuRules)
#include "test_menurules.moc"
