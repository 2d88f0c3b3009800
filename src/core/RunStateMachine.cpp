/*
 * Tracks a training window's run state together with two panel flags (settings open, announcement
 * shown) and six enabled flags for the frame commands. Each transition returns false when the
 * current state does not allow it, and then changes nothing. start and stop rewrite the command
 * flags for a running or an ended run. enterAction and escAction resolve a key by checking the
 * open panels first and the command flags after. commandForFunctionKey and commandForTag map F-key
 * numbers and button tags onto commands.
 */
#include "core/RunStateMachine.h"

RunStateMachine::RunStateMachine() {
    // Following setMenu's parameter order, a new machine has settings, start and return enabled,
    // and pause, stop and review disabled.
    setMenu(true, true, false, false, false, true);
}

void RunStateMachine::setMenu(bool settings, bool start, bool pause, bool stop, bool review, bool ret) {
    m_enabled = {settings, start, pause, stop, review, ret};
}

bool RunStateMachine::enabled(FrameCommand command) const {
    // A closed machine reports every command as disabled without clearing the stored flags.
    if (command == FrameCommand::None || m_state == RunState::Closed)
        return false;
    return m_enabled[static_cast<int>(command)];
}

void RunStateMachine::setEnabled(FrameCommand command, bool on) {
    if (command != FrameCommand::None)
        m_enabled[static_cast<int>(command)] = on;
}

bool RunStateMachine::openSettings() {
    if (m_state == RunState::Closed)
        return false;
    m_settingsOpen = true;
    return true;
}

bool RunStateMachine::closeSettings() {
    if (!m_settingsOpen)
        return false;
    m_settingsOpen = false;
    // Closing the panel moves a Settings state back to Idle; a run that is going keeps its state.
    if (m_state == RunState::Settings)
        m_state = RunState::Idle;
    return true;
}

bool RunStateMachine::start() {
    // A new run may start from the end state directly; starting also closes any open settings or
    // announcement panel.
    if (m_state != RunState::Idle && m_state != RunState::Settings && m_state != RunState::Ended)
        return false;
    m_state = RunState::Running;
    m_settingsOpen = false;
    m_announcement = false;
    m_clockHeld = false;
    // Settings keeps whatever it had.
    m_enabled[1] = false;
    m_enabled[2] = true;
    m_enabled[3] = true;
    m_enabled[4] = false;
    m_enabled[5] = false;
    return true;
}

bool RunStateMachine::pause() {
    if (m_state != RunState::Running)
        return false;
    m_state = RunState::Paused;
    // Pausing shows an announcement panel, which from then on takes Enter and Esc.
    m_announcement = true;
    return true;
}

bool RunStateMachine::resume() {
    if (m_state != RunState::Paused)
        return false;
    m_state = RunState::Running;
    m_announcement = false;
    return true;
}

bool RunStateMachine::stop() {
    if (m_state != RunState::Running && m_state != RunState::Paused)
        return false;
    m_state = RunState::Ended;
    // Following setMenu's order, stopping turns start, review and return back on and pause and
    // stop off, and shows the end announcement.
    m_announcement = true;
    m_clockHeld = false;
    m_enabled[1] = true;
    m_enabled[2] = false;
    m_enabled[3] = false;
    m_enabled[4] = true;
    m_enabled[5] = true;
    return true;
}

bool RunStateMachine::farewell() {
    // Only an ended run whose end panel is still showing can be dismissed back to Idle.
    if (m_state != RunState::Ended || !m_announcement)
        return false;
    m_state = RunState::Idle;
    m_announcement = false;
    return true;
}

bool RunStateMachine::close() {
    if (m_state == RunState::Closed)
        return false;
    m_state = RunState::Closed;
    return true;
}

FrameAction RunStateMachine::enterAction(bool button0Tagged, bool idleStartTag, bool settingsJustConfirmed) const {
    if (m_state == RunState::Closed)
        return FrameAction::None;
    // The open settings panel takes Enter first, unless that same press has just confirmed it.
    if (m_settingsOpen && !settingsJustConfirmed)
        return FrameAction::ConfirmSettings;
    // With an announcement showing, Enter presses button 0 or button 1 according to the tag; a
    // press that has just confirmed settings does nothing further.
    if (m_announcement)
        return settingsJustConfirmed
                   ? FrameAction::None
                   : (button0Tagged ? FrameAction::AnnouncementButton0 : FrameAction::AnnouncementButton1);
    if (idleStartTag && enabled(FrameCommand::Start))
        return FrameAction::Start;
    return FrameAction::None;
}

FrameAction RunStateMachine::escAction() const {
    if (m_state == RunState::Closed)
        return FrameAction::None;
    // The settings panel stands over any announcement panel: Esc closes it and nothing else, so a
    // paused run stays paused and an ended one keeps its end panel.
    if (m_settingsOpen)
        return FrameAction::CancelSettings;
    if (m_announcement)
        return FrameAction::AnnouncementButton1;
    // Esc closes the window only while Start is enabled; during a run it pauses when Pause is
    // enabled and stops otherwise.
    if (enabled(FrameCommand::Start))
        return FrameAction::CloseWindow;
    if (m_state == RunState::Running || m_state == RunState::Paused)
        return enabled(FrameCommand::Pause) ? FrameAction::Pause : FrameAction::Stop;
    return FrameAction::None;
}

FrameCommand RunStateMachine::commandForFunctionKey(int n) {
    switch (n) {
    case 1:
        return FrameCommand::Settings;
    case 2:
        return FrameCommand::Start;
    case 3:
        return FrameCommand::Pause;
    case 4:
        return FrameCommand::Stop;
    case 5:
        return FrameCommand::Return;
    case 6:
        return FrameCommand::Review;
    default:
        return FrameCommand::None;
    }
}

FrameCommand RunStateMachine::commandForTag(const QString& tag, bool clockRunning) {
    // A tag whose second character is a digit from 1 to 6 maps like the function key of that
    // number, so "x4" gives Stop; any other digit gives None. Any other non-empty tag gives Pause
    // while the clock runs and Return otherwise.
    if (tag.size() >= 2 && tag.at(1).isDigit()) {
        const int digit = tag.at(1).digitValue();
        if (digit >= 1 && digit <= 6)
            return commandForFunctionKey(digit);
        return FrameCommand::None;
    }
    if (tag.isEmpty())
        return FrameCommand::None;
    return clockRunning ? FrameCommand::Pause : FrameCommand::Return;
}
