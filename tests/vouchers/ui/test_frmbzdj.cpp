#include "VoucherWindowFixtures.h"
#include "vouchers/ui/frmBzDj.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

// The diagonal trainer: halves instead of rows, a start taken from the fields as typed, Enter
// moving on and "=" ending a group like "+", through to the history row.
class TestFrmBzDj : public QObject {
    Q_OBJECT
private slots:
    void init() { m_h.init(QStringLiteral("百张对角传票")); }
    void cleanup() { m_h.cleanup(); }
    void opensWithItsOwnScreen();
    void typedStartFieldsMoveTheirSpinners();
    void runTypedThroughToFarewell();

private:
    void open() { m_window = m_h.open(); }
    QString text(const QString& name) { return labelText(m_window, name); }
    QLineEdit* entry() { return requireChild<QLineEdit>(m_window, QStringLiteral("TxtSr")); }
    QLineEdit* field(int i) { return requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_%1").arg(i)); }
    QScrollBar* spinner(int i) { return requireChild<QScrollBar>(m_window, QStringLiteral("VSWz_%1").arg(i)); }

    VoucherWindowHarness<frmBzDj> m_h;
    frmBzDj* m_window = nullptr;
    TestServices* ts() { return m_h.ts.get(); }
};

void TestFrmBzDj::opensWithItsOwnScreen() {
    storeBook(*ts(), BookKind::diagonal(), QStringLiteral("对角本"), placedBook(BookKind::diagonal()));
    storeBook(*ts(), BookKind::fiveRow(), QStringLiteral("五排本"), placedBook(BookKind::fiveRow()));
    open();
    QVERIFY(ts()->dialogs.shown.isEmpty());
    QCOMPARE(m_window->objectName(), QStringLiteral("frmBzDj"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("百张对角传票"));
    QCOMPARE(text(QStringLiteral("labBt")), QStringLiteral("百张对角传票"));
    QCOMPARE(text(QStringLiteral("LbTs")), QString());
    auto* selector = requireChild<QComboBox>(m_window, QStringLiteral("ComFw"));
    QCOMPARE(selector->count(), 1);
    QCOMPARE(selector->itemText(0), QStringLiteral("对角本"));
    QCOMPARE(requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->text(), QStringLiteral("起始位置"));
    QCOMPARE(text(QStringLiteral("LabWz")), QStringLiteral("行        页"));
    QVERIFY(!m_window->findChild<QLineEdit*>(QStringLiteral("TxtWz_2")));
    QCOMPARE(field(0)->text(), QStringLiteral("1"));
    QCOMPARE(field(1)->text(), QStringLiteral("1"));
    QCOMPARE(spinner(0)->maximum(), 2);
    QCOMPARE(spinner(1)->maximum(), 100);
    QCOMPARE(text(QStringLiteral("VoucherHelp")).count(QLatin1Char('\n')), 5);
}

void TestFrmBzDj::typedStartFieldsMoveTheirSpinners() {
    storeBook(*ts(), BookKind::diagonal(), QStringLiteral("对角本"), placedBook(BookKind::diagonal()));
    open();
    auto* fullPrompt = requireChild<QCheckBox>(m_window, QStringLiteral("ChkTs"));
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->setChecked(true);
    // A half in range moves its spinner as the field is left.
    field(0)->setFocus();
    field(0)->setText(QStringLiteral("2"));
    fullPrompt->setFocus();
    QVERIFY(ts()->dialogs.shown.isEmpty());
    QCOMPARE(spinner(0)->value(), 2);
    // Out of range: the message, the focus back, the spinner where it was.
    field(0)->setFocus();
    field(0)->setText(QStringLiteral("3"));
    fullPrompt->setFocus();
    QCOMPARE(ts()->dialogs.messageTexts(), QStringList{"数据格式不对，请检查"});
    QTRY_COMPARE(QApplication::focusWidget(), field(0));
    QCOMPARE(spinner(0)->value(), 2);
    field(0)->setText(QStringLiteral("2"));
    // A page typed and started with Enter straight from the field: the first group is there.
    ts()->dialogs.clear();
    field(1)->setFocus();
    field(1)->setText(QStringLiteral("90"));
    QTest::keyClick(field(1), Qt::Key_Return);
    QCOMPARE(ts()->dialogs.messageTexts(), QStringList{"请翻到传票本对应页，确定后开始"});
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QCOMPARE(spinner(1)->value(), 90);
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[90—9]页"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("乙篇90页"));
    QCOMPARE(text(QStringLiteral("Lby_0")), QStringLiteral("2,090.25"));
    QCOMPARE(text(QStringLiteral("Lby_11")), QStringLiteral("2,001.25"));
}

void TestFrmBzDj::runTypedThroughToFarewell() {
    storeBook(*ts(), BookKind::diagonal(), QStringLiteral("对角本"), placedBook(BookKind::diagonal()));
    open();
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->setChecked(true);
    spinner(0)->setValue(2);
    spinner(1)->setValue(90);
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkXs"))->setChecked(true);
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[90—9]页"));

    // The whole group with Enter: every number moves on, the group waits after the 20th.
    for (int k = 0; k < 20; ++k) {
        const int page = 90 + k > 100 ? 90 + k - 100 : 90 + k;
        typeNumber(m_window, valueAt(2, page), Qt::Key_Enter);
    }
    QCOMPARE(text(QStringLiteral("LbDc_20")), QStringLiteral("√"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("乙篇1组结束"));
    QCOMPARE(entry()->text(), QStringLiteral("'＋'继续下一组"));
    QVERIFY(entry()->isReadOnly());
    QCOMPARE(text(QStringLiteral("lbZq")), QStringLiteral("√1"));
    // "=" moves on like "+": the second group, 80 pages on from page 90 in the same half.
    QTest::keyClick(entry(), Qt::Key_Equal);
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[10—29]页"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("乙篇10页"));
    QVERIFY(!entry()->isReadOnly());
    QCOMPARE(entry()->text(), QString());
    // A right number, then a wrong one closed with "=": no mark, and the group ends as wrong.
    typeNumber(m_window, valueAt(2, 10), Qt::Key_Enter);
    typeNumber(m_window, QStringLiteral("99"), Qt::Key_Equal);
    QCOMPARE(text(QStringLiteral("LbCw")), QStringLiteral("×1"));
    QCOMPARE(text(QStringLiteral("LbZQL")), QStringLiteral("正确率50"));
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[30—49]页"));
    // One clean number of the third group, then Stop.
    typeNumber(m_window, valueAt(2, 30), Qt::Key_Enter);
    QTest::keyClick(m_window, Qt::Key_F4);
    QCOMPARE(m_window->machine().state(), RunState::Ended);
    const QStringList panel{" 范围：对角本", "得分： 21分。", "√1组22个，×1组0个", "用时：0:0"};
    QCOMPARE(announcementLines(m_window), panel);
    QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("21分"));
    // Keys after Stop reach nothing.
    typeNumber(m_window, valueAt(2, 31), Qt::Key_Plus);
    QCOMPARE(announcementLines(m_window), panel);
    QCOMPARE(text(QStringLiteral("Lbduic")), QStringLiteral("√： 22  ×： 0 "));

    QTest::keyClick(m_window, Qt::Key_Return); // 再见
    const QList<HistoryEntry> rows = historyRows(*ts());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].form, QStringLiteral("百张对角传票"));
    QCOMPARE(rows[0].range, QStringLiteral("对角本"));
    QCOMPARE(rows[0].right, QStringLiteral("22"));
    QCOMPARE(rows[0].wrong, QStringLiteral("0"));
    QCOMPARE(rows[0].score, QStringLiteral("21"));
    QCOMPARE(text(QStringLiteral("LblBt")), QStringLiteral("百张传票对角系统"));

    // Review: each group under its own label.
    QTest::keyClick(m_window, Qt::Key_F6);
    QCOMPARE(text(QStringLiteral("LabTs3")), QStringLiteral("第1页，共3页"));
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[90—9]页"));
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("乙篇[10—29]页"));
    QCOMPARE(text(QStringLiteral("Label1_1")), QStringLiteral("99"));
    QCOMPARE(text(QStringLiteral("LbDc_1")), QString());
}

QTEST_MAIN(TestFrmBzDj)
#include "test_frmbzdj.moc"
