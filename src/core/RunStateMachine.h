#pragma once

#include <QString>
#include <array>

// The life of a run in a training window, kept apart from the widgets so that every module
// window follows the same rules for its menu, its keys and its panels.
//
//   Settings (first) --OK/cancel--> Idle --Start--> Running --Pause--> Paused --继续玩--> Running
//   Running --Stop/time-up--> Ended;  Paused --不玩了--> Ended;  Ended --再见--> Idle
//   Ended --Start--> Running (the finished run is dismissed as by 再见 first);  Idle/Ended --Return--> closed
//
// Besides the run state the machine tracks whether the settings panel and the announcement
// panel are shown, and which of the six menu commands are enabled. A command that is not
// enabled does nothing, however it is invoked.
enum class RunState { Settings, Idle, Running, Paused, Ended, Closed };

enum class FrameCommand { None = -1, Settings = 0, Start = 1, Pause = 2, Stop = 3, Review = 4, Return = 5 };

// What Enter or Esc does in the current situation.
enum class FrameAction {
    None,
    ConfirmSettings,     // "确定"
    CancelSettings,      // "取消"
    Start,               // a new run
    AnnouncementButton0, // "继续玩", "下一关", "重新来" …
    AnnouncementButton1, // "不玩了", "再见"
    CloseWindow,         // back to the main menu without touching the music
    Pause,
    Stop,
};

class RunStateMachine {
public:
    RunStateMachine();

    RunState state() const { return m_state; }
    bool settingsOpen() const { return m_settingsOpen; }
    // The settings panel that opens with the window offers only "确定".
    bool firstSettings() const { return m_state == RunState::Settings; }
    bool announcementShown() const { return m_announcement; }
    bool clockRunning() const { return m_state == RunState::Running && !m_clockHeld; }

    bool enabled(FrameCommand command) const;
    // Modules whose menu differs (games disable Settings while playing, vouchers keep Review
    // on…) adjust single items after the frame's own transitions.
    void setEnabled(FrameCommand command, bool on);

    // Transitions. Each returns false and changes nothing when it does not apply.
    bool openSettings();
    bool closeSettings();
    bool start();
    bool pause();
    bool resume();
    bool stop();
    bool farewell(); // "再见"
    bool close();

    // A module panel (level passed, level failed…) stops the clock without pausing the run.
    void holdClock(bool held) { m_clockHeld = held; }
    bool clockHeld() const { return m_clockHeld; }
    void setAnnouncementShown(bool shown) { m_announcement = shown; }

    // The key table. `button0Tagged` tells whether the announcement's first button carries a
    // tag (it is hidden on the end panel); `idleStartTag` whether picture button 1 reads
    // "F2开始". After "确定" the frame asks again with `settingsJustConfirmed`, so Enter on the
    // settings panel of an idle window confirms and starts at once.
    FrameAction enterAction(bool button0Tagged, bool idleStartTag, bool settingsJustConfirmed = false) const;
    FrameAction escAction() const;

    // F1…F6: Settings, Start, Pause, Stop, Return, Review.
    static FrameCommand commandForFunctionKey(int n);
    // A picture button's tag: the digit after the first character selects the command;
    // a tag without one ("ESC返回", "ESC暂停") means Pause while the clock runs, Return otherwise.
    static FrameCommand commandForTag(const QString& tag, bool clockRunning);

private:
    void setMenu(bool settings, bool start, bool pause, bool stop, bool review, bool ret);

    RunState m_state = RunState::Settings;
    bool m_settingsOpen = true;
    bool m_announcement = false;
    bool m_clockHeld = false;
    std::array<bool, 6> m_enabled{};
};
