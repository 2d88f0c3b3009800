/*
 * Drives RunStateMachine through its transition calls and checks the resulting state and the
 * enabled flags of the six menu commands. It also checks what Enter, Esc, tag strings and function
 * key numbers map to in each situation. machineIn builds every situation from a fresh machine by
 * replaying one fixed chain of calls, and each situation extends the one before it. A change in
 * what one transition requires therefore shows up across many rows. Transition calls return
 * whether they took effect, and the out-of-turn test relies on a refused call returning false
 * without moving the state.
 */
#include "core/RunStateMachine.h"

#include <QTest>

// These declarations let the three enums serve as data-table columns for QFETCH and QTEST.
Q_DECLARE_METATYPE(FrameCommand)
Q_DECLARE_METATYPE(FrameAction)
Q_DECLARE_METATYPE(RunState)

namespace {
// Brings a fresh machine into one of the states the key table distinguishes.
RunStateMachine machineIn(const QString& situation) {
    // A new machine starts with the settings panel open, which the menu rows show as
    // RunState::Settings.
    RunStateMachine m;
    if (situation == "first settings")
        return m;
    // Closing the opening panel is what brings the machine to Idle, and every later situation
    // needs it.
    m.closeSettings();
    if (situation == "idle")
        return m;
    if (situation == "settings while idle") {
        m.openSettings();
        return m;
    }
    // Every situation from here on has gone through a run.
    m.start();
    if (situation == "running")
        return m;
    if (situation == "settings while running") {
        m.openSettings();
        return m;
    }
    if (situation == "paused") {
        m.pause();
        return m;
    }
    if (situation == "settings over the pause panel") {
        m.pause();
        m.openSettings();
        return m;
    }
    // Stopping from Running reaches Ended, with the end panel up.
    m.stop();
    if (situation == "ended")
        return m;
    if (situation == "settings over the end panel") {
        m.openSettings();
        return m;
    }
    // Any name not matched above falls through every check and gets this after-farewell machine.
    m.farewell();
    return m; // "after farewell"
}

QString menuText(const RunStateMachine& m) {
    // Builds one character per FrameCommand value 0 to 5 in enum order, '1' for enabled, so the
    // string reads in the column order named in menu_data.
    QString s;
    for (int i = 0; i < 6; ++i)
        s += m.enabled(static_cast<FrameCommand>(i)) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}
} // namespace

class TestRunStateMachine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Menu items Settings, Start, Pause, Stop, Review, Return in each state.
    void menu_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<RunState>("state");
        QTest::addColumn<QString>("menu");
        // "110001" means Settings, Start and Return are enabled, while Pause, Stop and Review are
        // not.
        QTest::addRow("opening") << "first settings" << RunState::Settings << "110001";
        QTest::addRow("idle") << "idle" << RunState::Idle << "110001";
        QTest::addRow("running") << "running" << RunState::Running << "101100";
        QTest::addRow("paused") << "paused" << RunState::Paused << "101100";
        QTest::addRow("ended") << "ended" << RunState::Ended << "110011";
        // After farewell the state is back to Idle, yet the menu matches the ended one and keeps
        // Review enabled, unlike plain idle.
        QTest::addRow("after 再见") << "after farewell" << RunState::Idle << "110011";
    }
    void menu() {
        QFETCH(QString, situation);
        const RunStateMachine m = machineIn(situation);
        QTEST(m.state(), "state");
        QTEST(menuText(m), "menu");
    }

    void transitionsOutOfTurnChangeNothing() {
        RunStateMachine m;
        // While the opening panel is up, pause, stop, farewell and resume are all refused.
        QVERIFY(!m.pause());
        QVERIFY(!m.stop());
        QVERIFY(!m.farewell());
        QVERIFY(!m.resume());
        m.closeSettings();
        QVERIFY(m.start());
        // A second start while running is refused, and so is resume without a pause.
        QVERIFY(!m.start());
        QVERIFY(!m.resume());
        QVERIFY(m.pause());
        QVERIFY(!m.pause());
        QVERIFY(m.resume());
        QVERIFY(m.stop());
        QVERIFY(!m.stop());
        QCOMPARE(m.state(), RunState::Ended);
        // Start over the end panel begins the next run.
        QVERIFY(m.start());
        QCOMPARE(m.state(), RunState::Running);
        // Starting over the end panel also takes the announcement down.
        QVERIFY(!m.announcementShown());
        QVERIFY(m.close());
        // After close, Settings is disabled and openSettings is refused.
        QVERIFY(!m.enabled(FrameCommand::Settings));
        QVERIFY(!m.openSettings());
    }

    void clockRunsOnlyWhileRunningAndNotHeld() {
        RunStateMachine m = machineIn("running");
        QVERIFY(m.clockRunning());
        // Holding stops the clock without changing the state, and pausing stops it just as well
        // once the hold is released.
        m.holdClock(true);
        QVERIFY(!m.clockRunning());
        m.holdClock(false);
        m.pause();
        QVERIFY(!m.clockRunning());
    }

    void enter_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("button0Tagged");
        QTest::addColumn<FrameAction>("action");
        QTest::addColumn<FrameAction>("afterConfirm");
        QTest::addRow("opening panel: confirm, then start")
            << "first settings" << false << FrameAction::ConfirmSettings << FrameAction::Start;
        QTest::addRow("idle: start") << "idle" << false << FrameAction::Start << FrameAction::Start;
        QTest::addRow("settings while running: confirm only")
            << "settings while running" << false << FrameAction::ConfirmSettings << FrameAction::None;
        QTest::addRow("running: the cell's") << "running" << false << FrameAction::None << FrameAction::None;
        // With button 0 tagged, Enter on the pause panel presses that button.
        QTest::addRow("pause panel: 继续玩")
            << "paused" << true << FrameAction::AnnouncementButton0 << FrameAction::None;
        QTest::addRow("end panel: 再见") << "ended" << false << FrameAction::AnnouncementButton1 << FrameAction::None;
    }
    void enter() {
        QFETCH(QString, situation);
        QFETCH(bool, button0Tagged);
        RunStateMachine m = machineIn(situation);
        // The second argument is true in every state except Running and Paused.
        QTEST(m.enterAction(button0Tagged, m.state() != RunState::Running && m.state() != RunState::Paused), "action");
        // Any open settings panel is closed first, and the third argument then asks for the action
        // that follows a confirmation: Start for the opening panel and for idle, None for the
        // others.
        if (m.settingsOpen())
            m.closeSettings();
        QTEST(m.enterAction(button0Tagged, m.state() != RunState::Running && m.state() != RunState::Paused, true),
              "afterConfirm");
    }

    void esc_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<FrameAction>("action");
        QTest::addRow("opening panel: cancel") << "first settings" << FrameAction::CancelSettings;
        QTest::addRow("settings while idle: cancel") << "settings while idle" << FrameAction::CancelSettings;
        QTest::addRow("idle: back to the menu") << "idle" << FrameAction::CloseWindow;
        QTest::addRow("running: pause") << "running" << FrameAction::Pause;
        // Esc on the pause panel presses button 1 (不玩了).
        QTest::addRow("paused: 不玩了") << "paused" << FrameAction::AnnouncementButton1;
        QTest::addRow("ended: 再见") << "ended" << FrameAction::AnnouncementButton1;
        // The Esc that closes the settings panel never also presses a button of the panel under it.
        QTest::addRow("settings over the pause panel: cancel only")
            << "settings over the pause panel" << FrameAction::CancelSettings;
        QTest::addRow("settings over the end panel: cancel only")
            << "settings over the end panel" << FrameAction::CancelSettings;
        QTest::addRow("after 再见: back to the menu") << "after farewell" << FrameAction::CloseWindow;
    }
    void esc() {
        QFETCH(QString, situation);
        QTEST(machineIn(situation).escAction(), "action");
    }

    void escStopsWhenPauseIsDisabled() {
        RunStateMachine m = machineIn("running");
        m.setEnabled(FrameCommand::Pause, false);
        // With Pause disabled, Esc while running falls back to Stop.
        QCOMPARE(m.escAction(), FrameAction::Stop);
    }

    void tags_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("clockRunning");
        QTest::addColumn<FrameCommand>("command");
        // F-digit tags map to Settings, Start, Pause, Stop and Review here, and the clock flag
        // matters only for the ESC rows.
        QTest::addRow("F1设置") << "F1设置" << false << FrameCommand::Settings;
        QTest::addRow("F2开始") << "F2开始" << false << FrameCommand::Start;
        QTest::addRow("F3暂停") << "F3暂停" << true << FrameCommand::Pause;
        QTest::addRow("F4结束") << "F4结束" << true << FrameCommand::Stop;
        QTest::addRow("F6查看") << "F6查看" << false << FrameCommand::Review;
        // The same ESC prefix gives Return with the clock stopped and Pause with it running.
        QTest::addRow("ESC返回 idle") << "ESC返回" << false << FrameCommand::Return;
        QTest::addRow("ESC暂停 running") << "ESC暂停" << true << FrameCommand::Pause;
        QTest::addRow("empty") << "" << true << FrameCommand::None;
        // F9 has no command, so it maps to None, as the empty tag does.
        QTest::addRow("digit out of range") << "F9帮助" << false << FrameCommand::None;
    }
    void tags() {
        QFETCH(QString, tag);
        QFETCH(bool, clockRunning);
        QTEST(RunStateMachine::commandForTag(tag, clockRunning), "command");
    }

    void functionKeys() {
        // Key 5 maps to Return and key 6 to Review, the reverse of their places in the menu
        // string.
        const FrameCommand expected[] = {FrameCommand::Settings, FrameCommand::Start,  FrameCommand::Pause,
                                         FrameCommand::Stop,     FrameCommand::Return, FrameCommand::Review};
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(RunStateMachine::commandForFunctionKey(n), expected[n - 1]);
        // The first number past the six keys maps to None.
        QCOMPARE(RunStateMachine::commandForFunctionKey(7), FrameCommand::None);
    }
};

QTEST_GUILESS_MAIN(TestRunStateMachine)
#include "test_runstatemachine.moc"
