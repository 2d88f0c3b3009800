/*
 * Checks the whack-a-mole window frmDis: its settings panel, starting play, judging keypad keys,
 * pausing, the level and end panels, and the history row written at farewell. Each test builds a
 * new window over fresh TestServices in init(). key() sends every key to the window itself and
 * then stops its timer, so the game moves only by ticks(), which advance the fake clock 500 ms at
 * a time. Random draws are scripted where a test needs a set key on the field. Many tests confirm
 * the opening settings with Enter before starting play with F2 or a second Enter.
 */
#include "ScrollBarClicks.h"
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FramePictureButton.h"
#include "games/MoleField.h"
#include "games/ui/MoleFieldView.h"
#include "games/ui/GameKeyRecord.h"
#include "games/ui/frmDis.h"
#include "platform/ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

// Each private slot is a test, run between init() and cleanup() on its own window.
class TestFrmDis : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    QPointer<frmDis> w;

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Unlike the FrmXxk tests, keys go to the window itself rather than to the focused child;
        // closedSettingsTakeNoKeys sends its own keys to the focus widget where that matters.
        QTest::keyClick(w.data(), k, m);
        // The tests tick the game themselves on the fake clock; the window's own timer must not
        // add a tick of its own when the machine is slow.
        requireChild<QTimer>(w, QStringLiteral("Timer1"))->stop();
    }
    // Half-second clock ticks on the fake clock.
    void ticks(int n) {
        // Two ticks make one second of game time; the countdown and timer readings below rest on
        // that.
        for (int i = 0; i < n; ++i) {
            t->clock.advance(500);
            w->tick(t->clock.nowMs());
        }
    }
    QString text(const QString& name) { return requireChild<QLabel>(w, name)->text(); }
    // Selects by exact item text and fails with that text when it is missing; no activated signal
    // is sent.
    void choose(const QString& combo, const QString& item) {
        auto* box = requireChild<QComboBox>(w, combo);
        const int i = box->findText(item);
        QVERIFY2(i >= 0, qPrintable(item));
        box->setCurrentIndex(i);
    }

private slots:
    void initTestCase() { installChineseFonts(); }
    void init() {
        t = std::make_unique<TestServices>();
        // Set before construction; it becomes the form of the history row stored at farewell.
        t->context().ModuleName = QStringLiteral("打地鼠");
        w = new frmDis(t->services);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() {
        // Window first, services after, since the window was built on them.
        delete w.data();
        t.reset();
    }

    void enterFromIdleStartsAndIsJudged_data() {
        // Each row scripts one random draw and the judgement that the starting Enter gets from it.
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        // "0.123┛": a draw of 0.9 puts "┛" on the field, 0.0 puts "0" there.
        QTest::newRow("the mole shows ┛") << 0.9 << "√ +1 ┛" << 1 << 0;
        QTest::newRow("no mole shows ┛") << 0.0 << "× -1 ┛" << 0 << 1;
    }
    void enterFromIdleStartsAndIsJudged() {
        QFETCH(double, draw);
        QFETCH(QString, record);
        QFETCH(int, right);
        QFETCH(int, wrong);
        // Range 0.123┛ puts ┛ among the keys, so the Enter that starts play is itself a key of the
        // game.
        choose(QStringLiteral("ComFw"), QStringLiteral("0.123┛"));
        // Enter on the settings panel only confirms them.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!w->machine().settingsOpen());
        QCOMPARE(w->game().phase(), WhackAMole::Phase::Idle);
        QCOMPARE(w->commandButton(1)->tag(), QStringLiteral("F2开始"));

        // Scripted just before the starting Enter, so this draw decides the first mole's key.
        t->random.script({draw});
        // From idle this Enter starts play and is judged against the field in the same press.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(w->game().clockRunning());
        QCOMPARE(w->machine().state(), RunState::Running);
        QCOMPARE(w->commandButton(1)->tag(), QStringLiteral("F3暂停"));
        QCOMPARE(t->context().RightCount, right);
        QCOMPARE(t->context().WrongCount, wrong);
        auto* list = requireChild<QListWidget>(w, QStringLiteral("List1"));
        QCOMPARE(list->item(0)->text(), record);

        // The mole sits on its hole and the hole shows its character.
        const MoleSlot& slot = w->game().slot(1);
        // slot.hole indexes the hole, and the hole's label is named LbZ_ with that index.
        auto* hole = requireChild<QLabel>(w, QStringLiteral("LbZ_%1").arg(slot.hole));
        auto* mole = requireChild<QLabel>(w, QStringLiteral("ImgDs_0"));
        QVERIFY(mole->isVisible());
        QCOMPARE(hole->text(), slot.key);
        // molePosition works in game units and toPixels converts each coordinate, so the mole
        // label's place follows from its hole, and the two labels overlap.
        const QPoint at = MoleField::molePosition(w->game().holes()[slot.hole]);
        QCOMPARE(mole->pos(), QPoint(MoleField::toPixels(at.x()), MoleField::toPixels(at.y())));
        QVERIFY(hole->geometry().intersects(mole->geometry()));

        // Keypad keys in both Num Lock states are judged.
        const int before = t->context().RightCount + t->context().WrongCount;
        // End with the keypad modifier is keypad 1 with Num Lock off; each of the two keys adds
        // one judgement, right or wrong.
        key(Qt::Key_End, Qt::KeypadModifier);
        key(Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(t->context().RightCount + t->context().WrongCount, before + 2);
    }

    void pauseAndResumeShiftTheClock() {
        choose(QStringLiteral("ComMs"), QStringLiteral("限时模式"));
        // Timed mode shows the FraMs frame inside the panel.
        QVERIFY(requireChild<QWidget>(w, QStringLiteral("FraMs"))->isVisibleTo(w));
        // The first Enter confirms the settings, the second starts play.
        key(Qt::Key_Enter);
        key(Qt::Key_Enter);
        QVERIFY(w->game().clockRunning());
        ticks(6); // the clock starts at the fourth tick
        // Six ticks are three seconds; with the clock starting at the fourth tick, one second has
        // passed, read against the 5 minutes.
        QCOMPARE(text(QStringLiteral("LbTim")), QStringLiteral("0:1 / 5"));
        // Kept so the resumed run can show that no mole escaped over the pause.
        const int escapes = w->game().escapes();

        key(Qt::Key_F3);
        QCOMPARE(w->machine().state(), RunState::Paused);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("暂停公告"));
        // Keys are not judged while paused.
        const int judged = t->context().RightCount + t->context().WrongCount;
        key(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(t->context().RightCount + t->context().WrongCount, judged);

        // A minute passes on the fake clock while paused.
        t->clock.advance(60'000);
        key(Qt::Key_Enter); // "继续玩"
        QCOMPARE(w->machine().state(), RunState::Running);
        QVERIFY(w->game().clockRunning());
        ticks(2);
        // Two more ticks add one second, so the paused minute never reached the timer or
        // DurationText.
        QCOMPARE(text(QStringLiteral("LbTim")), QStringLiteral("0:2 / 5"));
        QCOMPARE(t->context().DurationText, QStringLiteral("0:2"));
        // The mole that came up just before the pause has not been out for a minute.
        QCOMPARE(w->game().escapes(), escapes);
    }

    void farewellWritesTheLevelIntoTheRecord() {
        t->context().UserName = QStringLiteral("王芳");
        t->context().UserClass = QStringLiteral("会计1");
        // Enter confirms the opening settings, then F2 starts play.
        key(Qt::Key_Enter);
        key(Qt::Key_F2);
        QVERIFY(w->game().clockRunning());
        ticks(4);
        // F4 ends the game; nothing is stored until the farewell Enter.
        key(Qt::Key_F4);
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("游戏结束"));
        // The end panel reports the range as 随机, the ComFw value left from the opening settings.
        QCOMPARE(text(QStringLiteral("LabGg_0")), QStringLiteral(" 范围：随机"));
        QCOMPARE(HistoryStore::count(t->database.db), 0);

        key(Qt::Key_Enter); // "再见"
        QCOMPARE(w->machine().state(), RunState::Idle);
        QCOMPARE(HistoryStore::count(t->database.db), 1);
        QList<HistoryEntry> rows;
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows[0].form, QStringLiteral("打地鼠"));
        QCOMPARE(rows[0].difficulty, QStringLiteral("整数随机,小数0,1关"));
        QCOMPARE(rows[0].name, QStringLiteral("王芳"));
        // After farewell the window is back at its idle look: key record shown, mole hidden, F2
        // start command and settings available.
        QVERIFY(w->keyRecord()->isVisible());
        QVERIFY(!requireChild<QLabel>(w, QStringLiteral("ImgDs_0"))->isVisible());
        QCOMPARE(w->commandButton(1)->tag(), QStringLiteral("F2开始"));
        QVERIFY(w->machine().enabled(FrameCommand::Settings));
    }

    void levelPanelHoldsTheClockAndEnterActsOnce() {
        key(Qt::Key_Enter);
        key(Qt::Key_F2);
        // Settings are unavailable while play runs.
        QVERIFY(!w->machine().enabled(FrameCommand::Settings));
        ticks(6);
        // Hits the key shown at slot 1 until the level score reaches 20: ┛ is sent as Enter, any
        // other key by its character code, which for digits and '.' is that character's Qt key.
        while (w->game().levelScore() < 20)
            key(w->game().slot(1).key == QStringLiteral("┛") ? Qt::Key_Enter
                                                             : Qt::Key(w->game().slot(1).key.at(0).unicode()),
                Qt::KeypadModifier);
        // The level panel comes on the next tick and holds the clock.
        ticks(1);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("过关通告"));
        QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("顺利通过了第1关"));
        QVERIFY(!w->machine().clockRunning());
        // The panel cannot be paused, and keys are not judged under it.
        key(Qt::Key_F3);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("过关通告"));
        // Kept to prove that the Enter answering the panel is not judged.
        const int right = t->context().RightCount;

        // Half a minute spent on the panel must not count as play.
        t->clock.advance(30'000);
        key(Qt::Key_Enter); // "下一关", once
        QCOMPARE(w->game().level(), 2);
        QCOMPARE(text(QStringLiteral("LbGuan")), QStringLiteral("第2关"));
        QVERIFY(w->machine().clockRunning());
        QVERIFY(w->machine().enabled(FrameCommand::Pause));
        QCOMPARE(t->context().RightCount, right);
        const double before = w->game().elapsed();
        ticks(1);
        QCOMPARE(w->game().elapsed() - before, 1.0); // two ticks of play, not the half minute of the panel
        // The next Enter is a key of the game again.
        key(Qt::Key_Enter);
        QCOMPARE(w->game().level(), 2);
        QVERIFY(w->game().clockRunning());
        // The newest record line ends with ┛, so this Enter was judged as a game key.
        QCOMPARE(w->game().records().first().endsWith(QStringLiteral("┛")), true);
    }

    // Keys typed where the window shows no field never change a setting on the closed panel: on
    // the idle screen, and under the end panel of a timed game.
    // While idle the big title stands clear of every hole of the chosen map: its caption, the
    // drawn hole around it and the mole that comes up there, and of the window's own buttons.
    void idleTitleCoversNothing_data() {
        // Runs once for each map the hole layout can use.
        QTest::addColumn<QString>("map");
        QTest::newRow("fixed map") << QStringLiteral("固定");
        QTest::newRow("random map") << QStringLiteral("随机");
    }
    void idleTitleCoversNothing() {
        QFETCH(QString, map);
        choose(QStringLiteral("ComWz"), map);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!w->machine().settingsOpen());
        // The holes in play are exactly those MoleField gives for the chosen map.
        QCOMPARE(w->game().holes(),
                 MoleField::holes(map == QStringLiteral("固定") ? MoleMap::Fixed : MoleMap::Random));

        auto* title = requireChild<QLabel>(w, QStringLiteral("labBt"));
        QVERIFY(title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("打地鼠"));
        // The tight bounding rect of the drawn text must fit inside the label, or the title would
        // be clipped.
        const QRect ink = QFontMetrics(title->font()).tightBoundingRect(title->text());
        QVERIFY2(ink.width() <= title->width() && ink.height() <= title->height(), "the title is cut");
        const QRect covered = title->geometry();

        auto* field = requireChild<MoleFieldView>(w, QStringLiteral("MoleField"));
        const QSize mole = requireChild<QLabel>(w, QStringLiteral("ImgDs_0"))->size();
        for (int i = 0; i < MoleField::HoleCount; ++i) {
            // Hole captions are children of the field view, so their geometry is moved by the
            // field's position into window coordinates.
            const QRect caption = field->hole(i)->geometry().translated(field->pos());
            // The drawn hole: the earth around the opening reaches 40 pixels either side of the
            // caption's centre and 31 below it.
            const QRect hole(caption.center() - QPoint(40, 27), caption.center() + QPoint(40, 31));
            // The figure takes its place from the hole the same way the game places the mole, and
            // the size of ImgDs_0.
            const QPoint at = MoleField::molePosition(w->game().holes()[static_cast<size_t>(i)]);
            const QRect figure =
                QRect(QPoint(MoleField::toPixels(at.x()), MoleField::toPixels(at.y())), mole).translated(field->pos());
            // The title's rectangle must meet none of caption, hole or figure for any hole.
            QVERIFY2(!covered.intersects(caption.united(hole).united(figure)),
                     qPrintable(QStringLiteral("the title covers hole %1").arg(i)));
        }
        // Nor may it cover LabCz or either LabKz label.
        for (const char* name : {"LabCz", "LabKz_0", "LabKz_1"})
            QVERIFY2(!covered.intersects(requireChild<QLabel>(w, QString::fromLatin1(name))->geometry()), name);
    }

    void closedSettingsTakeNoKeys_data() {
        // One row leaves the mole count focused on the idle screen; the other leaves the minutes
        // field focused and plays to the end panel before typing.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("playFirst");
        QTest::addRow("mole count, idle screen") << "ComSL" << false;
        QTest::addRow("minutes, under the end panel") << "txtSj" << true;
    }
    void closedSettingsTakeNoKeys() {
        QFETCH(QString, field);
        QFETCH(bool, playFirst);
        choose(QStringLiteral("ComMs"), QStringLiteral("限时模式"));
        choose(QStringLiteral("ComSL"), QStringLiteral("2"));
        auto* target = requireChild<QWidget>(w, field);
        // The field keeps the focus when Enter closes the panel, so any key that reached it would
        // change its value.
        target->setFocus();
        key(Qt::Key_Enter); // confirms the settings
        QVERIFY(!w->machine().settingsOpen());
        if (playFirst) {
            // Six ticks pass the countdown before F4 ends the timed game.
            key(Qt::Key_F2);
            ticks(6);
            key(Qt::Key_F4);
            QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("游戏结束"));
        }
        // These keys go to whatever widget now holds the focus, as a keyboard would send them, not
        // to the window as key() does; each character's code serves as its Qt key.
        for (QChar c : QStringLiteral("1231234*")) {
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
            QTest::keyClick(focused, Qt::Key(c.unicode()), Qt::KeypadModifier);
        }
        // Neither the mole count nor the minutes took any of the typed characters.
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComSL"))->currentText(), QStringLiteral("2"));
        QCOMPARE(requireChild<QLineEdit>(w, QStringLiteral("txtSj"))->text(), QStringLiteral("5"));
        // A new game after farewell still runs against 5 minutes, so the game's minutes were not
        // changed either.
        if (playFirst) {
            key(Qt::Key_Enter); // "再见"
            key(Qt::Key_F2);
            ticks(6);
            QCOMPARE(text(QStringLiteral("LbTim")), QStringLiteral("0:1 / 5"));
        }
    }

    // A hit after the last clock tick counts in the stopped panel, the status strip and the
    // history row alike, and no key after the stop is judged.
    void stopScoresTheFinalCounts_data() {
        // The game is stopped three ways: F4, the 停止 menu action cz_3, and F3 then Esc on the
        // pause panel.
        QTest::addColumn<QString>("how");
        QTest::addRow("F4") << "F4";
        QTest::addRow("停止") << "停止";
        QTest::addRow("不玩了") << "不玩了";
    }
    void stopScoresTheFinalCounts() {
        QFETCH(QString, how);
        choose(QStringLiteral("ComCk"), QStringLiteral("1"));
        key(Qt::Key_Enter);
        key(Qt::Key_F2);
        ticks(4 + 6); // the countdown, then three seconds: the first mole escapes
        QCOMPARE(w->game().escapes(), 1);
        // slot(1) holds the mole now up; its key is hit after the last tick and before the stop.
        const QString hit = w->game().slot(1).key;
        key(hit == QStringLiteral("┛") ? Qt::Key_Enter : Qt::Key(hit.at(0).unicode()), Qt::KeypadModifier);
        QCOMPARE(t->context().RightCount, 1);
        if (how == QStringLiteral("F4")) {
            key(Qt::Key_F4);
        } else if (how == QStringLiteral("停止")) {
            requireChild<QAction>(w, QStringLiteral("cz_3"))->trigger();
        } else {
            key(Qt::Key_F3);
            key(Qt::Key_Escape);
        }
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("游戏结束"));
        // Keys after the stop are not judged: counts and escapes stay at one right, zero wrong and
        // one escape.
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_0})
            key(k, Qt::KeypadModifier);
        const int right = t->context().RightCount;
        const int wrong = t->context().WrongCount;
        const int escapes = w->game().escapes();
        QCOMPARE(right, 1);
        QCOMPARE(wrong, 0);
        QCOMPARE(escapes, 1);
        const QString score = QStringLiteral("0"); // one hit, one escape at a penalty of 1
        QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("得分： %1分。").arg(score));
        QCOMPARE(text(QStringLiteral("LabGg_2")),
                 QStringLiteral("√ %1 × %2 ↓%3").arg(right).arg(wrong).arg(escapes));
        QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("%1分").arg(score));
        // The farewell writes the counts and score as they stood at the stop.
        key(Qt::Key_Enter); // "再见"
        QList<HistoryEntry> rows;
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].right, QString::number(right));
        QCOMPARE(rows[0].wrong, QString::number(wrong));
        QCOMPARE(rows[0].score, score);
    }

    // The minutes bar of the timed mode steps the way its arrows point: up raises.
    void minutesBarStepsTheWayItPoints_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("minutes");
        QTest::addRow("up arrow") << true << "6";
        QTest::addRow("down arrow") << false << "4";
    }
    void minutesBarStepsTheWayItPoints() {
        QFETCH(bool, up);
        QFETCH(QString, minutes);
        choose(QStringLiteral("ComMs"), QStringLiteral("限时模式"));
        // Presses the bar's up or down arrow once; from the default of 5 the minutes move one step
        // the way the arrow points.
        clickScrollBarArrow(requireChild<QScrollBar>(w, QStringLiteral("VSSj")), up);
        QCOMPARE(requireChild<QLineEdit>(w, QStringLiteral("txtSj"))->text(), minutes);
    }

    void cancelPutsBackEveryGameSetting() {
        key(Qt::Key_Enter);
        // F1 reopens the panel after Enter confirmed the defaults, so Esc must bring back what was
        // confirmed.
        key(Qt::Key_F1);
        QVERIFY(w->machine().settingsOpen());
        choose(QStringLiteral("ComMs"), QStringLiteral("限时模式"));
        choose(QStringLiteral("ComWz"), QStringLiteral("随机"));
        choose(QStringLiteral("ComSL"), QStringLiteral("3"));
        choose(QStringLiteral("ComFw"), QStringLiteral("147"));
        choose(QStringLiteral("ComCk"), QStringLiteral("2"));
        requireChild<QLineEdit>(w, QStringLiteral("txtSj"))->setText(QStringLiteral("9"));
        requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->setChecked(true);
        // Esc cancels: every combo, the minutes field and ChkBf go back, and FraMs hides again
        // once the mode returns to 通关模式.
        key(Qt::Key_Escape);
        QVERIFY(!w->machine().settingsOpen());
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComMs"))->currentText(), QStringLiteral("通关模式"));
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComWz"))->currentText(), QStringLiteral("固定"));
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComSL"))->currentText(), QStringLiteral("1"));
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComFw"))->currentText(), QStringLiteral("随机"));
        QCOMPARE(requireChild<QComboBox>(w, QStringLiteral("ComCk"))->currentText(), QStringLiteral("0"));
        QCOMPARE(requireChild<QLineEdit>(w, QStringLiteral("txtSj"))->text(), QStringLiteral("5"));
        QVERIFY(!requireChild<QCheckBox>(w, QStringLiteral("ChkBf"))->isChecked());
        QVERIFY(!requireChild<QWidget>(w, QStringLiteral("FraMs"))->isVisibleTo(w));
    }

    void customSetIsChecked_data() {
        // An empty message means the set is accepted, and keys is the KeyRange[0] it must give.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("keys");
        QTest::newRow("one character") << "1"
                                       << "自定义内容不规范"
                                       << "";
        QTest::newRow("the same character twice") << "11"
                                                  << "自定义内容不规范"
                                                  << "";
        QTest::newRow("a letter") << "12a"
                                  << "自定义内容不正确，请检查"
                                  << "";
        QTest::newRow("spaces are dropped") << " 4 5 ┛"
                                            << ""
                                            << "45┛";
    }
    void customSetIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, keys);
        choose(QStringLiteral("ComFw"), QStringLiteral("自定义"));
        auto* custom = requireChild<QLineEdit>(w, QStringLiteral("TxtZdy"));
        custom->show();
        custom->setText(typed);
        // Enter on the window runs the check as the panel's confirm.
        key(Qt::Key_Enter);
        if (message.isEmpty()) {
            QVERIFY(t->dialogs.shown.isEmpty());
            QVERIFY(!w->machine().settingsOpen());
            // Accepted: spaces are removed and the other characters kept in order.
            QCOMPARE(t->context().KeyRange[0], keys);
        } else {
            QCOMPARE(t->dialogs.messageTexts(), QStringList{message});
            // A refusal comes in one dialog titled 错误, and the panel stays open for correction.
            QCOMPARE(t->dialogs.lastMessage()->title, QStringLiteral("错误"));
            QVERIFY(w->machine().settingsOpen());
        }
    }
};

// QTEST_MAIN supplies main(), creating the application object and running this one test class.
QTEST_MAIN(TestFrmDis)
#include "test_frmDis.moc"
