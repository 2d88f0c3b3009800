/*
 * Tests the TrainingFrame base through ProbeModule, a minimal subclass that records which of its
 * hooks the frame calls. Each test builds fresh TestServices with a scripted clock, random source,
 * sound command log, dialog list and database, opens a ProbeModule, and drives it by key clicks on
 * the focused widget, mouse clicks on children found by object name, or direct invoke and tickNow
 * calls. The checks cover the music choice, picture buttons, the run states Idle, Running, Paused
 * and Ended, the announcement panel, the save of the history row with its retry questions, the
 * settings panel's layout, focus and scroll bars, and dragging the window. cleanup deletes the
 * frame before releasing the services it was built on.
 */
#include "ScrollBarClicks.h"
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/TrainingFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

// A module as small as a module can be: it counts what the frame asks of it, refuses a start on
// request and has one panel of its own, so the frame's hooks can be checked without a real module.
class ProbeModule : public TrainingFrame {
public:
    // The extra QLineEdit is a child of the frame and is deleted with it; its row is added to the
    // settings panel before finishLoading is called.
    explicit ProbeModule(Services& s) : TrainingFrame(s, options()) {
        extra = new QLineEdit(this);
        extra->setObjectName(QStringLiteral("TxtExtra"));
        settingsPanel()->addRow(QStringLiteral("附加"), extra);
        finishLoading();
    }
    static FrameOptions options() {
        FrameOptions o;
        o.windowTitle = QStringLiteral("探针");
        o.title = QStringLiteral("探针");
        o.description = QStringLiteral("说明");
        return o;
    }
    QLineEdit* extra = nullptr;
    // When set, prepareRun returns false, and the start is refused with the machine left Idle.
    bool refuseStart = false;
    // Counts beginRun calls, that is, each run that actually began.
    int begun = 0;
    // Filled by rememberModuleSettings and written back by restoreModuleSettings; this is how 取消
    // puts the extra field back in moduleSettingsPutBackByCancel.
    QString remembered;
    QStringList moduleTags;

protected:
    bool prepareRun() override { return !refuseStart; }
    void beginRun() override { ++begun; }
    void rememberModuleSettings() override { remembered = extra->text(); }
    void restoreModuleSettings() override { extra->setText(remembered); }
    // Claims the 下一关 tag alone by returning true, after hiding the panel and releasing the clock
    // held by holdClock; every other tag returns false and is left to the frame.
    bool announcementButton(int, const QString& tag) override {
        if (tag != QStringLiteral("下一关"))
            return false;
        moduleTags << tag;
        hideAnnouncement();
        releaseClock();
        return true;
    }
};

class TestTrainingFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    // Null once the frame has been deleted, so the tests can check that a command closed the
    // window.
    QPointer<ProbeModule> w;

    void open() {
        w = new ProbeModule(t->services);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Text of a line edit or current text of a combo box; any other widget gives an empty string.
    static QString valueOf(QWidget* field) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            return edit->text();
        if (auto* list = qobject_cast<QComboBox*>(field))
            return list->currentText();
        return QString();
    }
    // Sends the key to the focused widget as a real keyboard would, or to the frame when nothing
    // has focus.
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), k); }
    // Creates empty sound/soundN.mid files in the program folder; the frame only lists them, so
    // the empty contents do not matter.
    void music(std::initializer_list<int> numbers) {
        QDir(t->context().ProgramFolder).mkpath(QStringLiteral("sound"));
        for (int n : numbers) {
            QFile f(t->context().ProgramFolder + QStringLiteral("/sound/sound%1.mid").arg(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void init() {
        t = std::make_unique<TestServices>();
        t->context().ModuleName = QStringLiteral("探针");
    }
    void cleanup() {
        delete w.data();
        t.reset();
    }

    // With three files the scripted draw selects index 2. The random source is reseeded once on
    // first show, and the chosen file is kept as a relative path with a backslash.
    void musicPickedOnFirstShowAndConfirmed() {
        music({1, 2, 3});
        t->context().MusicOn = 1;
        t->random.script({0.99}); // Int(0.99 × 2) + 1 = 2
        open();
        auto* list = requireChild<QComboBox>(w, QStringLiteral("ComYy"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(t->random.reseeds, 1);
        const QString chosen = QStringLiteral("sound\\") + list->currentText();
        QCOMPARE(t->context().MusicFile, chosen);
        QCOMPARE(t->sound.commands.first(),
                 QStringLiteral("open ") + chosen + QStringLiteral(" alias MIDI type sequencer"));
        // "确定" with another file switches the music.
        list->setCurrentIndex(0);
        t->sound.commands.clear();
        // Return confirms the settings: the old music is stopped and closed, then the newly chosen
        // file is opened and played. The commands are compared exactly, spacing included.
        key(Qt::Key_Return);
        QCOMPARE(t->sound.commands, QStringList({QStringLiteral("stop MIDI"), QStringLiteral("close MIDI"),
                                                 QStringLiteral("open sound\\sound1.mid alias MIDI type sequencer"),
                                                 QStringLiteral("play  MIDI")}));
        // Unticking "播放" stops it at once.
        t->sound.commands.clear();
        // Unticking takes effect without confirming: MusicOn becomes 0 and the music is stopped
        // and closed.
        requireChild<QCheckBox>(w, QStringLiteral("ChkPlayYY"))->setChecked(false);
        QCOMPARE(t->context().MusicOn, std::int16_t(0));
        QCOMPARE(t->sound.commands, QStringList({QStringLiteral("stop MIDI"), QStringLiteral("close MIDI")}));
    }

    // A single music file sends no sound command and raises no dialog.
    void fewerThanTwoMusicFilesPlayNothing() {
        music({5});
        t->context().MusicOn = 1;
        open();
        QVERIFY(t->sound.commands.isEmpty());
        QVERIFY(t->dialogs.shown.isEmpty());
    }

    // Escape closes the opening panel first. With no picture file the start button shows its tag
    // as text. The F3暂停 picture is saved before the click, so when the running state turns the
    // button's tag to F3暂停, the picture is shown and the text is emptied; the next click pauses.
    void pictureButtonsFallBackToTheirTag() {
        open();
        key(Qt::Key_Escape);
        auto* start = requireChild<FramePictureButton>(w, QStringLiteral("ImgCmd_1"));
        QCOMPARE(start->tag(), QStringLiteral("F2开始"));
        QVERIFY(!start->hasPicture());
        QCOMPARE(start->text(), QStringLiteral("F2开始"));
        // With the picture present it is shown instead of the text.
        QDir(t->context().ProgramFolder).mkpath(QStringLiteral("image/按钮"));
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(t->context().ProgramFolder + QStringLiteral("/image/按钮/F3暂停.jpg")));
        QTest::mouseClick(start, Qt::LeftButton); // the tag's digit: Start
        QCOMPARE(w->begun, 1);
        QCOMPARE(start->tag(), QStringLiteral("F3暂停"));
        QVERIFY(start->hasPicture());
        QVERIFY(start->text().isEmpty());
        QTest::mouseClick(start, Qt::LeftButton); // Pause
        QCOMPARE(w->machine().state(), RunState::Paused);
    }

    // While Running, F2, F6 and F5 do nothing: begun stays 1, the window stays open and the run
    // keeps going.
    void disabledCommandsDoNothing() {
        open();
        key(Qt::Key_Return); // confirm and start
        QCOMPARE(w->begun, 1);
        key(Qt::Key_F2); // Start is off while running
        key(Qt::Key_F6); // Review too
        key(Qt::Key_F5); // and Return
        QCOMPARE(w->begun, 1);
        QVERIFY(!w.isNull());
        QCOMPARE(w->machine().state(), RunState::Running);
    }

    // A refused start leaves the frame Idle, beginRun uncalled and PicTm hidden.
    void refusedStartStaysIdle() {
        open();
        w->refuseStart = true;
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Idle);
        QCOMPARE(w->begun, 0);
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("PicTm"))->isVisible());
    }

    // Start over the end panel first records the finished run, as "再见" would.
    void startOverTheEndPanelRecordsFirst() {
        // F4 ends the run and shows the end panel; Start over it writes one history row first,
        // hides PicGg and begins a second run.
        open();
        key(Qt::Key_Return);
        key(Qt::Key_F4);
        QVERIFY(w->machine().announcementShown());
        w->invoke(FrameCommand::Start);
        QCOMPARE(HistoryStore::count(t->services.db), 1);
        QCOMPARE(w->machine().state(), RunState::Running);
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("PicGg"))->isVisible());
        QCOMPARE(w->begun, 2);
    }

    // "再见" takes the run's row at once; when the database refuses it, the student is asked, and
    // the row written on 是 is that copy, whatever has changed in the meantime.
    void refusedSaveIsRetriedWithTheRowOfThatRun() {
        // The context is set after the run ended, then the write is made to fail. The whileShown
        // callback runs while the failure dialog is up, changing the context and clearing the
        // fault, and the Yes answer retries. The stored row still holds 张三 and 7, the values taken
        // when 再见 was pressed, and one dialog is enough because the retry succeeds.
        open();
        key(Qt::Key_Return);
        key(Qt::Key_F4);
        TrainingContext& ctx = t->context();
        ctx.UserName = QStringLiteral("张三");
        ctx.RightCount = 7;
        ctx.Score = 7;
        t->services.db.injectFault({DatabaseFault::Step::Write, 13 /* SQLITE_FULL */});
        t->dialogs.whileShown([&](const ScriptedDialogs::Shown&) {
            ctx.UserName = QStringLiteral("李四");
            ctx.RightCount = 1;
            ctx.Score = 1;
            t->services.db.clearFaults();
        });
        t->dialogs.answerMessage(MsgResult::Yes);
        key(Qt::Key_Return); // 再见
        QCOMPARE(t->dialogs.shown.size(), 1);
        QCOMPARE(t->dialogs.shown[0].title, QStringLiteral("保存失败"));
        QList<HistoryEntry> rows;
        // readNewestFirst returns whether the read worked and hands each row to the callback.
        QVERIFY(HistoryStore::readNewestFirst(t->services.db, [&](HistoryEntry&& e) { rows.append(e); }));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].name, QStringLiteral("张三"));
        QCOMPARE(rows[0].right, QStringLiteral("7"));
        QCOMPARE(rows[0].score, QStringLiteral("7"));
        QCOMPARE(w->machine().state(), RunState::Idle);
    }

    // 否 asks once more; 否 to that tries again, 是 gives the result up.
    void givingUpAsksOnceMore() {
        // The answers go No (give up?), No (ask again), No (give up?), Yes (give up), so four
        // dialogs alternate between the two questions, all Yes/No warnings. Nothing is saved, and
        // the frame ends Idle with PicGg hidden.
        open();
        key(Qt::Key_Return);
        key(Qt::Key_F4);
        t->services.db.injectFault({DatabaseFault::Step::Write, 13 /* SQLITE_FULL */});
        for (MsgResult r : {MsgResult::No, MsgResult::No, MsgResult::No, MsgResult::Yes})
            t->dialogs.answerMessage(r);
        key(Qt::Key_Return); // 再见
        const QString question = QStringLiteral("本次成绩没有保存到数据库（磁盘已满）。\r\n是——重试，否——放弃本次成绩");
        const QString giveUp = QStringLiteral("放弃后本次成绩将丢失，确定放弃吗？");
        QCOMPARE(t->dialogs.messageTexts(), (QStringList{question, giveUp, question, giveUp}));
        for (const ScriptedDialogs::Shown& s : t->dialogs.shown) {
            QCOMPARE(s.buttons, MsgButtons::YesNo);
            QCOMPARE(s.icon, MsgIcon::Warning);
        }
        t->services.db.clearFaults();
        QCOMPARE(HistoryStore::count(t->services.db), 0);
        QCOMPARE(w->machine().state(), RunState::Idle);
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("PicGg"))->isVisible());
    }

    // A limit of 0 minutes ends the run at the first tick, 500 ms in, and the label reads "0:0 /
    // 0".
    void timeLimitZeroStopsAtTheFirstTick() {
        open();
        requireChild<QLineEdit>(w, QStringLiteral("TxtSj"))->setText(QStringLiteral("0"));
        w->invoke(FrameCommand::Start);
        t->clock.advance(500);
        w->tickNow();
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LbTim"))->text(), QStringLiteral("0:0 / 0"));
    }

    // 150 000 ms is 2:30, half of the 5-minute limit shown by the label in
    // modulePanelsAndHeldClock, so the fill is half the frame's width.
    void progressFollowsTheClock() {
        open();
        key(Qt::Key_Return);
        auto* frame = requireChild<QWidget>(w, QStringLiteral("LbJdk"));
        auto* fill = requireChild<QWidget>(w, QStringLiteral("LbJdt"));
        t->clock.advance(150'000);
        w->tickNow();
        QCOMPARE(fill->width(), frame->width() / 2);
        QCOMPARE(t->context().DurationText, QStringLiteral("2:30"));
    }

    // Escape closes the opening panel and F1 opens the settings; 取消 (ImgCs_1) restores the extra
    // field to its remembered empty text and hides FraCs.
    void moduleSettingsPutBackByCancel() {
        open();
        key(Qt::Key_Escape); // the opening panel
        key(Qt::Key_F1);
        w->extra->setText(QStringLiteral("changed"));
        QTest::mouseClick(requireChild<QWidget>(w, QStringLiteral("ImgCs_1")), Qt::LeftButton);
        QVERIFY(w->extra->text().isEmpty());
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("FraCs"))->isVisible());
    }

    // A module panel: Enter presses its first button, the module handles the tag, the clock
    // held meanwhile does not count.
    void modulePanelsAndHeldClock() {
        // The clock counts 10 s, is held while the panel shows for 60 s, is released by the
        // module's 下一关 handler, then counts 2 s more: 10 + 2 gives "0:12", and the 60 s held do
        // not count.
        open();
        key(Qt::Key_Return);
        t->clock.advance(10'000);
        w->holdClock();
        w->showAnnouncement({QStringLiteral("过关通告"),
                             {QStringLiteral("恭喜您")},
                             QStringLiteral("下一关"),
                             QStringLiteral("不玩了")});
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LabGg_6"))->text(), QStringLiteral("过关通告"));
        t->clock.advance(60'000);
        key(Qt::Key_Return);
        QCOMPARE(w->moduleTags, QStringList{QStringLiteral("下一关")});
        QVERIFY(!w->machine().announcementShown());
        t->clock.advance(2'000);
        w->tickNow();
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LbTim"))->text(), QStringLiteral("0:12 / 5"));
    }

    // Settings opened over the pause panel: Esc closes the settings and nothing else; the run
    // stays paused under its panel, and the next Enter resumes it.
    void escOnSettingsOverThePausePanelOnlyCancels() {
        // Return starts the run, F3 pauses it under the 暂停公告 panel, and F1 opens the settings over
        // that panel. Esc then hides only the settings, writes no history row and leaves the run
        // Paused, and Return resumes it.
        open();
        key(Qt::Key_Return);
        key(Qt::Key_F3);
        key(Qt::Key_F1);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("FraCs"))->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("FraCs"))->isVisible());
        QCOMPARE(w->machine().state(), RunState::Paused);
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("PicGg"))->isVisible());
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LabGg_6"))->text(), QStringLiteral("暂停公告"));
        QCOMPARE(HistoryStore::count(t->services.db), 0);
        key(Qt::Key_Return);
        QCOMPARE(w->machine().state(), RunState::Running);
    }

    // The field that had the cursor when the settings panel closed takes no key afterwards: the
    // keys a student goes on typing reach what the window shows, never a hidden control.
    void hiddenSettingsFieldsTakeNoKeys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("closedBy");
        QTest::addRow("minutes, Esc") << "TxtSj" << "esc";
        QTest::addRow("minutes, 确定 clicked") << "TxtSj" << "ok";
        QTest::addRow("minutes, Enter starts a run") << "TxtSj" << "enter";
        QTest::addRow("integer digits, Esc") << "ComZs" << "esc";
        QTest::addRow("60-count, Enter starts a run") << "Txt60" << "enter";
        QTest::addRow("the module's own row, 确定 clicked") << "TxtExtra" << "ok";
        QTest::addRow("minutes, 取消 during a run") << "TxtSj" << "cancel during a run";
    }
    // Ticking ChkBf shows the 60/100 fields so they can take focus. After the panel closes, the
    // focus is either nowhere or on a visible widget. Digits typed as usual, and a key sent
    // straight to the hidden field, leave its value unchanged. When a run is going, F4 ends it and
    // one more key is checked, and no dialog may appear at any point.
    void hiddenSettingsFieldsTakeNoKeys() {
        QFETCH(QString, field);
        QFETCH(QString, closedBy);
        open();
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        if (closedBy == QStringLiteral("cancel during a run")) {
            key(Qt::Key_Return);
            key(Qt::Key_F1);
        }
        auto* target = requireChild<QWidget>(w, field);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        const QString before = valueOf(target);
        if (closedBy == QStringLiteral("ok"))
            QTest::mouseClick(requireChild<QWidget>(w, QStringLiteral("ImgCs_0")), Qt::LeftButton);
        else if (closedBy == QStringLiteral("enter"))
            key(Qt::Key_Return);
        else
            key(Qt::Key_Escape);
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("FraCs"))->isVisible());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(!focused || focused->isVisible(), focused ? qPrintable(focused->objectName()) : "");
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_7})
            key(k);
        QCOMPARE(valueOf(target), before);
        // Keys sent to the hidden control itself are not taken either.
        QTest::keyClick(target, Qt::Key_3);
        QCOMPARE(valueOf(target), before);
        if (w->machine().state() == RunState::Running) {
            key(Qt::Key_F4);
            key(Qt::Key_3);
            QCOMPARE(valueOf(target), before);
        }
        QVERIFY(t->dialogs.shown.isEmpty());
    }

    // The scroll bars beside the number fields step the way their arrows point: up raises.
    void scrollBarsStepTheWayTheyPoint_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("change");
        // Each of the three bars gets an up-arrow and a down-arrow case; only VSSj gets the wheel
        // cases.
        for (const auto& [bar, field] : {std::pair{"VSSj", "TxtSj"}, {"VS60", "Txt60"}, {"VS100", "txt100"}}) {
            QTest::addRow("%s up arrow", bar) << bar << field << "up arrow" << 1;
            QTest::addRow("%s down arrow", bar) << bar << field << "down arrow" << -1;
        }
        QTest::addRow("VSSj wheel up") << "VSSj" << "TxtSj" << "wheel up" << 1;
        QTest::addRow("VSSj wheel down") << "VSSj" << "TxtSj" << "wheel down" << -1;
    }
    // An arrow click changes the field by exactly 1 in the arrow's direction; for the wheel only
    // the sign of the change is checked.
    void scrollBarsStepTheWayTheyPoint() {
        QFETCH(QString, bar);
        QFETCH(QString, field);
        QFETCH(QString, action);
        QFETCH(int, change);
        open();
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        auto* scroll = requireChild<QScrollBar>(w, bar);
        auto* edit = requireChild<QLineEdit>(w, field);
        const int before = edit->text().toInt();
        if (action.endsWith(QStringLiteral("arrow"))) {
            clickScrollBarArrow(scroll, action.startsWith(QStringLiteral("up")));
            QCOMPARE(edit->text().toInt(), before + change);
        } else {
            // A notch of the wheel goes as many lines as the desktop says; only its way is fixed.
            turnWheelOver(scroll, action.endsWith(QStringLiteral("up")));
            const int moved = edit->text().toInt() - before;
            QVERIFY2(moved * change > 0, qPrintable(QString::number(moved)));
        }
    }

    // Index 2 takes the palette's active highlight as background with white text; index 3 uses
    // RGB(128, 187, 248) with black text.
    void colourChoices() {
        open();
        auto* colour = requireChild<QComboBox>(w, QStringLiteral("ComBackColor"));
        colour->setCurrentIndex(2);
        QCOMPARE(w->backColour(), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(w->textColour(), QColor(Qt::white));
        colour->setCurrentIndex(3);
        QCOMPARE(w->backColour(), QColor(128, 187, 248));
        QCOMPARE(w->textColour(), QColor(Qt::black));
    }

    // Ticking "百分制" opens the 60/100 rows inside the panel: every row keeps its full height and
    // none is drawn over another or cut off by the panel's edge.
    void percentRowsMakeRoomInThePanel() {
        // Closed, the gap between ChkBf's bottom and ComBackColor's top is less than one combo
        // height. Ticking makes the panel taller, and each of the five fields must be visible, at
        // least as tall as its minimum size hint, inside the panel and clear of the fields before
        // it. Unticking returns the panel to exactly its closed height.
        open();
        auto* panel = requireChild<QWidget>(w, QStringLiteral("FraCs"));
        const int closedHeight = panel->height();
        // Closed, the rows leave no blank line behind.
        auto* percent = requireChild<QWidget>(w, QStringLiteral("ChkBf"));
        auto* colour = requireChild<QWidget>(w, QStringLiteral("ComBackColor"));
        const int gap =
            colour->mapTo(panel, QPoint(0, 0)).y() - percent->mapTo(panel, QPoint(0, percent->height())).y();
        QVERIFY2(gap < colour->height(), qPrintable(QString::number(gap)));
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        QVERIFY(panel->height() > closedHeight);
        QList<QRect> rows;
        for (const char* name : {"ChkBf", "Txt60", "txt100", "ComBackColor", "ComYy"}) {
            auto* field = requireChild<QWidget>(w, QString::fromLatin1(name));
            QVERIFY2(field->isVisible(), name);
            QVERIFY2(field->height() >= field->minimumSizeHint().height(), name);
            const QRect r(field->mapTo(panel, QPoint(0, 0)), field->size());
            QVERIFY2(panel->rect().contains(r), name);
            for (const QRect& other : rows)
                QVERIFY2(!other.intersects(r), name);
            rows << r;
        }
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(false);
        QCOMPARE(panel->height(), closedHeight);
    }

    // A run is started first, then the background is pressed at (5, 300), dragged with the left
    // button held to (35, 320) and released there, so the window moves by (30, 20).
    void draggingTheBackgroundMovesTheWindow() {
        open();
        key(Qt::Key_Return);
        auto* bg = requireChild<QWidget>(w, QStringLiteral("PicBj"));
        const QPoint before = w->pos();
        QTest::mousePress(bg, Qt::LeftButton, {}, QPoint(5, 300));
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 320), bg->mapToGlobal(QPointF(35, 320)), Qt::LeftButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(bg, &move);
        QTest::mouseRelease(bg, Qt::LeftButton, {}, QPoint(35, 320));
        QCOMPARE(w->pos(), before + QPoint(30, 20));
    }
};

QTEST_MAIN(TestTrainingFrame)
#include "test_trainingframe.moc"
