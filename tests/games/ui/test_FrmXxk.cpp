/*
 * Drives the 消消看 window FrmXxk through its settings panel, keypad and fake clock, checking labels,
 * counters, the key record and stored history. Each test gets fresh TestServices and a new window
 * from init(). Keys go to the focused widget, and the window's own timer is stopped after each
 * one, so the game moves only when ticks() calls tick() with the fake clock's time. startGame()
 * picks one downward penguin of range 147 and starts play with one keypad Enter. TestFrmXxkLists
 * checks the range list over stored data blocks, and main() runs both classes in one QApplication.
 */
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "games/ui/FrmXxk.h"
#include "games/ui/GameKeyRecord.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

// Each private slot is a test, and init() and cleanup() wrap every one, so no window or service
// state carries from one test to the next.
class TestFrmXxk : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    // A QPointer, so it reads null rather than dangling if the window is destroyed before
    // cleanup().
    QPointer<FrmXxk> w;

    // A key as the keyboard sends it: to the widget that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Falls back to the window when no widget holds the focus, so every key has a receiver.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
        // The timer is stopped after each click rather than once at start, so whatever the key did
        // to the timer, the game still moves only through ticks().
        QTest::keyClick(target, k, m);
        // The tests tick the game themselves on the fake clock.
        requireChild<QTimer>(w, QStringLiteral("Timer1"))->stop();
    }
    // Types a number on the keypad.
    void typeNumber(const QString& number) {
        // Each character becomes one keypad key: '.' is Key_Period and a digit d is Key_0 + d, so
        // "47" sends Key_4 then Key_7, each with KeypadModifier.
        for (const QChar c : number)
            key(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
    }
    // Advances the fake clock by the game's interval before each tick, reading the interval afresh
    // on every pass, so each tick lands one game step later even after the game changes its pace.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            t->clock.advance(w->game().intervalMs());
            w->tick(t->clock.nowMs());
        }
    }
    QString text(const QString& name) { return requireChild<QLabel>(w, name)->text(); }
    QComboBox* combo(const QString& name) { return requireChild<QComboBox>(w, name); }
    // Selects by exact item text; a missing item fails the check with the item's text as the
    // message. Only the index is set: no activated signal is sent.
    void choose(const QString& name, const QString& item) {
        QComboBox* box = combo(name);
        const int i = box->findText(item);
        QVERIFY2(i >= 0, qPrintable(item));
        box->setCurrentIndex(i);
    }
    // Opens a game from the settings panel shown at opening: one penguin of "147" drifting down.
    void startGame() {
        choose(QStringLiteral("ComSL"), QStringLiteral("1"));
        choose(QStringLiteral("ComFx"), QStringLiteral("往下"));
        choose(QStringLiteral("ComFw"), QStringLiteral("147"));
        // One keypad Enter both confirms the settings and starts play.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(w->game().clockRunning());
    }
    // Checked after panels close: the focus must sit on a shown widget, so later keys cannot land
    // in a hidden field.
    bool focusIsVisible() {
        QWidget* f = QApplication::focusWidget();
        return f && f->isVisible();
    }

private slots:
    // Installed once for the run, before any window is built, so the Chinese captions have fonts
    // to render with.
    void initTestCase() { installChineseFonts(); }
    void init() {
        t = std::make_unique<TestServices>();
        // Set before the window is constructed; this is the name later stored as the history row's
        // form.
        t->context().ModuleName = QStringLiteral("消消看");
        w = new FrmXxk(t->services);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Making the window active lets QApplication::focusWidget() report its focused child,
        // which key() relies on.
        QApplication::setActiveWindow(w);
    }
    void cleanup() {
        // The window goes first, while the services it was built on still exist; deleting a null
        // QPointer does nothing.
        delete w.data();
        t.reset();
    }

    void enterStartsOnceAndTypingClearsAtOnce() {
        // With no data blocks stored, opening the window shows exactly this one message; with
        // blocks present, TestFrmXxkLists sees no dialog at all.
        QCOMPARE(t->dialogs.messageTexts(), QStringList{QStringLiteral("数据库中没有内容")});
        startGame();
        // The Enter that confirmed the settings and started the game is no wrong entry.
        QCOMPARE(t->context().WrongCount, 0);
        // Once running, command button 1 carries the F3 pause command and the input box has the
        // focus.
        QCOMPARE(w->commandButton(1)->tag(), QStringLiteral("F3暂停"));
        QCOMPARE(QApplication::focusWidget(), w->input());
        QVERIFY(requireChild<QLabel>(w, QStringLiteral("ImgQe_0"))->isVisible());
        auto* label = requireChild<QLabel>(w, QStringLiteral("LbZm_0"));
        // Penguin 0's label shows its number and sits at the game's coordinates divided by 15: a
        // target at left 1500, top 300 puts the label at (100, 20).
        QCOMPARE(label->text(), w->game().target(0).number);
        QCOMPARE(label->pos(), QPoint(w->game().target(0).left / 15, w->game().target(0).top / 15));

        // No Enter needed: the number clears the penguin as it is typed.
        typeNumber(w->game().target(0).number);
        // A matching number is judged as its last digit is typed: one right, the box emptied,
        // LabZq showing √ and the count after a full-width space, and the newest record line
        // starting "√ +1 ".
        QCOMPARE(t->context().RightCount, 1);
        QCOMPARE(w->input()->text(), QString());
        QCOMPARE(text(QStringLiteral("LabZq")), QStringLiteral("√　1"));
        QCOMPARE(w->keyRecord()->list()->item(0)->text().left(5), QStringLiteral("√ +1 "));

        // The keypad with Num Lock off types digits; "-" deletes; letters never get in; Enter
        // closes the entry as a wrong one.
        key(Qt::Key_PageDown, Qt::KeypadModifier); // 3
        key(Qt::Key_Clear, Qt::KeypadModifier);    // 5
        key(Qt::Key_A);
        // The letter A was dropped, leaving only the two keypad digits.
        QCOMPARE(w->input()->text(), QStringLiteral("35"));
        key(Qt::Key_Minus, Qt::KeypadModifier);
        // Keypad minus removed the last character, the 5.
        QCOMPARE(w->input()->text(), QStringLiteral("3"));
        key(Qt::Key_Enter, Qt::KeypadModifier);
        // Enter with "3" in the box closes it as wrong; the newest record line shows ×, the change
        // -1 and the text typed.
        QCOMPARE(t->context().WrongCount, 1);
        QCOMPARE(w->input()->text(), QString());
        QCOMPARE(w->keyRecord()->list()->item(0)->text(), QStringLiteral("× -1 3"));
        // Keypad plus on the now empty box also counts as a wrong entry, bringing the wrong count
        // to 2.
        key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(t->context().WrongCount, 2);
        QCOMPARE(text(QStringLiteral("LabCw")), QStringLiteral("×　2"));
    }

    void penguinsDriftAndThePaceFollows() {
        startGame();
        const int top = w->game().target(0).top;
        // At level 1 the timer runs at 505 ms; after the level change it reads 455.
        QCOMPARE(requireChild<QTimer>(w, QStringLiteral("Timer1"))->interval(), 505);
        ticks(2);
        // Two ticks move penguin 0 down by at least 100 in game units, and its label follows at
        // top / 15.
        QVERIFY(w->game().target(0).top >= top + 100);
        QCOMPARE(requireChild<QLabel>(w, QStringLiteral("LbZm_0"))->y(), w->game().target(0).top / 15);
        // LbTim shows the level score against 20; twenty cleared numbers take levelScore to 20.
        QCOMPARE(text(QStringLiteral("LbTim")), QStringLiteral("0 / 20"));
        // Each pass types whatever number penguin 0 holds at that moment, so the loop works
        // whatever numbers come up.
        for (int i = 0; i < 20; ++i)
            typeNumber(w->game().target(0).number);
        QCOMPARE(w->game().levelScore(), 20);
        // The level panel appears only on the tick after the twentieth hit, and the input box is
        // out of use under it.
        ticks(1);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("过关通告"));
        QVERIFY(!w->input()->isEnabled());
        // Enter answers the panel once: the next level, no wrong entry.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w->game().level(), 2);
        QCOMPARE(t->context().WrongCount, 0);
        QCOMPARE(QApplication::focusWidget(), w->input());
        ticks(1);
        // One tick after the level change, the timer carries level 2's shorter interval.
        QCOMPARE(requireChild<QTimer>(w, QStringLiteral("Timer1"))->interval(), 455);
    }

    void numLockInTheBoxEndsTheGame() {
        t->context().UserName = QStringLiteral("孙丽");
        t->context().UserClass = QStringLiteral("会计2");
        startGame();
        typeNumber(w->game().target(0).number);
        // Num Lock pressed while the input box has the focus is punished at once: a message, one
        // wrong entry and the balance taken from 1 to 1 - 40 = -39.
        key(Qt::Key_NumLock);
        QCOMPARE(t->dialogs.messageTexts().last(), QStringLiteral("您按了Num Lock键，炸死了。"));
        QCOMPARE(w->game().balance(), 1 - 40);
        QCOMPARE(t->context().WrongCount, 1);
        QCOMPARE(w->keyRecord()->list()->item(0)->text(), QStringLiteral("× -20 Num Lock "));
        // The game ends only on the next tick; the end panel then sums up one right, one wrong and
        // 0 after ↓.
        ticks(1);
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("游戏结束"));
        QCOMPARE(text(QStringLiteral("LabGg_2")), QStringLiteral("√　1 ×　1 ↓　0"));

        // Nothing reaches the run any more.
        QVERIFY(!w->input()->isEnabled());
        QVERIFY(focusIsVisible());
        // Keypad 1 and plus after the end leave both counts as they were.
        key(Qt::Key_1, Qt::KeypadModifier);
        key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(t->context().RightCount, 1);
        QCOMPARE(t->context().WrongCount, 1);

        // The farewell Enter writes the single history row and returns the window to Idle.
        key(Qt::Key_Enter, Qt::KeypadModifier); // "再见"
        QCOMPARE(w->machine().state(), RunState::Idle);
        QList<HistoryEntry> rows;
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].form, QStringLiteral("消消看"));
        QCOMPARE(rows[0].difficulty, QStringLiteral("整数1,小数0,1关"));
        QCOMPARE(rows[0].right, QStringLiteral("1"));
        QCOMPARE(rows[0].wrong, QStringLiteral("1"));
        // Back at Idle the penguin is hidden, the key record is shown and the Review command is
        // available.
        QVERIFY(!requireChild<QLabel>(w, QStringLiteral("ImgQe_0"))->isVisible());
        QVERIFY(w->keyRecord()->isVisible());
        QVERIFY(w->machine().enabled(FrameCommand::Review));
    }

    void stopScoresTheFinalCountsAndTakesNoMoreKeys() {
        choose(QStringLiteral("ComCk"), QStringLiteral("1"));
        startGame();
        ticks(1);
        typeNumber(w->game().target(0).number);
        typeNumber(w->game().target(0).number);
        // The keypad Enter on the emptied box adds one wrong entry, so the game stops at two right
        // and one wrong.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        // Stopped before the next tick took the score.
        key(Qt::Key_F4);
        // F4 ends the game at once; the panel, the LbFs strip and later the history row all show
        // the score taken at the stop, not at the last tick.
        QCOMPARE(w->machine().state(), RunState::Ended);
        QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("得分： 1分。"));
        QCOMPARE(text(QStringLiteral("LabGg_2")), QStringLiteral("√ 2  × 1"));
        QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("1分"));
        // A keypad digit and a tick a second later come after the stop, and the row written by the
        // farewell Enter still holds score 1, right 2 and wrong 1.
        key(Qt::Key_3, Qt::KeypadModifier);
        w->tick(t->clock.nowMs() + 1000);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QList<HistoryEntry> rows;
        HistoryStore::readNewestFirst(t->database.db, [&](HistoryEntry&& e) { rows.append(e); });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].score, QStringLiteral("1"));
        QCOMPARE(rows[0].right, QStringLiteral("2"));
        QCOMPARE(rows[0].wrong, QStringLiteral("1"));
    }

    void settingsDuringAGameKeepTheDriftAndEscPauses() {
        startGame();
        // F1 opens the settings while play runs, and LabCz is disabled meanwhile.
        key(Qt::Key_F1);
        QVERIFY(w->machine().settingsOpen());
        QVERIFY(!requireChild<QLabel>(w, QStringLiteral("LabCz"))->isEnabled());
        // The penguins keep drifting and the clock keeps counting under the panel.
        const int top = w->game().target(0).top;
        ticks(2);
        QVERIFY(w->game().target(0).top > top);
        // The menu is off: F3 does not pause under the panel.
        key(Qt::Key_F3);
        QCOMPARE(w->machine().state(), RunState::Running);

        // Five settings are changed here, then dropped by Esc.
        choose(QStringLiteral("ComMs"), QStringLiteral("限时模式"));
        choose(QStringLiteral("ComSL"), QStringLiteral("5"));
        choose(QStringLiteral("ComZs"), QStringLiteral("3"));
        choose(QStringLiteral("ComFx"), QStringLiteral("往左"));
        choose(QStringLiteral("ComCk"), QStringLiteral("2"));
        // Esc: cancel, then pause.
        key(Qt::Key_Escape);
        QVERIFY(!w->machine().settingsOpen());
        QCOMPARE(w->machine().state(), RunState::Paused);
        QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("回车继续，ESC结束"));
        // Restored to the values the game started with.
        QCOMPARE(combo(QStringLiteral("ComMs"))->currentText(), QStringLiteral("通关模式"));
        QCOMPARE(combo(QStringLiteral("ComSL"))->currentText(), QStringLiteral("1"));
        QCOMPARE(combo(QStringLiteral("ComZs"))->currentText(), QStringLiteral("1"));
        QCOMPARE(combo(QStringLiteral("ComCk"))->currentText(), QStringLiteral("0"));
        // … all but the direction.
        QCOMPARE(combo(QStringLiteral("ComFx"))->currentText(), QStringLiteral("往左"));
        QVERIFY(focusIsVisible());

        // Enter on the pause panel resumes, returns the focus to the input box and is not judged
        // as a wrong entry.
        key(Qt::Key_Enter, Qt::KeypadModifier); // "继续玩"
        QCOMPARE(w->machine().state(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), w->input());
        QCOMPARE(t->context().WrongCount, 0);
    }

    // Runs the test once with Esc and once with Enter as the key that closes the settings.
    void escUnderTheSettingsNeverPressesThePanel_data() {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void escUnderTheSettingsNeverPressesThePanel() {
        QFETCH(int, closeKey);
        startGame();
        key(Qt::Key_F3);
        QCOMPARE(w->machine().state(), RunState::Paused);
        // Settings stay on while paused; the panel opens over the pause panel.
        key(Qt::Key_F1);
        QVERIFY(w->machine().settingsOpen());
        // Both keys are sent with KeypadModifier; either one only closes the settings, leaving the
        // game paused under its pause panel, nothing stored and the input box still off.
        key(Qt::Key(closeKey), Qt::KeypadModifier);
        QVERIFY(!w->machine().settingsOpen());
        QCOMPARE(w->machine().state(), RunState::Paused);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("暂停公告"));
        QCOMPARE(HistoryStore::count(t->database.db), 0);
        QVERIFY(focusIsVisible());
        QVERIFY(!w->input()->isEnabled());
    }

    void settingsClosedWhileIdleLeaveNoHiddenFieldWithTheKeyboard() {
        // "确定" by mouse: the window is idle, the keyboard must not stay in the settings.
        QTest::mouseClick(w->settingsPanel()->okButton(), Qt::LeftButton);
        QVERIFY(!w->machine().settingsOpen());
        QCOMPARE(w->machine().state(), RunState::Idle);
        QVERIFY(focusIsVisible());
        // Keypad 3 and Down must not reach ComSL on the closed panel, and neither may start the
        // game clock.
        const QString count = combo(QStringLiteral("ComSL"))->currentText();
        key(Qt::Key_3, Qt::KeypadModifier);
        key(Qt::Key_Down);
        QCOMPARE(combo(QStringLiteral("ComSL"))->currentText(), count);
        QVERIFY(!w->game().clockRunning());
        // Esc on the idle window leaves it.
        QSignalSpy back(w.data(), &TrainingFrame::returnedToMenu);
        key(Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
    }

    // Symbols alone and a single character are refused with different messages; an empty message
    // marks a set that is accepted.
    void customSetWithoutDigitsIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("symbols only") << "+-*"
                                      << "自定义内容不正确，请检查";
        QTest::newRow("one character") << "5"
                                       << "自定义内容不规范";
        QTest::newRow("digits and symbols") << "1+2"
                                            << "";
    }
    void customSetWithoutDigitsIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Clears the message shown at opening, so only the check's own message is compared.
        t->dialogs.shown.clear();
        choose(QStringLiteral("ComFw"), QStringLiteral("自定义"));
        auto* custom = requireChild<QLineEdit>(w, QStringLiteral("TxtZdy"));
        custom->show();
        custom->setText(typed);
        QTest::mouseClick(w->settingsPanel()->okButton(), Qt::LeftButton);
        // An accepted set closes the panel with no dialog; after F2 starts play, KeyRange[0] holds
        // "12", the digits of "1+2" without the plus.
        if (message.isEmpty()) {
            QVERIFY(t->dialogs.shown.isEmpty());
            QVERIFY(!w->machine().settingsOpen());
            key(Qt::Key_F2);
            QCOMPARE(t->context().KeyRange[0], QStringLiteral("12"));
        } else {
            // A refused set shows exactly its one message and keeps the settings open.
            QCOMPARE(t->dialogs.messageTexts(), QStringList{message});
            QVERIFY(w->machine().settingsOpen());
        }
    }
};

// The lists as loaded with stored data blocks.
class TestFrmXxkLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installChineseFonts(); }
    void titlesFollowRandomBlockDescending() {
        TestServices t;
        const QString insert = QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块) VALUES ('数字', ?, '1 2 3')");
        // Titles are inserted out of order, so the check below proves that the window sorts them.
        for (const char* title : {"乙块", "甲块", "丙块"})
            QVERIFY(t.database.db.exec(insert, {QString::fromUtf8(title)}));
        // Built after the rows exist, so its lists load them; no dialog appears when blocks are
        // present.
        FrmXxk w(t.services);
        QVERIFY(t.dialogs.shown.isEmpty());
        auto* range = requireChild<QComboBox>(&w, QStringLiteral("ComFw"));
        // The fixed entries end at item 13; from item 14 on, each item is a stored block's title,
        // in descending string order.
        QCOMPARE(range->itemText(13), QStringLiteral("随机数据快"));
        QStringList titles;
        for (int i = 14; i < range->count(); ++i)
            titles << range->itemText(i);
        QStringList sorted = titles;
        std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
        QCOMPARE(titles, sorted);
        QCOMPARE(titles.size(), 3);
        // A block brings its own numbers: the digit rows go off.
        range->setCurrentIndex(14);
        // QComboBox emits activated only for user choices, so the test emits it after
        // setCurrentIndex to run the window's handler.
        emit range->activated(14);
        // Choosing a block disables ComZs; going back to item 2 enables it again.
        QVERIFY(!requireChild<QComboBox>(&w, QStringLiteral("ComZs"))->isEnabled());
        range->setCurrentIndex(2);
        emit range->activated(2);
        QVERIFY(requireChild<QComboBox>(&w, QStringLiteral("ComZs"))->isEnabled());
        auto* music = requireChild<QComboBox>(&w, QStringLiteral("ComYy"));
        // The ComYy list starts with an empty item.
        QCOMPARE(music->itemText(0), QString());
    }
};

int main(int argc, char** argv) {
    // Both test classes run in one QApplication; their results are ORed, so any failure gives a
    // nonzero exit status.
    QApplication app(argc, argv);
    int status = 0;
    {
        // Each object lives in its own block and is destroyed before the next class runs.
        TestFrmXxk a;
        status |= QTest::qExec(&a, argc, argv);
    }
    {
        TestFrmXxkLists b;
        status |= QTest::qExec(&b, argc, argv);
    }
    return status;
}
#include "test_FrmXxk.moc"
