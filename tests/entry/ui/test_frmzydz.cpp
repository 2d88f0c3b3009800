#include "LedgerWindowDriver.h"
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FramePictureButton.h"
#include "entry/LedgerRun.h"
#include "entry/ui/frmZydz.h"
#include "platform/ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// The left-right comparison window driven as a student drives it. The rules it shares with the
// ledger are tested on the run; these tests look at what the window itself shows and takes.
class TestFrmZydz : public QObject, public LedgerWindowDriver<frmZydz> {
    Q_OBJECT

    // Starts a run on the block "对照表" (by default 1 to 200: 10 pages, the first one of pages 1 to
    // 5) from the opening panel.
    void startOnBlock(bool showMarks = true, const QString& block = counting(200)) {
        addBlock(QStringLiteral("对照表"), block, QStringLiteral("对照"));
        openWindow();
        requireChild<QCheckBox>(w, QStringLiteral("ChkTs"))->setChecked(showMarks);
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        range->setCurrentIndex(range->findText(QStringLiteral("对照表")));
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
    }
    static QString counting(int n) {
        QStringList values;
        for (int i = 1; i <= n; ++i)
            values << QString::number(i);
        return values.join(QLatin1Char(' '));
    }
    HistoryEntry newestRow() {
        HistoryEntry row;
        bool first = true;
        HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) {
            if (first)
                row = e;
            first = false;
        });
        return row;
    }

private slots:
    void initTestCase() { installChineseFonts(); }
    void init() { freshServices(QStringLiteral("左右对照")); }
    void cleanup() { closeWindow(); }

    // One column of 20 numbered rows: number, value, box and mark side by side, each row below
    // the one before.
    void pageOfTwentyNumberedRows() {
        openWindow();
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("数据库中没有内容")});
        QCOMPARE(w->windowTitle(), QStringLiteral("左右对照"));
        QCOMPARE(label(QStringLiteral("labBt")), QStringLiteral("左右对照"));
        // Loading goes on after the message: the colour list is filled and applied.
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->currentText(), QStringLiteral("白色"));
        QCOMPARE(w->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^TxtSr_\\d+$"))).size(), 20);
        QVERIFY(!w->findChild<QLineEdit*>(QStringLiteral("TxtSr_20")));
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(label(QStringLiteral("LbXh_%1").arg(i)), QStringLiteral("%1.").arg(i + 1));
            auto* number = requireChild<QLabel>(w, QStringLiteral("LbYp_%1").arg(i));
            auto* markLabel = requireChild<QLabel>(w, QStringLiteral("LbDc_%1").arg(i));
            QCOMPARE(number->y(), cell(i)->y());
            QVERIFY(number->geometry().right() < cell(i)->x());
            QVERIFY(cell(i)->geometry().right() < markLabel->x());
            if (i > 0)
                QVERIFY(cell(i)->y() > cell(i - 1)->geometry().bottom());
        }
        QVERIFY(cell(19)->geometry().bottom() < requireChild<QWidget>(w, QStringLiteral("PicTm"))->height());
        QVERIFY(label(QStringLiteral("LedgerNotes")).contains(QStringLiteral("1. “+”或回车键，切换到下一格")));
        // Black background: every row paints white on black.
        requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->setCurrentIndex(1);
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LbXh_7"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(cell(7)->palette().color(QPalette::Base), QColor(Qt::black));
    }

    // Rows judged as they are left, the status labels, Enter on row 19 turning the page.
    void typesAPageAndTurnsIt() {
        startOnBlock();
        QCOMPARE(label(QStringLiteral("LabSjy")), QStringLiteral("对照_对照表"));
        QCOMPARE(label(QStringLiteral("LabZTim")), QStringLiteral("总时间：5分钟"));
        QCOMPARE(label(QStringLiteral("Lbdui")), QStringLiteral("正确： 0"));
        QVERIFY(!panelShown(QStringLiteral("Lbduic")));
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共1页"));
        QCOMPARE(QApplication::focusWidget(), cell(0));
        const int firstValue = label(QStringLiteral("LbYp_0")).toInt();
        QVERIFY2(firstValue % 20 == 1 && firstValue <= 81, qPrintable(label(QStringLiteral("LbYp_0"))));
        keypad(QString::number(firstValue));
        key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(mark(0), QStringLiteral("√"));
        keypad(QStringLiteral("9"));
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(mark(1), QStringLiteral("×"));
        QCOMPARE(label(QStringLiteral("Lbdui")), QStringLiteral("正确： 1"));
        QCOMPARE(label(QStringLiteral("LabCw")), QStringLiteral("错误： 1"));
        t->clock.advance(7'000);
        w->tickNow();
        QCOMPARE(label(QStringLiteral("LbTim")), QStringLiteral("0:7"));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("得分：1分"));
        for (int i = 2; i < 19; ++i)
            key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), cell(19));
        key(Qt::Key_Right); // nothing after row 19
        QCOMPARE(QApplication::focusWidget(), cell(19));
        key(Qt::Key_Return);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QCOMPARE(label(QStringLiteral("LbYp_0")), QString::number(firstValue + 20));
        QCOMPARE(QApplication::focusWidget(), cell(0));
        QCOMPARE(mark(0), QString());
        QCOMPARE(label(QStringLiteral("LabCw")), QStringLiteral("错误： 19"));
    }

    // Every way of stopping: the row that had the focus is judged once as stopped, the rows take
    // no more typing, and the end panel, the status strip and the saved row show one result.
    void stopFreezesTheResult_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        // Row 0 typed right and left, the clock ticks (score 1), then row 1 is typed and the run
        // stops with the focus still in it.
        QTest::addRow("F4, focused row right") << "F4" << 2 << 0 << "2";
        QTest::addRow("menu 停止, focused row right") << "menu" << 2 << 0 << "2";
        QTest::addRow("time up, focused row right") << "timeup" << 2 << 0 << "2";
        // The pause judges row 1 as it takes the focus (a right entry counts while paused).
        QTest::addRow("不玩了 from the pause panel") << "quit" << 2 << 0 << "2";
        QTest::addRow("F4, focused row wrong") << "F4wrong" << 1 << 1 << "1";
        QTest::addRow("F4, focused row empty") << "F4empty" << 1 << 0 << "1";
    }
    void stopFreezesTheResult() {
        QFETCH(QString, how);
        startOnBlock();
        const QString first = label(QStringLiteral("LbYp_0"));
        const QString second = label(QStringLiteral("LbYp_1"));
        keypad(first);
        key(Qt::Key_Return);
        t->clock.advance(2'000);
        w->tickNow();
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("得分：1分"));
        if (how == QStringLiteral("F4wrong"))
            keypad(QStringLiteral("9"));
        else if (how != QStringLiteral("F4empty"))
            keypad(second);
        if (how.startsWith(QStringLiteral("F4"))) {
            key(Qt::Key_F4);
        } else if (how == QStringLiteral("menu")) {
            requireChild<QAction>(w, QStringLiteral("cz_3"))->trigger();
        } else if (how == QStringLiteral("timeup")) {
            t->clock.advance(300'000);
            w->tickNow();
        } else {
            key(Qt::Key_F3);
            key(Qt::Key_Escape); // 不玩了
        }
        QCOMPARE(label(QStringLiteral("LabGg_6")), QStringLiteral("训练结束"));
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, score);
        QCOMPARE(int(t->context().RightCount), right);
        QCOMPARE(int(t->context().WrongCount), wrong);
        QCOMPARE(label(QStringLiteral("LabGg_1")), QStringLiteral("得分： %1分。").arg(score));
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ %1× %2").arg(right).arg(wrong));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("得分：%1分").arg(score));
        QCOMPARE(label(QStringLiteral("Lbdui")), QStringLiteral("正确： %1").arg(right));
        QCOMPARE(label(QStringLiteral("LabCw")), QStringLiteral("错误： %1").arg(wrong));
        QCOMPARE(label(QStringLiteral("LabGg_3")), QStringLiteral("用时：") + label(QStringLiteral("LbTim")));

        // The rows are disabled; keys typed now reach no row and count nothing.
        for (int i = 0; i < 20; ++i)
            QVERIFY(!cell(i)->isEnabled());
        // (Enter would press "再见"; "+" and Down are the rows' own keys.)
        QTest::keyClick(cell(2), Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(cell(2), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(cell(1), Qt::Key_Down);
        QVERIFY(mark(2).isEmpty());
        QCOMPARE(int(t->context().RightCount), right);
        QCOMPARE(int(t->context().WrongCount), wrong);

        key(Qt::Key_Return); // 再见
        QCOMPARE(HistoryStore::count(t->services.db), 1);
        const HistoryEntry saved = newestRow();
        QCOMPARE(saved.form, QStringLiteral("左右对照")); // the columns 考试形式 and 模块 hold module and form
        QCOMPARE(saved.module, QStringLiteral("练习"));
        QCOMPARE(saved.range, QStringLiteral("对照表"));
        QCOMPARE(saved.difficulty, QString());
        QCOMPARE(saved.right, QString::number(right));
        QCOMPARE(saved.wrong, QString::number(wrong));
        QCOMPARE(saved.score, score);
        QCOMPARE(saved.duration, label(QStringLiteral("LbTim")));
        // The rows, the marks and the status strip stay on screen; the big title does not come
        // back over them.
        QVERIFY(panelShown(QStringLiteral("PicTm")));
        QVERIFY(panelShown(QStringLiteral("FraZt")));
        QVERIFY(panelShown(QStringLiteral("LbDc_0")));
        QCOMPARE(mark(0), QStringLiteral("√"));
        QVERIFY(!panelShown(QStringLiteral("labBt")));
        QVERIFY(!cell(0)->isEnabled());
        QCOMPARE(requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_1"))->tag(), QStringLiteral("F2开始"));
    }

    // The run state is "暂停" before the rows are disabled: the wrong row left by pausing is not
    // counted, and after the resume wrong rows count again.
    void pauseSparesTheRowItLeaves() {
        startOnBlock();
        keypad(QStringLiteral("9"));
        key(Qt::Key_F3);
        QCOMPARE(label(QStringLiteral("LabGg_6")), QStringLiteral("暂停公告"));
        QCOMPARE(mark(0), QString());
        QCOMPARE(int(t->context().WrongCount), 0);
        QVERIFY(!cell(0)->isEnabled());
        key(Qt::Key_Return); // 继续玩
        QVERIFY(cell(0)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), cell(0));
        key(Qt::Key_Return);
        QCOMPARE(mark(0), QStringLiteral("×"));
        QCOMPARE(int(t->context().WrongCount), 1);
    }

    // Review is no toggle here: F6 always shows the first page; the arrows can be clicked.
    void reviewPagesThroughTheRun() {
        startOnBlock(false);
        for (int page = 0; page < 2; ++page)
            for (int i = 0; i < 20; ++i)
                key(Qt::Key_Return);
        keypad(QStringLiteral("7"));
        key(Qt::Key_F4);
        key(Qt::Key_Return); // 再见
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第3页，共3页"));
        key(Qt::Key_F6);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共3页"));
        QVERIFY(panelShown(QStringLiteral("LbDc_0")));
        QCOMPARE(mark(0), QStringLiteral("×"));
        QVERIFY(!panelShown(QStringLiteral("ImgFy_0")));
        auto* next = requireChild<QWidget>(w, QStringLiteral("ImgFy_1"));
        QVERIFY(next->isVisible());
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共3页"));
        key(Qt::Key_Right);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第3页，共3页"));
        QCOMPARE(cell(0)->text(), QStringLiteral("7"));
        QVERIFY(!panelShown(QStringLiteral("ImgFy_1")));
        key(Qt::Key_Left);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共3页"));
        key(Qt::Key_F6); // again: the first page, still on screen
        QVERIFY(panelShown(QStringLiteral("PicTm")));
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共3页"));
        QCOMPARE(int(t->context().WrongCount), 41);
    }

    void reviewOfOnePageShowsTheMarks() {
        startOnBlock(false, QStringLiteral("1 2 3 4 5 1234567"));
        const QString shownBefore = label(QStringLiteral("LbYp_5"));
        QCOMPARE(shownBefore, QStringLiteral("1,234,567"));
        key(Qt::Key_Return);
        QVERIFY(!panelShown(QStringLiteral("LbDc_0")));
        key(Qt::Key_F4);
        key(Qt::Key_F6); // under the end panel
        QVERIFY(panelShown(QStringLiteral("LbDc_0")));
        QCOMPARE(mark(0), QStringLiteral("×"));
        QVERIFY(!panelShown(QStringLiteral("ImgFy_0")));
        QVERIFY(!panelShown(QStringLiteral("ImgFy_1")));
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共1页"));
        // The page stands as it was typed: the rows after the focused one keep their numbers as
        // shown, with separators.
        QCOMPARE(label(QStringLiteral("LbYp_5")), shownBefore);
    }

    // The page record holds 60 pages: leaving the last row of page 60 ends the run as time-up does.
    void sixtyPagesEndTheRun() {
        openWindow();
        key(Qt::Key_Return); // random numbers
        for (int i = 0; i < 60 * 20; ++i)
            QTest::keyClick(cell(i % 20), Qt::Key_Return);
        QCOMPARE(announcementTitle(), QStringLiteral("训练结束"));
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第60页，共60页"));
        QCOMPARE(int(t->context().WrongCount), 1200);
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ 0× 1200"));
        QVERIFY(!cell(0)->isEnabled());
    }

    // A new run in the same window starts from row 0 with the rows enabled again.
    void startAgainAfterTheRun() {
        startOnBlock();
        key(Qt::Key_Return);
        key(Qt::Key_F4);
        key(Qt::Key_Return); // 再见
        key(Qt::Key_Return); // start again
        QCOMPARE(w->machine().state(), RunState::Running);
        QVERIFY(cell(0)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), cell(0));
        QCOMPARE(label(QStringLiteral("LabCw")), QStringLiteral("错误： 0"));
        QCOMPARE(mark(0), QString());
        key(Qt::Key_Return);
        QCOMPARE(mark(0), QStringLiteral("×"));
        QCOMPARE(int(t->context().WrongCount), 1);
    }
};

QTEST_MAIN(TestFrmZydz)
#include "test_frmzydz.moc"
