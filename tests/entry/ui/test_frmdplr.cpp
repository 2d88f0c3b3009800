/*
 * Drives frmDplr, the screen-to-screen window, end to end on TestServices. Keys go through
 * WindowTesting::key to the focused widget, and widgets are found by objectName with requireChild.
 * Results are read from labels, the two ScreenTextBox controls, the window's state machine, the
 * recorded dialogs and the history table. Time moves only when a test advances t->clock and calls
 * tickNow, and t->random is scripted before each Start so that data page 1 comes first.
 */
#include "../ScreenFixtures.h"
#include "TestServices.h"
#include "WindowTesting.h"
#include "core/HistoryRecords.h"
#include "core/ui/FramePictureButton.h"
#include "entry/ui/ScreenTextBox.h"
#include "entry/ui/frmDplr.h"
#include "platform/ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

// The screen-to-screen window driven as a student drives it: keypad keys into the typing box,
// the frame's function keys and panels.
class TestFrmDplr : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    // A guarded pointer: it becomes null when the window deletes itself, as after F5, and deleting
    // through a null pointer in cleanup then does nothing.
    QPointer<frmDplr> w;

    // A failing QVERIFY here returns from this helper only; the failure is still recorded for the
    // running test.
    void openWindow() {
        w = new frmDplr(t->services);
        QVERIFY(WindowTesting::showActive(w));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { WindowTesting::key(w, k, m); }
    // Digits, "." and spaces on the numeric keypad (a space as keypad "+").
    void keypad(const QString& text) {
        for (QChar c : text) {
            if (c == QLatin1Char('.'))
                key(Qt::Key_Period, Qt::KeypadModifier);
            else if (c == QLatin1Char(' '))
                key(Qt::Key_Plus, Qt::KeypadModifier);
            else
                key(Qt::Key(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
        }
    }
    QString label(const QString& name) { return requireChild<QLabel>(w, name)->text(); }
    // isVisible is false whenever an ancestor is hidden, so a control inside a closed panel reads
    // as not shown.
    bool shown(const QString& name) { return requireChild<QWidget>(w, name)->isVisible(); }
    ScreenTextBox* rtx() { return requireChild<ScreenTextBox>(w, QStringLiteral("Rtx")); }
    ScreenTextBox* rtx2() { return requireChild<ScreenTextBox>(w, QStringLiteral("Rtx2")); }
    // The typing box's plain text, with its line breaks as \n.
    QString typed() { return rtx2()->toPlainText(); }
    // The colour of the source character at `position` as painted.
    QColor sourceColour(int position) {
        // QTextCursor::charFormat gives the format of the character before the cursor, hence
        // position + 1 to read the character at position.
        QTextCursor c(rtx()->document());
        c.setPosition(position + 1);
        return c.charFormat().foreground().color();
    }
    // Start a run on the block "对屏" from the opening panel; its first data page is shown.
    void startOnBlock(const QString& data) {
        QVERIFY(WindowTesting::addDataBlock(t->services.db, QStringLiteral("台帐"), QStringLiteral("对屏"), data));
        openWindow();
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        range->setCurrentIndex(range->findText(QStringLiteral("对屏")));
        t->random.script({0.0}); // the data page cursor: page 1 first
        // Return starts the run from the opening panel; the typing box must then hold the focus
        // for keys to reach it.
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), rtx2());
    }
    // HistoryStore calls the lambda once per row, newest first, so row ends as the oldest entry. A
    // warning is printed unless there is exactly one row, and a default entry is returned when
    // there are none.
    HistoryEntry onlyRow() {
        HistoryEntry row;
        int n = 0;
        HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) {
            row = e;
            ++n;
        });
        if (n != 1)
            qWarning("%d history rows", n);
        return row;
    }

private slots:
    // Chinese fonts are installed once for the whole test case, before any window opens.
    void initTestCase() { installChineseFonts(); }
    // Fresh services for every test, with the module name and a logged-in user set before the
    // window is built.
    void init() {
        t = std::make_unique<TestServices>();
        t->context().ModuleName = QStringLiteral("对屏录入");
        t->context().UserClass = QStringLiteral("会计1");
        t->context().UserName = QStringLiteral("张三");
    }
    void cleanup() {
        // The window is deleted first because it was constructed on t->services.
        delete w.data();
        t.reset();
    }

    void opensOnBlackWithoutTheMarksBox() {
        // With no blocks in the database, opening shows exactly one message.
        openWindow();
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("数据库中没有内容")});
        QCOMPARE(label(QStringLiteral("labBt")), QStringLiteral("综合训练"));
        // This window has no ChkTs checkbox at all.
        QVERIFY(!w->findChild<QCheckBox*>(QStringLiteral("ChkTs")));
        // Black is the default background, and both boxes are painted with it.
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->currentText(), QStringLiteral("黑色"));
        QCOMPARE(rtx()->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(rtx2()->palette().color(QPalette::Base), QColor(Qt::black));
        QVERIFY(label(QStringLiteral("LbTs"))
                    .startsWith(QStringLiteral("能来本系统的朋友，肯定身手不凡，按照上面显示的内容，录入对应数据，打错"
                                               "\n\n打对，")));
        key(Qt::Key_Escape); // the opening panel closes; nothing to review yet
        QCOMPARE(w->machine().state(), RunState::Idle);
        // In Idle the start button ImgCmd_1 is shown and ImgCmd_3 is hidden.
        QVERIFY(shown(QStringLiteral("ImgCmd_1")));
        QVERIFY(!shown(QStringLiteral("ImgCmd_3")));
    }

    // Minutes are checked at Start only, with no upper limit.
    void minutesCheckedAtStart() {
        openWindow();
        // The opening message is cleared so that only dialogs from this test are counted.
        t->dialogs.clear();
        auto* minutes = requireChild<QLineEdit>(w, QStringLiteral("TxtSj"));
        minutes->setFocus();
        minutes->setText(QStringLiteral("0"));
        // Moving focus away from the minutes box shows no dialog; the check waits for Start.
        requireChild<QComboBox>(w, QStringLiteral("ComCk"))->setFocus();
        QVERIFY(t->dialogs.shown.isEmpty());
        // Start with 0 minutes gives an error dialog, resets the box to 5 and does not start the
        // run.
        key(Qt::Key_Return);
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("请设置好时间")});
        QCOMPARE(t->dialogs.lastMessage()->title, QStringLiteral("错误"));
        QCOMPARE(t->dialogs.lastMessage()->icon, MsgIcon::Error);
        QCOMPARE(minutes->text(), QStringLiteral("5"));
        QCOMPARE(w->machine().state(), RunState::Idle);
        // F1 brings the settings panel back; 90 minutes is then accepted and copied into
        // TimeLimit.
        key(Qt::Key_F1);
        minutes->setText(QStringLiteral("90"));
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
        QCOMPARE(t->context().TimeLimit, 90.0f);
        QCOMPARE(label(QStringLiteral("LbTim")), QStringLiteral("时间 0:0|90"));
        // With no block chosen the source is random numbers, one page of which is 566 characters
        // in the source box.
        QCOMPARE(label(QStringLiteral("LabSjy")), QStringLiteral("数据源：随机"));
        QCOMPARE(rtx()->toPlainText().size(), 566); // 7 lines of 80 and the breaks between them
        // 返回 stays available during the run.
        QVERIFY(requireChild<QAction>(w, QStringLiteral("cz_5"))->isEnabled());
    }

    // Colours, marks, counts and accuracy change with every key.
    void everyKeyJudgedAndColoured() {
        // The block holds spaces at 10, 13 and 16 and 中 at 14, so space judging and the × mark can
        // both be tried.
        startOnBlock(QStringLiteral("1234567898 12 中4 ") + digits(700));
        QCOMPARE(label(QStringLiteral("LabSjy")), QStringLiteral("台帐_对屏"));
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共1页"));
        // Nine right, then 7 where 8 stands.
        keypad(QStringLiteral("123456789"));
        keypad(QStringLiteral("7"));
        QCOMPARE(typed(), QStringLiteral("123456789*"));
        QCOMPARE(sourceColour(0), frmDplr::RightColour);
        QCOMPARE(sourceColour(9), frmDplr::WrongColour);
        // Characters not yet typed keep the text colour, white on the black default.
        QCOMPARE(sourceColour(10), QColor(Qt::white)); // not typed yet
        QCOMPARE(label(QStringLiteral("lbZq")), QStringLiteral("9√"));
        QCOMPARE(label(QStringLiteral("LbCw")), QStringLiteral("1×"));
        QCOMPARE(label(QStringLiteral("LbZQL")), QStringLiteral("准确率:90%"));
        // Backspace removes the mark, turns position 9 white again and lowers the wrong count.
        key(Qt::Key_Backspace);
        QCOMPARE(typed(), QStringLiteral("123456789"));
        QCOMPARE(sourceColour(9), QColor(Qt::white));
        QCOMPARE(label(QStringLiteral("LbCw")), QStringLiteral("0×"));
        QCOMPARE(label(QStringLiteral("LbZQL")), QStringLiteral("准确率:100%"));
        // Position 10 is a space, so keypad Enter is right; then 1 is right and 3 is wrong where 2
        // stands.
        keypad(QStringLiteral("8"));
        key(Qt::Key_Enter, Qt::KeypadModifier); // a space
        keypad(QStringLiteral("13"));
        key(Qt::Key_Minus, Qt::KeypadModifier); // as Backspace
        key(Qt::Key_Equal);                     // a space, where "2" stands: wrong
        // The = space stands where 2 is, so it ends up as a mark.
        QCOMPARE(typed(), QStringLiteral("1234567898 1*"));
        // Swallowed: letters, Delete, Ctrl+V, the arrows; a click puts the caret back at the end.
        QApplication::clipboard()->setText(QStringLiteral("999"));
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_A);
        key(Qt::Key_Delete);
        key(Qt::Key_Left);
        // After a click near the top left, the caret is back after the last character.
        QTest::mouseClick(rtx2()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(rtx2()->textCursor().position(), typed().size());
        // A click on the source box sends the keyboard back to the typing box.
        rtx()->setFocus(); // cannot take it
        QTest::mouseClick(rtx()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), rtx2());
        QCOMPARE(typed(), QStringLiteral("1234567898 1*"));
        // A double-byte source character is marked "×".
        keypad(QStringLiteral(" 0"));
        // The space is right at 13 and the 0 under 中 becomes ×, leaving 13 right and 2 wrong.
        QCOMPARE(typed(), QStringLiteral("1234567898 1* ×"));
        QCOMPARE(int(t->context().RightCount), 13);
        QCOMPARE(int(t->context().WrongCount), 2);
        // Characters an input method commits at once are judged one by one.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("4 05"));
        QApplication::sendEvent(rtx2(), &commit);
        // 4, the space and 0 are right at 15 to 17; 5 is wrong at 18, which is painted in the
        // wrong colour.
        QCOMPARE(typed(), QStringLiteral("1234567898 1* ×4 0*"));
        QCOMPARE(sourceColour(18), frmDplr::WrongColour);
        QCOMPARE(int(t->context().RightCount), 16);
        QCOMPARE(int(t->context().WrongCount), 3);
    }

    void lineBreaksAndTheNextPage() {
        // 600 digits: page 1 holds 560 and page 2 the 40 left over.
        startOnBlock(digits(600));
        // The 80th key brings the line break into the box.
        keypad(digits(80));
        QCOMPARE(typed(), digits(80) + QStringLiteral("\n"));
        key(Qt::Key_Backspace); // only the line break goes
        QCOMPARE(typed(), digits(80));
        QCOMPARE(int(t->context().RightCount), 80);
        keypad(QStringLiteral("0")); // the break comes back; "0" is judged against line 2
        QCOMPARE(typed(), digits(80) + QStringLiteral("\n0"));
        QCOMPARE(sourceColour(81), frmDplr::RightColour);
        // The break splits the typing box into two text blocks.
        QCOMPARE(rtx2()->document()->blockCount(), 2);
        // The rest of page 1: 81 have been typed so far, so this covers indexes 81 to 559.
        keypad(digits(560).mid(81));
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QVERIFY(typed().isEmpty());
        // Page 2's 40 digits are shown in the text colour, and the typing box is empty.
        QCOMPARE(rtx()->toPlainText(), digits(40));
        QCOMPARE(sourceColour(0), QColor(Qt::white));
        QCOMPARE(int(t->context().RightCount), 560);
        // Speed on every tick: 560 characters in 2 minutes.
        t->clock.advance(120'000);
        w->tickNow();
        // 560 × 60 / 120 = 280; with the default rule the score equals the right count.
        QCOMPARE(label(QStringLiteral("LbSd")), QStringLiteral("速度 280"));
        QCOMPARE(label(QStringLiteral("LbTim")), QStringLiteral("时间 2:0|5"));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("560分"));
    }

    // However the run stops, nothing typed afterwards counts, and the status strip, the end
    // panel and the history row show the same final counts and score.
    void stopAgreesEverywhere_data() {
        // Each row gives a function that stops the run one way, and the duration the end panel and
        // the history must show.
        QTest::addColumn<std::function<void(TestFrmDplr*)>>("stopRun");
        QTest::addColumn<QString>("duration");
        QTest::addRow("F4") << std::function<void(TestFrmDplr*)>([](TestFrmDplr* f) { f->key(Qt::Key_F4); }) << "0:7";
        QTest::addRow("停止 in the menu") << std::function<void(TestFrmDplr*)>([](TestFrmDplr* f) {
            requireChild<QAction>(f->w, QStringLiteral("cz_3"))->trigger();
        }) << "0:7";
        QTest::addRow("不玩了 on the pause panel") << std::function<void(TestFrmDplr*)>([](TestFrmDplr* f) {
            f->key(Qt::Key_Escape);
            f->t->clock.advance(30'000); // paused time is not counted
            // Escape again ends the run from the pause panel.
            f->key(Qt::Key_Escape);
        }) << "0:7";
        QTest::addRow("the end button") << std::function<void(TestFrmDplr*)>([](TestFrmDplr* f) {
            QTest::mouseClick(requireChild<FramePictureButton>(f->w, QStringLiteral("ImgCmd_2")), Qt::LeftButton);
        }) << "0:7";
        QTest::addRow("time-up") << std::function<void(TestFrmDplr*)>([](TestFrmDplr* f) {
            // 6 + 1 seconds have already passed; 293 more reach the 5-minute limit, and the tick
            // ends the run at 5:0.
            f->t->clock.advance(293'000);
            f->w->tickNow();
        }) << "5:0";
    }
    void stopAgreesEverywhere() {
        QFETCH(std::function<void(TestFrmDplr*)>, stopRun);
        QFETCH(QString, duration);
        startOnBlock(digits(700));
        requireChild<QComboBox>(w, QStringLiteral("ComCk"))->setCurrentIndex(1); // no effect: copied at Start
        // 0123 are right; 9 is wrong where 4 stands.
        keypad(QStringLiteral("01239"));
        t->clock.advance(6'000);
        w->tickNow();
        // The tick at 6 seconds scores 4 right with no penalty.
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("4分"));
        keypad(QStringLiteral("56")); // after the last tick
        t->clock.advance(1'000);
        // Whichever way it stops, the run counts the two keys typed after the tick: 6 right, 1
        // wrong, 6 points, and 0:7 of run time for every row but time-up.
        stopRun(this);
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(label(QStringLiteral("LabGg_6")), QStringLiteral("训练结束"));
        QCOMPARE(label(QStringLiteral("LabGg_0")), QStringLiteral(" 范围：对屏"));
        QCOMPARE(label(QStringLiteral("LabGg_1")), QStringLiteral("得分： 6分。"));
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√　6×　1"));
        QCOMPARE(label(QStringLiteral("LabGg_3")), QStringLiteral("用时：时间 ") + duration + QStringLiteral("|5"));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("6分"));
        QCOMPARE(label(QStringLiteral("lbZq")), QStringLiteral("6√"));
        QVERIFY(!shown(QStringLiteral("FraFy")));
        QVERIFY(requireChild<QAction>(w, QStringLiteral("cz_4"))->isEnabled());
        // Keys after the stop reach nothing.
        rtx2()->setFocus();
        // Keypad keys, Backspace, an input-method commit and a tick all leave the box, the counts
        // and the labels as they were at Stop.
        keypad(QStringLiteral("78"));
        key(Qt::Key_Backspace);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("78"));
        QApplication::sendEvent(rtx2(), &commit);
        w->tickNow();
        QCOMPARE(typed(), QStringLiteral("0123*56"));
        QCOMPARE(int(t->context().RightCount), 6);
        QCOMPARE(label(QStringLiteral("lbZq")), QStringLiteral("6√"));
        key(Qt::Key_Return); // 再见
        // Closing the end panel writes exactly one history row with the same counts, score and
        // duration, and no difficulty.
        const HistoryEntry row = onlyRow();
        QCOMPARE(row.form, QStringLiteral("对屏录入"));
        QCOMPARE(row.range, QStringLiteral("对屏"));
        QCOMPARE(row.right, QStringLiteral("6"));
        QCOMPARE(row.wrong, QStringLiteral("1"));
        QCOMPARE(row.score, QStringLiteral("6"));
        QCOMPARE(row.duration, duration);
        QVERIFY(row.difficulty.isEmpty());
        // Afterwards the window is back at rest: FraTm is hidden, ImgCmd_3 is shown and the start
        // button is tagged for F2.
        QVERIFY(!shown(QStringLiteral("FraTm")));
        QVERIFY(shown(QStringLiteral("ImgCmd_3")));
        QCOMPARE(requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_1"))->tag(), QStringLiteral("F2开始"));
    }

    // On the 100-point scale the score is not rounded, and Stop keeps it so: the strip, the end
    // panel and the history row show the score of the last tick when nothing was typed since.
    void stopKeepsTheUnroundedScore() {
        QVERIFY(WindowTesting::addDataBlock(t->services.db, QStringLiteral("台帐"), QStringLiteral("对屏"), digits(700)));
        openWindow();
        // The 100-point scale with count60 at 7 and count100 at 14, all set before Start.
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        requireChild<QLineEdit>(w, QStringLiteral("Txt60"))->setText(QStringLiteral("7"));
        requireChild<QLineEdit>(w, QStringLiteral("txt100"))->setText(QStringLiteral("14"));
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        range->setCurrentIndex(range->findText(QStringLiteral("对屏")));
        // Page 1 first, as in startOnBlock.
        t->random.script({0.0});
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
        keypad(QStringLiteral("0"));
        t->clock.advance(2'000);
        w->tickNow();
        const QString score = label(QStringLiteral("LbFs")); // 60 / 7 points for one right character
        QVERIFY2(score.startsWith(QStringLiteral("8.57")), qPrintable(score));
        key(Qt::Key_F4);
        // F4 keeps that exact label, since no key was typed after the tick.
        QCOMPARE(label(QStringLiteral("LbFs")), score);
        QCOMPARE(label(QStringLiteral("LabGg_1")), QStringLiteral("得分： ") + score + QStringLiteral("。"));
        key(Qt::Key_Return); // 再见
        // The history row stores the score text without the 分 suffix.
        QCOMPARE(onlyRow().score + QStringLiteral("分"), score);
    }

    void pausedKeysAreDiscarded() {
        startOnBlock(digits(700));
        keypad(QStringLiteral("01"));
        // Escape pauses the run and shows the pause panel, with the start button hidden.
        key(Qt::Key_Escape);
        QCOMPARE(label(QStringLiteral("LabGg_6")), QStringLiteral("暂停公告"));
        QCOMPARE(label(QStringLiteral("LabGg_3")), QStringLiteral("\""));
        QVERIFY(!shown(QStringLiteral("ImgCmd_1")));
        rtx2()->setFocus();
        // Keys sent to the typing box while paused are dropped.
        keypad(QStringLiteral("23"));
        QCOMPARE(typed(), QStringLiteral("01"));
        key(Qt::Key_Return); // 继续玩: not a space in the typing box
        QVERIFY(!shown(QStringLiteral("PicGg")));
        QCOMPARE(QApplication::focusWidget(), rtx2());
        // After resuming, focus is back in the typing box and the button is tagged ESC暂停 again.
        QCOMPARE(requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_1"))->tag(), QStringLiteral("ESC暂停"));
        // Typing picks up where it stopped.
        keypad(QStringLiteral("2"));
        QCOMPARE(typed(), QStringLiteral("012"));
    }

    void reviewPagesThrough() {
        startOnBlock(digits(1200));
        // Page 1 is all right; on page 2 a right 0 is followed by a wrong 7.
        keypad(digits(560) + QStringLiteral("07"));
        key(Qt::Key_F4);
        key(Qt::Key_Return); // 再见
        QVERIFY(!shown(QStringLiteral("PicTm")));
        // F6 opens the record at page 1; FraTm is shown but disabled, so its controls take no
        // input.
        key(Qt::Key_F6);
        QVERIFY(shown(QStringLiteral("FraTm")));
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("FraTm"))->isEnabled());
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
        // On the first page the previous arrow ImgFy_0 is hidden and the next arrow ImgFy_1 is
        // shown.
        QVERIFY(!shown(QStringLiteral("ImgFy_0")));
        QVERIFY(shown(QStringLiteral("ImgFy_1")));
        // Page 1 was typed without error, so its recorded typing equals the source.
        QCOMPARE(typed(), rtx()->toPlainText());
        // Clicking the next arrow moves to page 2, whose record is a 0 and a mark.
        QTest::mouseClick(requireChild<FramePictureButton>(w, QStringLiteral("ImgFy_1")), Qt::LeftButton);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QCOMPARE(typed(), QStringLiteral("0*"));
        QCOMPARE(sourceColour(1), QColor(Qt::white)); // plain text, the marks show the errors
        // The Left arrow key pages back.
        key(Qt::Key_Left);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
        // F6 again closes the record, hiding PicTm and FraZt.
        key(Qt::Key_F6);
        QVERIFY(!shown(QStringLiteral("PicTm")));
        QVERIFY(!shown(QStringLiteral("FraZt")));
    }

    // A new background repaints the text on show; judged characters keep their colours.
    void colourChosenDuringARun() {
        startOnBlock(digits(700));
        // 0 is right; 9 is wrong where 1 stands.
        keypad(QStringLiteral("09"));
        // F1 opens the settings panel mid-run, and Return resumes the run with the white
        // background.
        key(Qt::Key_F1);
        requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->setCurrentIndex(0); // 白色
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
        QCOMPARE(rtx()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(sourceColour(0), frmDplr::RightColour);
        QCOMPARE(sourceColour(1), frmDplr::WrongColour);
        // The untyped character now shows black on the white background.
        QCOMPARE(sourceColour(2), QColor(Qt::black));
        QCOMPARE(typed(), QStringLiteral("0*"));
        QCOMPARE(QApplication::focusWidget(), rtx2());
        // Keys still reach the typing box and are judged as before.
        keypad(QStringLiteral("2"));
        QCOMPARE(sourceColour(2), frmDplr::RightColour);
    }

    void returnDuringARunWritesNothing() {
        startOnBlock(digits(700));
        keypad(QStringLiteral("01"));
        // The spy is attached before F5 so that the single returnedToMenu emission is caught.
        QSignalSpy returned(w.data(), &TrainingFrame::returnedToMenu);
        key(Qt::Key_F5);
        QCOMPARE(returned.count(), 1);
        // The window deletes itself later, so QTRY_VERIFY waits for the QPointer to clear.
        QTRY_VERIFY(w.isNull());
        // No history row is written for a run left this way.
        QCOMPARE(HistoryStore::count(t->services.db), 0);
    }
};

// A full QApplication, because the window's widgets need one.
QTEST_MAIN(TestFrmDplr)
#include "test_frmdplr.moc"
