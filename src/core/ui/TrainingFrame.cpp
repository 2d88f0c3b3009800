#include "core/ui/TrainingFrame.h"

#include "core/HistoryRecords.h"
#include "core/Music.h"
#include "core/NumberText.h"
#include "core/ScoreRule.h"
#include "core/TrainingContext.h"
#include "core/ui/FrameAnnouncePanel.h"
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
const QString StartTag = QStringLiteral("F2开始");

const std::array<QString, 6> MenuCaptions{QStringLiteral("参数设置(&A)"), QStringLiteral("开始练习(&B)"),
                                          QStringLiteral("暂停练习(&C)"), QStringLiteral("停止(&D)"),
                                          QStringLiteral("查看(&E)"),     QStringLiteral("返回(&F)")};
} // namespace

// The window sees every key before its controls: an application-wide filter hands the keys
// of this window's widgets to the frame first. It is an object of its own so that the modules'
// event filters on their controls run only after the frame has had its say.
class FrameKeyPreview : public QObject {
public:
    explicit FrameKeyPreview(TrainingFrame* frame) : QObject(frame), m_frame(frame) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            return m_frame->previewKey(watched, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    TrainingFrame* m_frame;
};

TrainingFrame::TrainingFrame(Services& services, FrameOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services), m_options(std::move(options)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_options.windowTitle);
    setFixedSize(m_options.windowSize);
    buildChrome();
    buildMenu();
    m_keyPreview = new FrameKeyPreview(this);
    qApp->installEventFilter(m_keyPreview);
}

TrainingFrame::~TrainingFrame() {
    qApp->removeEventFilter(m_keyPreview);
}

bool TrainingFrame::previewKey(QObject* receiver, QKeyEvent* event) {
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w || w->window() != this || m_machine.state() == RunState::Closed)
        return false;
    return moduleKey(event) || frameKey(event);
}

void TrainingFrame::buildChrome() {
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("PicBj"));
    m_background->setGeometry(rect());
    m_background->setAutoFillBackground(true);
    {
        auto* bg = static_cast<QLabel*>(m_background);
        QPixmap picture(context().programPath(QStringLiteral("image\\背景.jpg")));
        if (!picture.isNull()) {
            bg->setPixmap(picture);
            bg->setScaledContents(true);
        } else {
            bg->setStyleSheet(
                QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe9f5, stop:1 #b9cde6);"));
        }
    }
    m_background->installEventFilter(this);

    m_menuLabel = new QLabel(QStringLiteral("操作(&C)"), this);
    m_menuLabel->setObjectName(QStringLiteral("LabCz"));
    m_menuLabel->setCursor(Qt::PointingHandCursor);
    m_menuLabel->installEventFilter(this);
    m_closeLabel = new QLabel(QStringLiteral("×"), this);
    m_closeLabel->setObjectName(QStringLiteral("LabKz_0"));
    m_minLabel = new QLabel(QStringLiteral("_"), this);
    m_minLabel->setObjectName(QStringLiteral("LabKz_1"));
    for (QLabel* l : {m_closeLabel, m_minLabel}) {
        QFont f = l->font();
        f.setPointSize(14);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    m_title = new QLabel(m_options.title, this);
    m_title->setObjectName(QStringLiteral("labBt"));
    QFont tf = m_title->font();
    tf.setPointSize(72);
    tf.setBold(true);
    m_title->setFont(tf);
    m_title->setAlignment(Qt::AlignCenter);

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("LbTs"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont df = m_description->font();
    df.setPointSize(12);
    m_description->setFont(df);

    m_status = new FrameStatusStrip(this);
    m_status->hide();

    m_trainingArea = new QWidget(this);
    m_trainingArea->setObjectName(QStringLiteral("PicTm"));
    m_trainingArea->setAutoFillBackground(true);
    m_trainingArea->hide();

    for (int i = 0; i < 4; ++i) {
        auto* b = new FramePictureButton(context(), QStringLiteral("ImgCmd_%1").arg(i), this);
        b->setFixedSize(120, 44);
        connect(b, &QPushButton::clicked, this, [this, i] { commandButtonClicked(i); });
        m_cmd[static_cast<size_t>(i)] = b;
    }

    auto* pictureFrame = new QLabel(this);
    pictureFrame->setObjectName(QStringLiteral("ImgKJ"));
    const QPixmap border(context().programPath(QStringLiteral("image\\边框.png")));
    if (!border.isNull()) {
        pictureFrame->setPixmap(border);
        pictureFrame->setScaledContents(true);
    } else {
        pictureFrame->setFrameShape(QFrame::Panel);
        pictureFrame->setFrameShadow(QFrame::Raised);
        pictureFrame->setLineWidth(4);
        pictureFrame->setStyleSheet(QStringLiteral("#ImgKJ { background-color: rgba(70, 110, 160, 120); }"));
    }
    m_pictureFrame = pictureFrame;

    m_settings = new FrameSettingsPanel(context(), m_options.rows, this);
    m_announce = new FrameAnnouncePanel(context(), this);
    m_announce->hide();
    connect(m_announce, &FrameAnnouncePanel::pressed, this, [this](int i, const QString& tag) {
        if (m_announce->isVisible())
            pressAnnouncement(i);
        (void)tag;
    });

    connect(m_settings->okButton(), &QPushButton::clicked, this, [this] {
        if (m_machine.settingsOpen())
            confirmSettings();
    });
    connect(m_settings->cancelButton(), &QPushButton::clicked, this, [this] {
        if (m_machine.settingsOpen())
            cancelSettings();
    });
    for (QWidget* field : {static_cast<QWidget*>(m_settings->minutes()), static_cast<QWidget*>(m_settings->count60()),
                           static_cast<QWidget*>(m_settings->count100())}) {
        if (field)
            field->installEventFilter(this);
    }
    if (QComboBox* colour = m_settings->colour())
        connect(colour, &QComboBox::currentIndexChanged, this, &TrainingFrame::applyColourChoice);
    if (QCheckBox* on = m_settings->musicOn()) {
        connect(on, &QCheckBox::toggled, this, [this](bool checked) {
            context().MusicOn = checked ? 1 : 0;
            if (!checked)
                StopBackgroundMusic(context(), m_services.sound);
        });
    }
    if (m_options.rangeDisablesDigits && m_settings->range() && m_settings->intDigits()) {
        connect(m_settings->range(), &QComboBox::currentIndexChanged, this, [this](int index) {
            const bool random = index == 0;
            m_settings->intDigits()->setEnabled(random);
            m_settings->decDigits()->setEnabled(random);
        });
    }

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &TrainingFrame::tickNow);
}

void TrainingFrame::buildMenu() {
    m_menu = new QMenu(QStringLiteral("操作(&C)"), this);
    m_menu->setObjectName(QStringLiteral("caozuo"));
    for (int i = 0; i < 6; ++i) {
        QAction* a = m_menu->addAction(MenuCaptions[static_cast<size_t>(i)]);
        a->setObjectName(QStringLiteral("cz_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { invoke(static_cast<FrameCommand>(i)); });
        m_items[static_cast<size_t>(i)] = a;
    }
    // Alt+C, as the label's "(&C)" promises.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (m_menuLabel->isEnabled())
            m_menu->popup(m_menuLabel->mapToGlobal(QPoint(0, m_menuLabel->height())));
    });
    syncMenu();
}

void TrainingFrame::finishLoading() {
    TrainingContext& ctx = context();
    // Centre horizontally, a quarter of the free height from the top.
    if (QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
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
    applyColourChoice(m_options.defaultColour);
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

void TrainingFrame::showIdleTexts(bool show) {
    // The big title and the description stand only on the idle window, never under a panel.
    const bool idle = m_machine.state() == RunState::Settings || m_machine.state() == RunState::Idle;
    m_title->setVisible(show && idle && !m_trainingArea->isVisible());
    m_description->setVisible(show && idle && !m_trainingArea->isVisible());
}

void TrainingFrame::layoutChrome() {
    const int w = width();
    const int h = height();
    m_background->setGeometry(0, 0, w, h);
    m_menuLabel->setGeometry(12, 8, 90, 24);
    m_minLabel->setGeometry(w - 60, 4, 26, 26);
    m_closeLabel->setGeometry(w - 32, 4, 26, 26);
    const int titleHeight = 120;
    m_title->setGeometry(0, (h - titleHeight) / 3 - 120, w, titleHeight);
    m_description->setGeometry(w / 2 - 330, m_title->geometry().bottom() + 10, 660,
                               h - m_title->geometry().bottom() - 90);
    m_status->setGeometry(10, 36, w - 20, 30);
    m_trainingArea->setGeometry(10, 72, w - 20, h - 72 - 64);
    const int bw = 120, gap = 24;
    const int left = (w - 4 * bw - 3 * gap) / 2;
    for (int i = 0; i < 4; ++i)
        m_cmd[static_cast<size_t>(i)]->move(left + i * (bw + gap), h - 56);
    m_announce->move((w - m_announce->width()) / 2, (h - m_announce->height()) / 2);
    m_settings->adjustSize();
    const QSize ps = m_settings->sizeHint().expandedTo(QSize(380, 0));
    m_settings->resize(ps);
    const QRect frame((w - ps.width()) / 2 - 32, (h - ps.height()) / 2 - 16, ps.width() + 64, ps.height() + 32);
    m_pictureFrame->setGeometry(frame);
    m_settings->move(frame.left() + 32, frame.top() + 16);
    m_background->lower();
    m_pictureFrame->raise();
    m_settings->raise();
    m_announce->raise();
}

void TrainingFrame::syncMenu() {
    for (int i = 0; i < 6; ++i)
        m_items[static_cast<size_t>(i)]->setEnabled(m_machine.enabled(static_cast<FrameCommand>(i)));
    m_menuLabel->setEnabled(!m_machine.settingsOpen());
}

QAction* TrainingFrame::menuItem(FrameCommand command) const {
    if (command == FrameCommand::None)
        return nullptr;
    return m_items[static_cast<size_t>(command)];
}

void TrainingFrame::invoke(FrameCommand command) {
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
    m_snapshot = m_settings->snapshot();
    rememberModuleSettings();
    m_machine.openSettings();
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
    std::optional<FrameFieldProblem> problem;
    if (field == m_settings->minutes() && m_options.checkMinutesOnLeave)
        problem = FrameSettings::checkMinutes(m_settings->minutes()->text());
    else if (field == m_settings->count60())
        problem = FrameSettings::checkCount60(m_settings->count60()->text(), m_settings->count100()->text());
    else if (field == m_settings->count100())
        problem = FrameSettings::checkCount100(m_settings->count100()->text(), m_settings->count60()->text());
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
    if (focused &&
        (focused == m_settings->minutes() || focused == m_settings->count60() || focused == m_settings->count100())) {
        if (!checkLeavingField(focused))
            return false;
    }
    if (!acceptModuleSettings())
        return false;
    if (QComboBox* music = m_settings->music()) {
        const QString file = music->currentText();
        if (!file.isEmpty()) {
            const QString path = QStringLiteral("sound\\") + file;
            if (path != context().MusicFile)
                PlayBackgroundMusic(context(), m_services.sound, path);
        }
    }
    closeSettingsPanel();
    return true;
}

void TrainingFrame::cancelSettings() {
    m_settings->restore(m_machine.firstSettings() ? m_loadSnapshot : m_snapshot);
    restoreModuleSettings();
    closeSettingsPanel();
}

void TrainingFrame::closeSettingsPanel() {
    m_closingPanel = true;
    m_settings->hide();
    m_pictureFrame->hide();
    m_closingPanel = false;
    m_machine.closeSettings();
    showIdleTexts(true);
    const bool running = m_machine.state() == RunState::Running || m_machine.state() == RunState::Paused;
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
    TrainingContext& ctx = context();
    if (QComboBox* range = m_settings->range()) {
        if (range->currentIndex() < 0)
            range->setCurrentIndex(0);
        ctx.RangeText = range->currentText();
        if (range->currentIndex() == 1) {
            // "随机数据快": one of the stored titles; with none stored the run uses random numbers.
            const std::optional<int> pick = FrameSettings::randomBlockIndex(range->count(), m_services.random);
            ctx.RangeText = pick ? range->itemText(*pick) : range->itemText(0);
        }
        ctx.RangeChoice = static_cast<std::int16_t>(range->currentIndex());
        m_status->range()->setText(range->currentText());
    }
    if (m_settings->intDigits()) {
        ctx.DecDigits = static_cast<std::int16_t>(NumberText::leadingNumber(m_settings->decDigits()->currentText()));
        ctx.IntDigits = static_cast<std::int16_t>(NumberText::leadingNumber(m_settings->intDigits()->currentText()));
        ctx.DecDigitsChoice = static_cast<std::int16_t>(m_settings->decDigits()->currentIndex());
        ctx.IntDigitsChoice = static_cast<std::int16_t>(m_settings->intDigits()->currentIndex());
    }
    if (m_settings->minutes())
        ctx.TimeLimit = static_cast<float>(NumberText::leadingNumber(m_settings->minutes()->text()));
    if (m_settings->penalty())
        ctx.PenaltyPerError =
            static_cast<std::int16_t>(NumberText::leadingNumber(m_settings->penalty()->currentText()));
    if (m_settings->count60()) {
        ctx.Count60 = static_cast<float>(NumberText::leadingNumber(m_settings->count60()->text()));
        ctx.Count100 = static_cast<float>(NumberText::leadingNumber(m_settings->count100()->text()));
    }
    return true;
}

void TrainingFrame::start() {
    // Start over a shown end panel first dismisses it as "再见" does, so the finished run is kept.
    if (m_machine.state() == RunState::Ended && m_machine.announcementShown())
        farewell();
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
    m_clock.start(m_services.clock.nowMs());
    m_status->clock()->setText(RunClock::read(0, context().TimeLimit).limitText);
    showProgress(0);
    m_timer->setInterval(clockIntervalMs());
    m_timer->start();
}

void TrainingFrame::tickNow() {
    tick(m_services.clock.nowMs());
}

void TrainingFrame::tick(qint64 nowMs) {
    if (!m_machine.clockRunning())
        return;
    TrainingContext& ctx = context();
    const RunClock::Reading r = RunClock::read(m_clock.elapsedSeconds(nowMs), ctx.TimeLimit);
    showClockText(r.limitText);
    ctx.Score = scoreNow();
    showScore(ctx.Score);
    ctx.DurationText = r.clockText;
    showProgress(r.fraction);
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
    rule.percentScale = m_settings->percent() && m_settings->percent()->isChecked();
    rule.count60 = ctx.Count60;
    rule.count100 = ctx.Count100;
    return rule.score(ctx.RightCount, ctx.WrongCount);
}

void TrainingFrame::pause() {
    if (m_machine.state() != RunState::Running)
        return;
    m_timer->stop();
    m_clock.pause(m_services.clock.nowMs());
    onPausing();
    m_machine.pause();
    showAnnouncement(FrameTexts::pausePanel(m_options.pauseLine3));
    syncMenu();
}

void TrainingFrame::resume() {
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
    onStopping();
    m_clock.stop(m_services.clock.nowMs());
    m_machine.stop();
    showAnnouncement(endAnnouncement());
    syncMenu();
}

FrameAnnouncement TrainingFrame::endAnnouncement() const {
    return FrameTexts::endPanel(context(), m_status->clock()->text());
}

void TrainingFrame::farewell() {
    if (m_machine.state() != RunState::Ended || !m_machine.announcementShown())
        return;
    m_trainingArea->hide();
    m_status->hide();
    beforeRecord();
    WriteHistoryRecord(context(), m_services.db, m_services.clock);
    m_machine.farewell();
    setIdleButtons();
    hideAnnouncement();
    showIdleTexts(true);
    syncMenu();
    onFarewell();
}

void TrainingFrame::doReturn(bool stopMusic) {
    if (!m_machine.close())
        return;
    m_timer->stop();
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
    m_machine.setAnnouncementShown(true);
    m_dragEnabled = false;
    showCommandButtons(false);
}

void TrainingFrame::hideAnnouncement() {
    m_announce->hide();
    m_machine.setAnnouncementShown(false);
    m_dragEnabled = true;
}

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
    if (tag.isEmpty() || m_announce->button(index)->isHidden())
        return;
    if (announcementButton(index, tag)) {
        syncMenu();
        return;
    }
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
    m_cmd[0]->setTag(QStringLiteral("F1设置"));
    m_cmd[1]->setTag(StartTag);
    m_cmd[2]->setTag(QStringLiteral("ESC返回"));
    m_cmd[3]->setTag(QStringLiteral("F6查看"));
    showCommandButtons(true);
}

void TrainingFrame::setRunningButtons() {
    m_cmd[0]->hide();
    m_cmd[1]->setTag(m_options.runningPauseTag);
    m_cmd[1]->show();
    m_cmd[2]->setTag(QStringLiteral("F4结束"));
    m_cmd[2]->show();
    m_cmd[3]->hide();
}

void TrainingFrame::commandButtonClicked(int index) {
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
    m_status->score()->setText(FrameTexts::scoreLabel(score));
}

void TrainingFrame::applyColourChoice(int index) {
    switch (index) {
    case 1:
        m_back = Qt::black;
        m_text = Qt::white;
        break;
    case 2:
        m_back = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        m_text = Qt::white;
        break;
    case 3:
        m_back = QColor(128, 187, 248);
        m_text = Qt::black;
        break;
    default:
        m_back = Qt::white;
        m_text = Qt::black;
        break;
    }
    applyColours(m_back, m_text);
}

void TrainingFrame::applyColours(const QColor& back, const QColor& text) {
    QPalette p = m_trainingArea->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    m_trainingArea->setPalette(p);
}

bool TrainingFrame::frameKey(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F6) {
        invoke(RunStateMachine::commandForFunctionKey(key - Qt::Key_F1 + 1));
        return true;
    }
    const bool button0Tagged = !m_announce->tag(0).isEmpty() && !m_announce->button(0)->isHidden();
    const bool startTag = m_cmd[1]->tag() == StartTag;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        switch (m_machine.enterAction(button0Tagged, startTag)) {
        case FrameAction::ConfirmSettings:
            if (confirmSettings() &&
                m_machine.enterAction(button0Tagged, m_cmd[1]->tag() == StartTag, true) == FrameAction::Start)
                invoke(FrameCommand::Start);
            return true;
        case FrameAction::Start:
            invoke(FrameCommand::Start);
            return true;
        case FrameAction::AnnouncementButton0:
            pressAnnouncement(0);
            return true;
        case FrameAction::AnnouncementButton1:
            pressAnnouncement(1);
            return true;
        default:
            return false;
        }
    }
    if (key == Qt::Key_Escape) {
        switch (m_machine.escAction()) {
        case FrameAction::AnnouncementButton1:
            pressAnnouncement(1);
            return true;
        case FrameAction::CancelSettings:
            cancelSettings();
            return true;
        case FrameAction::CloseWindow:
            doReturn(false);
            return true;
        case FrameAction::Pause:
            invoke(FrameCommand::Pause);
            return true;
        case FrameAction::Stop:
            invoke(FrameCommand::Stop);
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool TrainingFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (!m_closingPanel && !m_checkingField && m_machine.settingsOpen() &&
            (watched == m_settings->minutes() || watched == m_settings->count60() ||
             watched == m_settings->count100())) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                checkLeavingField(watched);
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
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
            move(pos() + (now - m_dragOrigin));
            m_dragOrigin = now;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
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
    if (!pick)
        return;
    music->setCurrentIndex(*pick);
    PlayBackgroundMusic(context(), m_services.sound, QStringLiteral("sound\\") + music->currentText());
}
