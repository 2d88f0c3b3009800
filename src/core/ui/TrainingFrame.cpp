/*
 * Hosts a frameless training window whose settings, running, paused, ended and closed states are
 * kept by m_machine. It wires the window's panels, picture buttons, menu and clock timer to those
 * states. Menu items, picture buttons and the close label all go through invoke, which asks
 * m_machine whether the command is allowed and then calls syncMenu so the menu follows the new
 * state. A run starts from settings copied into the shared TrainingContext, and each timer tick
 * updates clock, score and progress. stop shows the end panel; farewell then saves the history
 * record and returns to idle. Calls such as prepareRun, beginRun, onStopping and beforeRecord mark
 * where module work joins that sequence.
 */
#include "core/ui/TrainingFrame.h"

#include "core/HistoryRecords.h"
#include "core/Music.h"
#include "core/NumberText.h"
#include "core/ScoreRule.h"
#include "core/TrainingContext.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FrameKeyPreview.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// buildMenu casts each index to FrameCommand, so the order of these captions must follow the
// numbering of FrameCommand.
const std::array<QString, 6> MenuCaptions{QStringLiteral("参数设置(&A)"), QStringLiteral("开始练习(&B)"),
                                          QStringLiteral("暂停练习(&C)"), QStringLiteral("停止(&D)"),
                                          QStringLiteral("查看(&E)"),     QStringLiteral("返回(&F)")};
} // namespace

// WA_DeleteOnClose makes the close() in doReturn destroy the window. buildChrome runs before
// buildMenu because the menu's shortcut and syncMenu use m_menuLabel, which the chrome creates.
TrainingFrame::TrainingFrame(Services& services, FrameOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services), m_options(std::move(options)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_options.windowTitle);
    setFixedSize(m_options.windowSize);
    buildChrome();
    buildMenu();
    m_keyPreview = new FrameKeyPreview(this);
}

TrainingFrame::~TrainingFrame() = default;

// Returns true when the key is consumed. Only keys aimed at widgets of this window are looked at,
// and only while the window is not closed. Module keys are tried before frame keys.
bool TrainingFrame::previewKey(QObject* receiver, QKeyEvent* event) {
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w || w->window() != this || m_machine.state() == RunState::Closed)
        return false;
    if (moduleKey(event) || frameKey(event))
        return true;
    // A control on a closed panel keeps nothing typed: the key is dropped and the keyboard goes to
    // what the window shows.
    if (!w->isVisible()) {
        focusWhatIsShown();
        return true;
    }
    // The training area takes typing only while its run goes on with no panel over it.
    if (m_trainingArea->isAncestorOf(w) && !runTakesInput())
        return true;
    return false;
}

bool TrainingFrame::runTakesInput() const {
    return m_machine.state() == RunState::Running && !m_machine.announcementShown() && !m_machine.settingsOpen();
}

// Leaves the focus alone while a visible, enabled widget of this window holds it. Otherwise it
// goes to the training area when that is shown and enabled, else to the window itself.
void TrainingFrame::focusWhatIsShown() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() != this)
        return; // a dialog or popup in front keeps the keyboard
    // A focused field of the settings panel is not kept once m_machine reports the panel closed.
    if (focused && focused->isVisible() && focused->isEnabled() &&
        !(m_settings->isAncestorOf(focused) && !m_machine.settingsOpen()))
        return;
    if (m_trainingArea->isVisible() && m_trainingArea->isEnabled())
        m_trainingArea->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void TrainingFrame::buildChrome() {
    m_chrome = FrameChrome::build(this, context(), m_options.title);
    // The title area from the options replaces whatever FrameChrome::build set.
    m_chrome.titleArea = m_options.titleArea;
    m_background = m_chrome.background;
    m_title = m_chrome.title;
    m_description = m_chrome.description;
    m_menuLabel = m_chrome.menuLabel;
    m_closeLabel = m_chrome.closeLabel;
    m_minLabel = m_chrome.minimiseLabel;
    m_pictureFrame = m_chrome.pictureFrame;
    m_cmd = m_chrome.commands;
    // These labels are watched so eventFilter can drag the window from the background and open the
    // menu, close or minimise from the labels.
    for (QLabel* l : {m_chrome.background, m_menuLabel, m_closeLabel, m_minLabel})
        l->installEventFilter(this);
    // The four picture buttons report only their index; commandButtonClicked turns each button's
    // current tag into a command.
    for (int i = 0; i < 4; ++i)
        connect(m_cmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { commandButtonClicked(i); });

    m_status = new FrameStatusStrip(this);
    m_status->hide();

    m_trainingArea = new QWidget(this);
    m_trainingArea->setObjectName(QStringLiteral("PicTm"));
    m_trainingArea->setAutoFillBackground(true);
    m_trainingArea->hide();

    m_settings = new FrameSettingsPanel(context(), m_options.rows, this);
    m_announce = new FrameAnnouncePanel(context(), this);
    m_announce->hide();
    // A press acts only while the panel is visible; the tag is read again from the panel by
    // pressAnnouncement.
    connect(m_announce, &FrameAnnouncePanel::pressed, this, [this](int i, const QString& tag) {
        if (m_announce->isVisible())
            pressAnnouncement(i);
        (void)tag;
    });

    // Both buttons act only while m_machine says the settings are open.
    connect(m_settings->okButton(), &QPushButton::clicked, this, [this] {
        if (m_machine.settingsOpen())
            confirmSettings();
    });
    connect(m_settings->cancelButton(), &QPushButton::clicked, this, [this] {
        if (m_machine.settingsOpen())
            cancelSettings();
    });
    // Every checked field's focus-out reaches eventFilter, which validates the value being left.
    for (QWidget* field : m_settings->checkedFields())
        field->installEventFilter(this);
    if (QComboBox* colour = m_settings->colour())
        connect(colour, &QComboBox::currentIndexChanged, this, &TrainingFrame::applyColourChoice);
    if (QCheckBox* on = m_settings->musicOn()) {
        connect(on, &QCheckBox::toggled, this, [this](bool checked) {
            // The choice is written straight into the context. Unticking stops the music at once;
            // ticking does not start it.
            context().MusicOn = checked ? 1 : 0;
            if (!checked)
                StopBackgroundMusic(context(), m_services.sound);
        });
    }
    if (QCheckBox* percent = m_settings->percent()) {
        // The 60/100 rows take room of their own: the panel and its frame grow and shrink with them.
        connect(percent, &QCheckBox::toggled, this, [this] {
            // m_loaded stays false until finishLoading has set the panel up, so no layout runs on
            // a half-built window.
            if (m_loaded)
                layoutChrome();
        });
    }
    if (m_options.rangeDisablesDigits)
        m_settings->linkRangeToDigits();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The interval is set in start from clockIntervalMs() and can be changed later with
    // setClockInterval.
    connect(m_timer, &QTimer::timeout, this, &TrainingFrame::tickNow);
}

void TrainingFrame::buildMenu() {
    m_menu = new QMenu(QStringLiteral("操作(&C)"), this);
    m_menu->setObjectName(QStringLiteral("caozuo"));
    for (int i = 0; i < 6; ++i) {
        QAction* a = m_menu->addAction(MenuCaptions[static_cast<size_t>(i)]);
        a->setObjectName(QStringLiteral("cz_%1").arg(i));
        // Each item goes through invoke, so a disabled command does nothing even if triggered.
        connect(a, &QAction::triggered, this, [this, i] { invoke(static_cast<FrameCommand>(i)); });
        m_items[static_cast<size_t>(i)] = a;
    }
    // Alt+C, as the label's "(&C)" promises.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // The shortcut follows the same rule as a click on the label: no menu while the label is
        // disabled, that is while the settings are open.
        if (m_menuLabel->isEnabled())
            m_menu->popup(m_menuLabel->mapToGlobal(QPoint(0, m_menuLabel->height())));
    });
    syncMenu();
}

// Reads the shared context, so it runs after construction; it sets m_loaded and leaves the window
// on the first settings panel.
void TrainingFrame::finishLoading() {
    TrainingContext& ctx = context();
    // Centre horizontally, a quarter of the free height from the top.
    if (QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
        // With a free area of 1920×1040 at the origin and an 800×600 window, the window goes to x
        // 560, y 110.
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 4);
    }
    m_status->user()->setText(FrameTexts::userLine(ctx));
    listsLoaded();
    m_description->setText(FrameTexts::wrappedDescription(m_options.description, m_options.descriptionWidth));
    if (QComboBox* music = m_settings->music()) {
        music->clear();
        music->addItems(FrameSettings::musicFiles(ctx.ProgramFolder));
    }
    if (QCheckBox* on = m_settings->musicOn()) {
        const QSignalBlocker block(on);
        on->setChecked(ctx.MusicOn == 1);
    }
    if (QComboBox* colour = m_settings->colour()) {
        const QSignalBlocker block(colour);
        colour->setCurrentIndex(m_options.defaultColour);
    }
    // The colour list's signal was blocked above, so the choice is applied here directly and
    // m_back and m_text are set once.
    applyColourChoice(m_options.defaultColour);
    // Taken after every default is in place; cancelSettings returns to this snapshot while the
    // machine is still in its first settings.
    m_loadSnapshot = m_settings->snapshot();
    m_snapshot = m_loadSnapshot;

    // Opening state: the settings panel with only "确定", no picture buttons, no menu, no drag.
    setIdleButtons();
    showCommandButtons(false);
    m_settings->showCancel(false);
    m_dragEnabled = false;
    m_loaded = true;
    layoutChrome();
    showIdleTexts(false);
    m_pictureFrame->show();
    m_settings->show();
    m_settings->raise();
    m_settings->focusFirstField();
    syncMenu();
}

// The texts show only when asked for, in the settings or idle state, and with the training area
// hidden.
void TrainingFrame::showIdleTexts(bool show) {
    // The big title and the description stand only on the idle window, never under a panel.
    const bool idle = m_machine.state() == RunState::Settings || m_machine.state() == RunState::Idle;
    m_title->setVisible(show && idle && !m_trainingArea->isVisible());
    m_description->setVisible(show && idle && !m_trainingArea->isVisible());
}

void TrainingFrame::layoutChrome() {
    m_chrome.layout(this, m_settings, m_announce, m_status, m_trainingArea);
}

void TrainingFrame::syncMenu() {
    for (int i = 0; i < 6; ++i)
        m_items[static_cast<size_t>(i)]->setEnabled(m_machine.enabled(static_cast<FrameCommand>(i)));
    // The menu label is disabled while the settings panel is open.
    m_menuLabel->setEnabled(!m_machine.settingsOpen());
}

QAction* TrainingFrame::menuItem(FrameCommand command) const {
    if (command == FrameCommand::None)
        return nullptr;
    return m_items[static_cast<size_t>(command)];
}

void TrainingFrame::invoke(FrameCommand command) {
    // Every command is checked against the state machine first, so buttons and menu obey one rule.
    if (!m_machine.enabled(command))
        return;
    switch (command) {
    case FrameCommand::Settings:
        openSettings();
        break;
    case FrameCommand::Start:
        start();
        break;
    case FrameCommand::Pause:
        pause();
        break;
    case FrameCommand::Stop:
        stop();
        break;
    case FrameCommand::Review:
        onReview();
        break;
    case FrameCommand::Return:
        doReturn(true);
        break;
    case FrameCommand::None:
        break;
    }
    syncMenu();
}

void TrainingFrame::openSettings() {
    // The snapshot is taken before the panel shows, so Cancel can put back the values it had on
    // opening.
    m_snapshot = m_settings->snapshot();
    rememberModuleSettings();
    onSettingsOpening();
    m_machine.openSettings();
    // Cancel is offered only after the first settings have been confirmed.
    m_settings->showCancel(!m_machine.firstSettings());
    layoutChrome();
    showIdleTexts(false);
    m_pictureFrame->show();
    m_settings->show();
    m_settings->raise();
    m_settings->focusFirstField();
    m_dragEnabled = false;
    showCommandButtons(false);
    syncMenu();
}

bool TrainingFrame::checkLeavingField(QObject* field) {
    // Returns true when the field's value is acceptable; otherwise it warns and sends the focus
    // back, returning false.
    const std::optional<FrameFieldProblem> problem = m_settings->problemFor(field, m_options.checkMinutesOnLeave);
    if (!problem)
        return true;
    // Sending the focus back makes the field just entered lose it again; while this warning is
    // handled that field is not checked, or two wrong fields would hand the focus back and forth.
    m_checkingField = true;
    m_services.dialogs.message(problem->text, problem->title, problem->icon);
    static_cast<QWidget*>(field)->setFocus(Qt::OtherFocusReason);
    m_checkingField = false;
    return false;
}

bool TrainingFrame::confirmSettings() {
    // A field holding a wrong value as the panel closes keeps the panel open, so the focus can
    // go back to it.
    QWidget* focused = QApplication::focusWidget();
    // Only the field that has the focus is checked here; the others were checked as they lost the
    // focus.
    if (focused && m_settings->checkedFields().contains(focused)) {
        if (!checkLeavingField(focused))
            return false;
    }
    if (!acceptModuleSettings())
        return false;
    if (QComboBox* music = m_settings->music()) {
        const QString file = music->currentText();
        if (!file.isEmpty()) {
            const QString path = QStringLiteral("sound\\") + file;
            // Comparing with the current music file keeps a confirm from restarting the track
            // already playing.
            if (path != context().MusicFile)
                PlayBackgroundMusic(context(), m_services.sound, path);
        }
    }
    closeSettingsPanel();
    return true;
}

void TrainingFrame::cancelSettings() {
    // Before the first confirm there is no later snapshot, so Cancel goes back to the state
    // loading left.
    m_settings->restore(m_machine.firstSettings() ? m_loadSnapshot : m_snapshot);
    restoreModuleSettings();
    closeSettingsPanel();
}

void TrainingFrame::closeSettingsPanel() {
    // While the panel hides, its fields lose the focus; m_closingPanel stops eventFilter from
    // checking them then.
    m_closingPanel = true;
    m_settings->hide();
    m_pictureFrame->hide();
    m_closingPanel = false;
    m_machine.closeSettings();
    focusWhatIsShown();
    showIdleTexts(true);
    const bool running = m_machine.state() == RunState::Running || m_machine.state() == RunState::Paused;
    // With a pause or end panel showing, the picture buttons stay hidden and dragging stays off,
    // as showAnnouncement left them.
    if (!m_machine.announcementShown()) {
        // While a run goes on only its pause and stop buttons stand.
        m_cmd[0]->setVisible(!running);
        m_cmd[1]->show();
        m_cmd[2]->show();
        m_cmd[3]->setVisible(!running);
        m_dragEnabled = true;
    }
    syncMenu();
    onSettingsClosed();
}

bool TrainingFrame::copySettingsToContext() {
    m_settings->copyTo(context(), m_services.random);
    if (m_settings->range())
        m_status->range()->setText(m_settings->range()->currentText());
    return true;
}

void TrainingFrame::start() {
    // Start over a shown end panel first dismisses it as "再见" does, so the finished run is kept.
    if (m_machine.state() == RunState::Ended && m_machine.announcementShown())
        farewell();
    // The random source is reseeded before copyTo, which draws from it.
    m_services.random.reseed();
    if (!copySettingsToContext())
        return;
    if (!prepareRun())
        return;
    setRunningButtons();
    m_settings->hide();
    m_pictureFrame->hide();
    m_title->hide();
    m_description->hide();
    m_trainingArea->show();
    m_status->show();
    m_machine.start();
    syncMenu();
    m_dragEnabled = true;
    beginRun();
    // The clock starts after beginRun, and the first display is the reading for zero elapsed
    // seconds.
    m_clock.start(m_services.clock.nowMs());
    showClockText(clockLine(RunClock::read(0, context().TimeLimit)));
    showScore(context().Score);
    showProgress(0);
    m_timer->setInterval(clockIntervalMs());
    m_timer->start();
    focusWhatIsShown();
    runStarted();
}

void TrainingFrame::tickNow() {
    tick(m_services.clock.nowMs());
}

// The time is passed in, so tickNow feeds the service clock and ticks only count while m_machine
// reports the clock running.
void TrainingFrame::tick(qint64 nowMs) {
    if (!m_machine.clockRunning())
        return;
    TrainingContext& ctx = context();
    const RunClock::Reading r = RunClock::read(m_clock.elapsedSeconds(nowMs), ctx.TimeLimit);
    showClockText(clockLine(r));
    ctx.Score = scoreNow();
    showScore(ctx.Score);
    ctx.DurationText = r.clockText;
    showProgress(r.fraction);
    // onTimeUp runs first; stop follows only if m_machine still allows Stop afterwards.
    if (r.timeUp) {
        onTimeUp();
        if (m_machine.enabled(FrameCommand::Stop))
            stop();
        syncMenu();
    }
}

float TrainingFrame::scoreNow() const {
    const TrainingContext& ctx = context();
    ScoreRule rule;
    rule.penaltyPerError = ctx.PenaltyPerError;
    // Percent scoring is on only when the panel has that box and it is ticked.
    rule.percentScale = m_settings->percent() && m_settings->percent()->isChecked();
    rule.count60 = ctx.Count60;
    rule.count100 = ctx.Count100;
    return rule.score(ctx.RightCount, ctx.WrongCount);
}

void TrainingFrame::pause() {
    if (m_machine.state() != RunState::Running)
        return;
    // The timer and clock stop before the pause panel shows, so time spent paused is not counted.
    m_timer->stop();
    m_clock.pause(m_services.clock.nowMs());
    onPausing();
    m_machine.pause();
    showAnnouncement(pauseAnnouncement());
    syncMenu();
}

void TrainingFrame::resume() {
    // Nothing happens when m_machine refuses to resume.
    if (!m_machine.resume())
        return;
    m_clock.resume(m_services.clock.nowMs());
    m_timer->start();
    hideAnnouncement();
    m_cmd[1]->show();
    m_cmd[2]->show();
    onResumed();
    syncMenu();
}

void TrainingFrame::stop() {
    if (m_machine.state() != RunState::Running && m_machine.state() != RunState::Paused)
        return;
    m_timer->stop();
    // The module settles the entry in hand once, as a stopped run judges it; after this the run
    // takes no more input, so the score of its final counts is the one panel, strip and history
    // row show (not the score of the last clock tick).
    onStopping();
    m_clock.stop(m_services.clock.nowMs());
    m_machine.stop();
    context().Score = scoreNow();
    showScore(context().Score);
    showAnnouncement(endAnnouncement());
    focusWhatIsShown();
    syncMenu();
}

FrameAnnouncement TrainingFrame::pauseAnnouncement() const {
    return FrameTexts::pausePanel(m_options.pauseLine3);
}

FrameAnnouncement TrainingFrame::endAnnouncement() const {
    return FrameTexts::endPanel(context(), m_status->clock()->text());
}

void TrainingFrame::farewell() {
    // Only an ended run whose end panel still shows is saved, so one run gives one history row.
    if (m_machine.state() != RunState::Ended || !m_machine.announcementShown())
        return;
    m_trainingArea->hide();
    m_status->hide();
    beforeRecord();
    // The record is saved before m_machine leaves the ended state.
    SaveHistoryRecord(m_services);
    m_machine.farewell();
    setIdleButtons();
    hideAnnouncement();
    showIdleTexts(true);
    syncMenu();
    onFarewell();
    focusWhatIsShown();
}

void TrainingFrame::doReturn(bool stopMusic) {
    // Nothing happens when m_machine refuses to close.
    if (!m_machine.close())
        return;
    m_timer->stop();
    // The window hides before returnedToMenu is emitted; close() then deletes it because of
    // WA_DeleteOnClose.
    hide();
    emit returnedToMenu();
    if (stopMusic)
        StopBackgroundMusic(context(), m_services.sound);
    close();
}

void TrainingFrame::showAnnouncement(const FrameAnnouncement& announcement) {
    m_announce->present(announcement);
    m_announce->show();
    m_announce->raise();
    // While a panel shows, m_machine knows it (runTakesInput depends on this), the window cannot
    // be dragged and the picture buttons hide.
    m_machine.setAnnouncementShown(true);
    m_dragEnabled = false;
    showCommandButtons(false);
}

void TrainingFrame::hideAnnouncement() {
    m_announce->hide();
    m_machine.setAnnouncementShown(false);
    m_dragEnabled = true;
}

// Stops the timer and clock and tells m_machine, so tick ignores the time until releaseClock
// resumes all three.
void TrainingFrame::holdClock() {
    m_timer->stop();
    m_clock.pause(m_services.clock.nowMs());
    m_machine.holdClock(true);
}

void TrainingFrame::releaseClock() {
    m_clock.resume(m_services.clock.nowMs());
    m_machine.holdClock(false);
    m_timer->start();
}

void TrainingFrame::pressAnnouncement(int index) {
    if (!m_machine.announcementShown())
        return;
    const QString tag = m_announce->tag(index);
    // An empty tag or a hidden button is ignored.
    if (tag.isEmpty() || m_announce->button(index)->isHidden())
        return;
    // The module's own handler answers first; true means it dealt with the button.
    if (announcementButton(index, tag)) {
        syncMenu();
        return;
    }
    // "继续玩" resumes, "不玩了" stops and "再见" dismisses an end panel.
    if (tag == QStringLiteral("继续玩"))
        resume();
    else if (tag == QStringLiteral("不玩了"))
        stop();
    else if (tag == QStringLiteral("再见"))
        farewell();
    syncMenu();
}

void TrainingFrame::showCommandButtons(bool show) {
    for (FramePictureButton* b : m_cmd)
        b->setVisible(show);
}

void TrainingFrame::setIdleButtons() {
    // The tags decide the command each button gives (see commandButtonClicked), so they must read
    // as commandForTag expects.
    m_cmd[0]->setTag(QStringLiteral("F1设置"));
    m_cmd[1]->setTag(QStringLiteral("F2开始"));
    m_cmd[2]->setTag(QStringLiteral("ESC返回"));
    m_cmd[3]->setTag(QStringLiteral("F6查看"));
    showCommandButtons(true);
}

void TrainingFrame::setRunningButtons() {
    m_cmd[0]->hide();
    // While running only buttons 1 and 2 stand; button 1's tag comes from the options.
    m_cmd[1]->setTag(m_options.runningPauseTag);
    m_cmd[1]->show();
    m_cmd[2]->setTag(QStringLiteral("F4结束"));
    m_cmd[2]->show();
    m_cmd[3]->hide();
}

void TrainingFrame::commandButtonClicked(int index) {
    // The same tag can mean different commands depending on whether the clock is running, which is
    // why that state is passed in.
    const FrameCommand command =
        RunStateMachine::commandForTag(m_cmd[static_cast<size_t>(index)]->tag(), m_machine.clockRunning());
    invoke(command);
}

void TrainingFrame::showClockText(const QString& text) {
    m_status->clock()->setText(text);
}
void TrainingFrame::showProgress(double fraction) {
    m_status->setProgress(fraction);
}
void TrainingFrame::showScore(float score) {
    m_status->score()->setText(m_options.scorePrefix + FrameTexts::scoreLabel(score));
}
QString TrainingFrame::clockLine(const RunClock::Reading& reading) const {
    return m_options.clockShowsLimit ? reading.limitText : reading.clockText;
}
void TrainingFrame::setClockInterval(int ms) {
    m_timer->setInterval(ms);
}

void TrainingFrame::applyColourChoice(int index) {
    const auto [back, text] = FrameSettingsPanel::colourPair(index);
    m_back = back;
    m_text = text;
    applyColours(m_back, m_text);
}

void TrainingFrame::applyColours(const QColor& back, const QColor& text) {
    QPalette p = m_trainingArea->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    m_trainingArea->setPalette(p);
}

bool TrainingFrame::frameKey(QKeyEvent* event) {
    return m_keyPreview->frameKey(event);
}

bool TrainingFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (!m_closingPanel && !m_checkingField && m_machine.settingsOpen() &&
            m_settings->checkedFields().contains(static_cast<QWidget*>(watched))) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A switch to another window or an opening popup moves the focus without the user
            // leaving the field, so no check is made.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                checkLeavingField(watched);
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A left press on the background starts a drag only when dragging is enabled; the press is
        // consumed.
        if (watched == m_background && me->button() == Qt::LeftButton && m_dragEnabled) {
            m_dragging = true;
            m_dragOrigin = me->globalPosition().toPoint();
            return true;
        }
        if (watched == m_menuLabel && m_menuLabel->isEnabled()) {
            m_menu->popup(m_menuLabel->mapToGlobal(QPoint(0, m_menuLabel->height())));
            return true;
        }
        if (watched == m_closeLabel) {
            invoke(FrameCommand::Return);
            return true;
        }
        if (watched == m_minLabel) {
            showMinimized();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (watched == m_background && m_dragging) {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint now = me->globalPosition().toPoint();
            // The window moves by the distance since the last move event, and that position
            // becomes the new origin.
            move(pos() + (now - m_dragOrigin));
            m_dragOrigin = now;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Any release on the background ends a drag.
        if (watched == m_background)
            m_dragging = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TrainingFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // m_activated makes firstActivation run on the first show only, not on a later restore from
    // minimised.
    if (!m_activated) {
        m_activated = true;
        firstActivation();
    }
}

void TrainingFrame::firstActivation() {
    // Once per opening: a random piece of background music from the list.
    m_services.random.reseed();
    QComboBox* music = m_settings->music();
    if (!music)
        return;
    const std::optional<int> pick = FrameSettings::randomMusicIndex(music->count(), m_services.random);
    // When randomMusicIndex gives no index, no music is chosen or played.
    if (!pick)
        return;
    music->setCurrentIndex(*pick);
    PlayBackgroundMusic(context(), m_services.sound, QStringLiteral("sound\\") + music->currentText());
}
