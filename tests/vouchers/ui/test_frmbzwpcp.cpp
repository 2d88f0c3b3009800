/*
 * Opens the five-row trainer window through VoucherWindowHarness on test doubles and drives it
 * with real key clicks. One test checks the opening screen: only five-row books in the selector,
 * two start fields with their spinner ranges, the six help lines, and how the help, sum and entry
 * frames fit together. The other types a whole run from a typed start at row 5, page 95, then goes
 * through Stop, the farewell that writes a history row, and the F6 review, reading every result
 * from named labels.
 */
#include "VoucherWindowFixtures.h"
#include "vouchers/VoucherVariant.h"
#include "vouchers/ui/frmBzWpCp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

// The five-row trainer: its own screen texts and start fields, and a run typed with its keys
// (Enter and "=" move on, "+" ends a group) through to the history row.
class TestFrmBzWpCp : public QObject {
    Q_OBJECT
private slots:
    // Each test gets new services, a logged-in student and this module name; cleanup deletes the
    // window before the services.
    void init() { m_h.init(QStringLiteral("百张五排传票")); }
    void cleanup() { m_h.cleanup(); }
    void opensWithItsOwnScreen();
    void runTypedThroughToFarewell();

private:
    void open() { m_window = m_h.open(); }
    QString text(const QString& name) { return labelText(m_window, name); }
    QLineEdit* entry() { return requireChild<QLineEdit>(m_window, QStringLiteral("TxtSr")); }

    VoucherWindowHarness<frmBzWpCp> m_h;
    frmBzWpCp* m_window = nullptr;
    TestServices* ts() { return m_h.ts.get(); }
};

void TestFrmBzWpCp::opensWithItsOwnScreen() {
    storeBook(*ts(), BookKind::fiveRow(), QStringLiteral("五排本"), placedBook(BookKind::fiveRow()));
    // Books of the other kinds are not offered here.
    storeBook(*ts(), BookKind::diagonal(), QStringLiteral("对角本"), placedBook(BookKind::diagonal()));
    open();
    QVERIFY(ts()->dialogs.shown.isEmpty());
    QCOMPARE(m_window->objectName(), QStringLiteral("frmBzWpCp"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("百张五排传票"));
    QCOMPARE(text(QStringLiteral("labBt")), QStringLiteral("百张五排传票"));
    QCOMPARE(text(QStringLiteral("LbTs")), QString());
    auto* selector = requireChild<QComboBox>(m_window, QStringLiteral("ComFw"));
    QCOMPARE(selector->count(), 1);
    QCOMPARE(selector->itemText(0), QStringLiteral("五排本"));

    // Row and page, no face.
    auto* check = requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"));
    QCOMPARE(check->text(), QStringLiteral("起始位置"));
    QVERIFY(!check->isChecked());
    QVERIFY(!m_window->findChild<QLineEdit*>(QStringLiteral("TxtWz_2")));
    QVERIFY(!m_window->findChild<QScrollBar*>(QStringLiteral("VSWz_2")));
    check->setChecked(true);
    QCOMPARE(text(QStringLiteral("LabWz")), QStringLiteral("行        页"));
    // Row spinner 1–5, page spinner 1–100; both fields read "1" and both spinners start at 1.
    const QList<std::array<int, 2>> ranges{{1, 5}, {1, 100}};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_%1").arg(i))->text(), QStringLiteral("1"));
        auto* bar = requireChild<QScrollBar>(m_window, QStringLiteral("VSWz_%1").arg(i));
        QCOMPARE(bar->minimum(), ranges[i][0]);
        QCOMPARE(bar->maximum(), ranges[i][1]);
        QCOMPARE(bar->value(), 1);
    }
    QCOMPARE(text(QStringLiteral("VoucherHelp")).split(QLatin1Char('\n')),
             (QStringList{"1、\"回车\"：跳到下一格", "2、\"+\" ：跳到下一组", "3、\"—\"：退格键",
                          "4、\"ESC\"：本题结束", "5、\"←→\"：翻看前后页", "6、\"F6\"：显示详细信息"}));
    // All six lines fit the sum line, and the entry box still fits below it.
    QTest::keyClick(m_window, Qt::Key_Return);
    auto* help = requireChild<QLabel>(m_window, QStringLiteral("VoucherHelp"));
    auto* sumLine = requireChild<QFrame>(m_window, QStringLiteral("PicZong"));
    // A height at least the size hint means none of the six help lines is clipped.
    QVERIFY(help->height() >= help->sizeHint().height());
    QVERIFY(help->geometry().bottom() < sumLine->height());
    auto* entryLine = requireChild<QFrame>(m_window, QStringLiteral("FrSr"));
    QVERIFY(entryLine->geometry().top() > sumLine->geometry().bottom());
    QVERIFY(entry()->geometry().bottom() < entryLine->height());
}

void TestFrmBzWpCp::runTypedThroughToFarewell() {
    storeBook(*ts(), BookKind::fiveRow(), QStringLiteral("五排本"), placedBook(BookKind::fiveRow()));
    open();
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->setChecked(true);
    // The start is typed into the fields, not set on the spinners, and the prompts below show row
    // 5, page 95 in use.
    requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_0"))->setText(QStringLiteral("5"));
    requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_1"))->setText(QStringLiteral("95"));
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkTs"))->setChecked(true);
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkXs"))->setChecked(true);
    // Return shows the page-turn message first, then the run is Running and LblBt shows the book's
    // title.
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(ts()->dialogs.messageTexts(), QStringList{"请翻到传票本对应页，确定后开始"});
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QCOMPARE(text(QStringLiteral("LblBt")), QStringLiteral("五排本"));

    // Page 95 of row 5: pages 95..100 of row 5, then pages 1..14 of row 1.
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("[95—14]页5行"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("95页5行数1"));
    QCOMPARE(text(QStringLiteral("Lby_0")), QStringLiteral("5,095.25"));
    // The seventh number is page 1 of row 1, because five-row carries on in the next row with 5
    // wrapping to 1; the twentieth is page 14.
    QCOMPARE(text(QStringLiteral("Lby_6")), QStringLiteral("1,001.25"));
    QCOMPARE(text(QStringLiteral("Lby_19")), QStringLiteral("1,014.25"));

    // Two wrong numbers, with Enter and with "=": both marked, both move on; the typed total is
    // their plain sum shown to the cent.
    typeNumber(m_window, QStringLiteral("1234.05"), Qt::Key_Enter);
    typeNumber(m_window, QStringLiteral("2000.1"), Qt::Key_Equal);
    QCOMPARE(text(QStringLiteral("LbDc_0")), QStringLiteral("×"));
    QCOMPARE(text(QStringLiteral("LbDc_1")), QStringLiteral("×"));
    // Label1_20 holds the typed total: 1234.05 + 2000.1 = 3234.15, displayed with a thousands
    // comma.
    QCOMPARE(text(QStringLiteral("Label1_20")), QStringLiteral("3,234.15"));
    QCOMPARE(text(QStringLiteral("LabZS")), QStringLiteral("第1组"));
    // The third entry is right: row 5, page 97 is 5097.25, marked √, and the prompt moves to page
    // 98 as number 4.
    typeNumber(m_window, valueAt(5, 97), Qt::Key_Enter);
    QCOMPARE(text(QStringLiteral("LbDc_2")), QStringLiteral("√"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("98页5行数4"));
    // "+" on an empty box ends the group; the next one follows at once, a row further on.
    QTest::keyClick(entry(), Qt::Key_Plus, Qt::KeypadModifier);
    // Group 2 picks up at page 15 of row 1, right after group 1's page 14. The tallies show no
    // right group and one wrong group, hence a rate of 0.
    QCOMPARE(text(QStringLiteral("LabZS")), QStringLiteral("第2组"));
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("[15—34]页1行"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("15页1行数1"));
    QCOMPARE(text(QStringLiteral("lbZq")), QStringLiteral("√0"));
    QCOMPARE(text(QStringLiteral("LbCw")), QStringLiteral("×1"));
    QCOMPARE(text(QStringLiteral("LbZQL")), QStringLiteral("正确率0"));
    QVERIFY(!entry()->isReadOnly());
    typeNumber(m_window, valueAt(1, 15), Qt::Key_Enter);
    typeNumber(m_window, valueAt(1, 16), Qt::Key_Equal);

    // 42 000 ms on the test clock, passed in through tick(), becomes the 0:42 shown on the panel
    // and stored in history.
    ts()->clock.advance(42'000);
    m_window->tick(ts()->clock.nowMs());
    QTest::keyClick(m_window, Qt::Key_F4);
    QCOMPARE(m_window->machine().state(), RunState::Ended);
    // The two clean numbers of the unfinished group are credited.
    const QStringList panel{" 范围：五排本", "得分： 2分。", "√0组3个，×1组2个", "用时：0:42"};
    // Number totals span both groups: 3 right (one in group 1, two in group 2) and 2 wrong, with
    // one wrong group and no right one.
    QCOMPARE(announcementLines(m_window), panel);
    QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("2分"));
    QCOMPARE(text(QStringLiteral("Lbduic")), QStringLiteral("√： 3  ×： 2 "));
    // Keys after Stop reach nothing.
    typeNumber(m_window, valueAt(1, 17), Qt::Key_Equal);
    typeNumber(m_window, valueAt(1, 17), Qt::Key_Plus);
    QCOMPARE(announcementLines(m_window), panel);
    QCOMPARE(text(QStringLiteral("Lbduic")), QStringLiteral("√： 3  ×： 2 "));

    QTest::keyClick(m_window, Qt::Key_Return); // 再见
    // The farewell returns the machine to Idle, writes exactly one history row with the same
    // totals, and puts the system name back in the title label.
    QCOMPARE(m_window->machine().state(), RunState::Idle);
    const QList<HistoryEntry> rows = historyRows(*ts());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].form, QStringLiteral("百张五排传票"));
    QCOMPARE(rows[0].range, QStringLiteral("五排本"));
    QCOMPARE(rows[0].right, QStringLiteral("3"));
    QCOMPARE(rows[0].wrong, QStringLiteral("2"));
    QCOMPARE(rows[0].score, QStringLiteral("2"));
    QCOMPARE(rows[0].duration, QStringLiteral("0:42"));
    QCOMPARE(text(QStringLiteral("LblBt")), QStringLiteral("百张五排传票系统"));

    // Review names each group where it was read.
    QTest::keyClick(m_window, Qt::Key_F6);
    // Review has one page per group, two here. Label1_1 shows the second entry exactly as typed,
    // 2000.1, without reformatting.
    QCOMPARE(text(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("[95—14]页5行"));
    QCOMPARE(text(QStringLiteral("Label1_1")), QStringLiteral("2000.1"));
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("[15—34]页1行"));
    QCOMPARE(text(QStringLiteral("LbDc_0")), QStringLiteral("√"));
}

QTEST_MAIN(TestFrmBzWpCp)
#include "test_frmbzwpcp.moc"
