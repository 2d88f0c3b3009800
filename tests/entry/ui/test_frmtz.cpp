#include "LedgerWindowDriver.h"
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FrameElidedLabel.h"
#include "core/ui/FramePictureButton.h"
#include "entry/LedgerRun.h"
#include "entry/ui/frmTz.h"
#include "platform/ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

// The ledger window driven as a student drives it: keys on the real controls, focus moving
// between cells, the frame's panels and function keys.
class TestFrmTz : public QObject, public LedgerWindowDriver<frmTz> {
    Q_OBJECT

    // Start a run on the block "账本" from the opening panel.
    void startOnBlock() {
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        range->setCurrentIndex(range->findText(QStringLiteral("账本")));
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
    }

private slots:
    void initTestCase() { installChineseFonts(); }
    void init() { freshServices(QStringLiteral("台帐录入")); }
    void cleanup() { closeWindow(); }

    void opensWithTheSettingsPanelOnly() {
        openWindow();
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("数据库中没有内容")});
        QVERIFY(panelShown(QStringLiteral("FraCs")));
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("ImgCs_1"))->isVisible());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!requireChild<QWidget>(w, QStringLiteral("ImgCmd_%1").arg(i))->isVisible());
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        QCOMPARE(range->count(), 2);
        QCOMPARE(label(QStringLiteral("LbXmXx")), QStringLiteral("会计1班  张三"));
        QVERIFY(requireChild<QAction>(w, QStringLiteral("cz_1"))->isEnabled());
        QVERIFY(!requireChild<QAction>(w, QStringLiteral("cz_2"))->isEnabled());
        // Esc on the opening panel closes it and leaves the window idle.
        key(Qt::Key_Escape);
        QVERIFY(!panelShown(QStringLiteral("FraCs")));
        QCOMPARE(requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_1"))->tag(), QStringLiteral("F2开始"));
        QCOMPARE(w->machine().state(), RunState::Idle);
    }

    void rangeListsTheBlocksAndDisablesDigits() {
        addBlock(QStringLiteral("b账本"), QStringLiteral("1"));
        addBlock(QStringLiteral("a账本"), QStringLiteral("2"));
        openWindow();
        QVERIFY(t->dialogs.shown.isEmpty());
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        QCOMPARE(range->itemText(2), QStringLiteral("a账本"));
        QCOMPARE(range->itemText(3), QStringLiteral("b账本"));
        range->setCurrentIndex(2);
        QVERIFY(!requireChild<QComboBox>(w, QStringLiteral("ComZs"))->isEnabled());
        range->setCurrentIndex(0);
        QVERIFY(requireChild<QComboBox>(w, QStringLiteral("ComXs"))->isEnabled());
    }

    void fieldChecksSendTheFocusBack() {
        openWindow();
        t->dialogs.clear();
        auto* minutes = requireChild<QLineEdit>(w, QStringLiteral("TxtSj"));
        minutes->setFocus();
        minutes->setText(QStringLiteral("40"));
        requireChild<QLineEdit>(w, QStringLiteral("Txt60"))->setFocus();
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("请设置好训练时间，【1~30】分钟")});
        QCOMPARE(t->dialogs.lastMessage()->title, QStringLiteral("警告"));
        QTRY_COMPARE(QApplication::focusWidget(), minutes);
        // Enter with the wrong value in the focused field keeps the panel open.
        t->dialogs.clear();
        key(Qt::Key_Return);
        QCOMPARE(t->dialogs.messageTexts().size(), 1);
        QVERIFY(panelShown(QStringLiteral("FraCs")));
        QCOMPARE(w->machine().state(), RunState::Settings);

        auto* c100 = requireChild<QLineEdit>(w, QStringLiteral("txt100"));
        minutes->setText(QStringLiteral("5"));
        c100->setFocus();
        c100->setText(QStringLiteral("100"));
        requireChild<QLineEdit>(w, QStringLiteral("Txt60"))->setFocus();
        QCOMPARE(t->dialogs.messageTexts().last(), QStringLiteral("100分的个数不能比60分的小"));
        QTRY_COMPARE(QApplication::focusWidget(), c100);
    }

    void cancelPutsBackOnlyTheRememberedFields() {
        openWindow();
        key(Qt::Key_Escape);
        key(Qt::Key_F1);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("ImgCs_1"))->isVisible());
        requireChild<QComboBox>(w, QStringLiteral("ComZs"))->setCurrentIndex(5);
        requireChild<QLineEdit>(w, QStringLiteral("TxtSj"))->setText(QStringLiteral("9"));
        requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->setCurrentIndex(1);
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("PicBfz"))->isVisible());
        requireChild<QComboBox>(w, QStringLiteral("ComCk"))->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComZs"))->currentIndex(), 0);
        QCOMPARE(requireChild<QLineEdit>(w, QStringLiteral("TxtSj"))->text(), QStringLiteral("5"));
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->currentIndex(), 1);
        QVERIFY(requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->isChecked());
        QCOMPARE(w->backColour(), QColor(Qt::black));
    }

    // Enter on the opening panel confirms and starts; cells are judged as they are left.
    void focusDrivenJudging() {
        addBlock(QStringLiteral("账本"), QStringLiteral("1234567.12 22 33 44 55 66 77 88 99 1010 1111"));
        openWindow();
        startOnBlock();
        QCOMPARE(label(QStringLiteral("LabSjy")), QStringLiteral("台帐_账本"));
        QCOMPARE(label(QStringLiteral("LbYp_0")), QStringLiteral("1,234,567.12"));
        QCOMPARE(QApplication::focusWidget(), cell(0));
        keypad(QStringLiteral("1234567.12"));
        QTest::keyClick(cell(0), Qt::Key_Comma); // a comma cannot be typed
        QCOMPARE(cell(0)->text(), QStringLiteral("1234567.12"));
        key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(mark(0), QStringLiteral("√"));
        QCOMPARE(QApplication::focusWidget(), cell(1));
        keypad(QStringLiteral("23"));
        key(Qt::Key_Minus);
        keypad(QStringLiteral("2"));
        QCOMPARE(cell(1)->text(), QStringLiteral("22"));
        // Clicking from cell 1 into cell 10 judges cell 1; leaving cell 10 judges 2 to 10.
        QTest::mouseClick(cell(10), Qt::LeftButton);
        QCOMPARE(mark(1), QStringLiteral("√"));
        QCOMPARE(QApplication::focusWidget(), cell(10));
        keypad(QStringLiteral("1010"));
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(mark(5), QStringLiteral("×"));
        QCOMPARE(mark(10), QStringLiteral("×"));
        QCOMPARE(label(QStringLiteral("Lbduic")), QStringLiteral("√ 2  × 9"));
        // Back up to cell 10 (leaving the empty slot 11, right) and correct it: right goes up,
        // wrong stays.
        key(Qt::Key_Up);
        cell(10)->clear();
        keypad(QStringLiteral("1111"));
        key(Qt::Key_Down);
        QCOMPARE(mark(10), QStringLiteral("√"));
        QCOMPARE(label(QStringLiteral("Lbduic")), QStringLiteral("√ 4  × 9"));
    }

    void pageOfEmptyEntersWrapsToPageTwo() {
        openWindow();
        t->dialogs.clear();
        key(Qt::Key_Return);
        for (int i = 0; i < 40; ++i)
            key(Qt::Key_Return);
        QCOMPARE(t->context().WrongCount, 40);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QCOMPARE(QApplication::focusWidget(), cell(0));
        QCOMPARE(mark(0), QString());
    }

    // F3 pauses, Enter resumes, Esc pauses, Esc ends (不玩了), Esc says 再见 and writes the row.
    void panelsAndFunctionKeys() {
        addBlock(QStringLiteral("账本"), QStringLiteral("11 22 33"));
        openWindow();
        startOnBlock();
        keypad(QStringLiteral("11"));
        key(Qt::Key_F3);
        QVERIFY(panelShown(QStringLiteral("PicGg")));
        QCOMPARE(announcementTitle(), QStringLiteral("暂停公告"));
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("按回车继续，按ESC退出"));
        QVERIFY(!requireChild<QAction>(w, QStringLiteral("cz_1"))->isEnabled());
        QCOMPARE(mark(0), QStringLiteral("√")); // the focused cell is judged as the panel opens
        t->clock.advance(60'000);               // paused time is not counted
        key(Qt::Key_Return);
        QVERIFY(!panelShown(QStringLiteral("PicGg")));
        QCOMPARE(QApplication::focusWidget(), cell(0));
        key(Qt::Key_Return);
        keypad(QStringLiteral("9")); // typed after the resume, wrong
        key(Qt::Key_Return);
        QCOMPARE(mark(1), QStringLiteral("×"));
        t->clock.advance(7'000);
        w->tickNow();
        QCOMPARE(label(QStringLiteral("LbTim")), QStringLiteral("0:7 / 5"));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("1分"));

        key(Qt::Key_Escape);
        QCOMPARE(announcementTitle(), QStringLiteral("暂停公告"));
        key(Qt::Key_Escape);
        QCOMPARE(announcementTitle(), QStringLiteral("训练结束"));
        QCOMPARE(label(QStringLiteral("LabGg_0")), QStringLiteral(" 范围：账本"));
        QCOMPARE(label(QStringLiteral("LabGg_1")), QStringLiteral("得分： 1分。"));
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ 1× 1"));
        QCOMPARE(label(QStringLiteral("LabGg_3")), QStringLiteral("用时：0:7 / 5"));
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("CmdGg_0"))->isVisible());
        QVERIFY(requireChild<QAction>(w, QStringLiteral("cz_4"))->isEnabled());
        QCOMPARE(HistoryStore::count(t->services.db), 0);
        key(Qt::Key_Escape);
        QCOMPARE(HistoryStore::count(t->services.db), 1);
        QVERIFY(!panelShown(QStringLiteral("PicGg")));
        QVERIFY(!panelShown(QStringLiteral("PicTm")));
        QCOMPARE(requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_2"))->tag(), QStringLiteral("ESC返回"));
        HistoryEntry row;
        HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) { row = e; });
        QCOMPARE(row.form, QStringLiteral("台帐录入"));
        QCOMPARE(row.right, QStringLiteral("1"));
        QCOMPARE(row.wrong, QStringLiteral("1"));
        QCOMPARE(row.duration, QStringLiteral("0:7"));
    }

    void timeUpStopsAndReviewPagesThrough() {
        addBlock(QStringLiteral("账本"), QStringLiteral("1 2 3"));
        openWindow();
        requireChild<QCheckBox>(w, QStringLiteral("ChkTs"))->setChecked(false);
        startOnBlock();
        QVERIFY(!requireChild<QLabel>(w, QStringLiteral("LbDc_0"))->isVisible());
        for (int i = 0; i < 40; ++i)
            key(Qt::Key_Return);
        keypad(QStringLiteral("7"));
        t->clock.advance(300'000);
        w->tickNow();
        QCOMPARE(announcementTitle(), QStringLiteral("训练结束"));
        // Page 1: the three numbers left empty are wrong, the empty slots right; the focused
        // cell is judged at the stop, as stopped (typed wrong: counted).
        QCOMPARE(t->context().WrongCount, 4);
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ 37× 4"));
        key(Qt::Key_Return); // 再见
        QCOMPARE(t->context().WrongCount, 4);
        QCOMPARE(HistoryStore::count(t->services.db), 1);

        key(Qt::Key_F6);
        QVERIFY(panelShown(QStringLiteral("PicTm")));
        QVERIFY(!cell(0)->isEnabled());
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
        QVERIFY(requireChild<QLabel>(w, QStringLiteral("LbDc_0"))->isVisible());
        QCOMPARE(mark(0), QStringLiteral("×"));
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("ImgFy_0"))->isVisible());
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("ImgFy_1"))->isVisible());
        key(Qt::Key_Right);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QCOMPARE(cell(0)->text(), QStringLiteral("7"));
        QCOMPARE(label(QStringLiteral("LbYp_1")), QStringLiteral("2")); // never judged: the raw value
        key(Qt::Key_Left);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
        // The arrows take clicks as well: the grid is closed to typing, they are not.
        auto* next = requireChild<QWidget>(w, QStringLiteral("ImgFy_1"));
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
        QTest::mouseClick(requireChild<QWidget>(w, QStringLiteral("ImgFy_0")), Qt::LeftButton);
        QCOMPARE(label(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
        key(Qt::Key_F6);
        QVERIFY(!panelShown(QStringLiteral("PicTm")));
    }

    // However the run stops, the cell that had the focus is judged once as a stopped run judges
    // it (typed wrong: counted; empty: not counted), nothing typed or clicked afterwards counts,
    // and the end panel, the status strip and the history row carry the same counts and score.
    void stopSettlesTheRunOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addRow("F4, focused cell typed right") << "F4" << "22" << 2 << 0;
        QTest::addRow("F4, focused cell typed wrong") << "F4" << "9" << 1 << 1;
        QTest::addRow("F4, focused cell empty") << "F4" << "" << 1 << 0;
        QTest::addRow("停止, focused cell typed wrong") << "停止" << "9" << 1 << 1;
        QTest::addRow("time-up, focused cell typed wrong") << "time-up" << "9" << 1 << 1;
        QTest::addRow("time-up, focused cell empty") << "time-up" << "" << 1 << 0;
        // Pausing left the cell already, under the pause's rules: a wrong entry is not counted.
        QTest::addRow("不玩了, focused cell typed wrong") << "不玩了" << "9" << 1 << 0;
        QTest::addRow("不玩了, focused cell typed right") << "不玩了" << "22" << 2 << 0;
    }
    void stopSettlesTheRunOnce() {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(int, right);
        QFETCH(int, wrong);
        addBlock(QStringLiteral("账本"), QStringLiteral("11 22 33 44"));
        openWindow();
        t->dialogs.clear();
        startOnBlock();
        keypad(QStringLiteral("11"));
        key(Qt::Key_Return);
        keypad(typed);
        QCOMPARE(QApplication::focusWidget(), cell(1));
        if (how == QStringLiteral("F4")) {
            key(Qt::Key_F4);
        } else if (how == QStringLiteral("停止")) {
            requireChild<QAction>(w, QStringLiteral("cz_3"))->trigger();
        } else if (how == QStringLiteral("time-up")) {
            t->clock.advance(300'000);
            w->tickNow();
        } else {
            key(Qt::Key_F3);
            key(Qt::Key_Escape); // 不玩了
        }
        QCOMPARE(announcementTitle(), QStringLiteral("训练结束"));
        QCOMPARE(t->context().RightCount, right);
        QCOMPARE(t->context().WrongCount, wrong);

        // Typing and clicking after the stop change nothing.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(!focused || (focused->isVisible() && focused->isEnabled()));
        keypad(QStringLiteral("44"));
        QTest::keyClick(cell(1), Qt::Key_5);
        QTest::mouseClick(cell(3), Qt::LeftButton);
        QTest::keyClick(cell(3), Qt::Key_4);
        QCOMPARE(cell(1)->text(), typed);
        QVERIFY(cell(3)->text().isEmpty());
        QCOMPARE(t->context().RightCount, right);
        QCOMPARE(t->context().WrongCount, wrong);

        const QString score = QString::number(right);
        QCOMPARE(label(QStringLiteral("LabGg_1")), QStringLiteral("得分： %1分。").arg(score));
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ %1× %2").arg(right).arg(wrong));
        QCOMPARE(label(QStringLiteral("LbFs")), QStringLiteral("%1分").arg(score));
        QCOMPARE(label(QStringLiteral("Lbduic")), QStringLiteral("√ %1  × %2").arg(right).arg(wrong));
        key(Qt::Key_Return); // 再见
        HistoryEntry row;
        HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) { row = e; });
        QCOMPARE(row.right, QString::number(right));
        QCOMPARE(row.wrong, QString::number(wrong));
        QCOMPARE(row.score, score);
        QVERIFY(t->dialogs.shown.isEmpty());
    }

    // A run that fills the last page the record holds ends as at time-up; the end panel and the
    // history row agree, and the grid takes nothing more.
    void fullPageRecordEndsTheRun() {
        openWindow();
        key(Qt::Key_Return);
        for (int i = 0; i < 60 * 40 && w->machine().state() == RunState::Running; ++i)
            key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(t->context().WrongCount, 60 * 40);
        keypad(QStringLiteral("7"));
        QTest::keyClick(cell(0), Qt::Key_7);
        QVERIFY(cell(0)->text().isEmpty());
        QCOMPARE(label(QStringLiteral("LabGg_2")), QStringLiteral("√ 0× 2400"));
        key(Qt::Key_Return);
        HistoryEntry row;
        HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) { row = e; });
        QCOMPARE(row.wrong, QStringLiteral("2400"));
        QCOMPARE(row.right, QStringLiteral("0"));
    }

    // A long data-block title never shows a character cut in half: where it does not fit, the
    // label ends in "…" after whole characters, in the status strip and on the end panel.
    void longTitlesAreShortenedWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stopped");
        QTest::addRow("data source") << "LabSjy" << false;
        QTest::addRow("range") << "LbGuan" << false;
        QTest::addRow("end panel range line") << "LabGg_0" << true;
    }
    void longTitlesAreShortenedWhole() {
        QFETCH(QString, name);
        QFETCH(bool, stopped);
        const QString title = QStringLiteral("二零二六年春季学期会计专业第三次期中模拟考试练习账本第一册附录");
        addBlock(title, QStringLiteral("1 2 3"));
        openWindow();
        auto* range = requireChild<QComboBox>(w, QStringLiteral("ComFw"));
        range->setCurrentIndex(range->findText(title));
        key(Qt::Key_Return);
        if (stopped)
            key(Qt::Key_F4);
        auto* shownLabel = requireChild<QLabel>(w, name);
        QVERIFY(shownLabel->isVisible());
        QVERIFY(shownLabel->text().contains(title));
        // What the label paints: an eliding label says so, a plain one paints its whole text.
        const auto* elided = qobject_cast<const FrameElidedLabel*>(shownLabel);
        const QString shown = elided ? elided->shownText() : shownLabel->text();
        const int room = shownLabel->contentsRect().width();
        QVERIFY2(shownLabel->fontMetrics().horizontalAdvance(shown) <= room,
                 qPrintable(QStringLiteral("%1 wide in %2").arg(shownLabel->fontMetrics().horizontalAdvance(shown)).arg(room)));
        QVERIFY(shown == shownLabel->text() ||
                (shown.endsWith(QStringLiteral("…")) && shownLabel->text().startsWith(shown.chopped(1))));
        QVERIFY(shown.size() > 4); // a few characters of the title stay readable
    }

    // The cell with the cursor stands out on every background colour: its ring contrasts with
    // the background at least 3 : 1, as a mark must that shows where the typing goes.
    void focusedCellStandsOutOnEveryBackground_data() {
        QTest::addColumn<int>("colour");
        QTest::addRow("白色") << 0;
        QTest::addRow("黑色") << 1;
        QTest::addRow("深蓝色") << 2;
        QTest::addRow("浅蓝色") << 3;
    }
    void focusedCellStandsOutOnEveryBackground() {
        QFETCH(int, colour);
        openWindow();
        requireChild<QComboBox>(w, QStringLiteral("ComBackColor"))->setCurrentIndex(colour);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), cell(0));
        const QImage box = cell(0)->grab().toImage();
        const QRgb ring = box.pixel(1, box.height() / 2);
        const QRgb back = w->backColour().rgb();
        const auto luminance = [](QRgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        const double a = luminance(ring), b = luminance(back);
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("ring %1 on %2: %3 : 1")
                                                 .arg(QColor(ring).name(), QColor(back).name())
                                                 .arg(contrast, 0, 'f', 2)));
    }

    void returnWithTheEndPanelWritesNothing() {
        t->context().MusicOn = 1;
        openWindow();
        key(Qt::Key_Return);
        key(Qt::Key_F4);
        QCOMPARE(announcementTitle(), QStringLiteral("训练结束"));
        QSignalSpy returned(w.data(), &TrainingFrame::returnedToMenu);
        t->context().MusicFile = QStringLiteral("sound\\sound2.mid");
        t->sound.commands.clear();
        key(Qt::Key_F5);
        QCOMPARE(returned.count(), 1);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(HistoryStore::count(t->services.db), 0);
        QCOMPARE(t->sound.commands, QStringList({QStringLiteral("stop MIDI"), QStringLiteral("close MIDI")}));
        QVERIFY(t->context().MusicFile.isEmpty());
    }

    void escWhenIdleLeavesTheMusicPlaying() {
        openWindow();
        key(Qt::Key_Return); // confirm and start
        key(Qt::Key_F4);
        key(Qt::Key_Return); // 再见
        t->context().MusicFile = QStringLiteral("sound\\sound2.mid");
        t->sound.commands.clear();
        key(Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        QVERIFY(t->sound.commands.isEmpty());
    }

    // Settings stay available during a run; the clock goes on, the cell left for the panel is
    // judged as the run stands (an empty cell is wrong), and the focus comes back to it.
    void settingsDuringARun() {
        addBlock(QStringLiteral("账本"), QStringLiteral("11 22 33"));
        openWindow();
        startOnBlock();
        keypad(QStringLiteral("11"));
        key(Qt::Key_Return);
        key(Qt::Key_F1);
        QVERIFY(panelShown(QStringLiteral("FraCs")));
        QCOMPARE(mark(1), QStringLiteral("×"));
        QCOMPARE(t->context().WrongCount, 1);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("ImgCs_1"))->isVisible());
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("ImgCmd_1"))->isVisible());
        t->clock.advance(3'000);
        w->tickNow();
        QCOMPARE(label(QStringLiteral("LbTim")), QStringLiteral("0:3 / 5"));
        key(Qt::Key_Escape); // "取消": closes the panel, the run goes on
        QVERIFY(!panelShown(QStringLiteral("FraCs")));
        QCOMPARE(w->machine().state(), RunState::Running);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("ImgCmd_1"))->isVisible());
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("ImgCmd_0"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), cell(1));
        keypad(QStringLiteral("22"));
        key(Qt::Key_Return);
        QCOMPARE(mark(1), QStringLiteral("√"));
        QCOMPARE(t->context().RightCount, 2);
        QCOMPARE(t->context().WrongCount, 1);
    }

    void clockRunsAtTheIntervalOfTheLevelLeftByTheGames() {
        t->context().Level = 3;
        t->context().TargetCount = 1;
        openWindow();
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
        auto* timer = requireChild<QTimer>(w, QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 450);
    }
};

QTEST_MAIN(TestFrmTz)
#include "test_frmtz.moc"
