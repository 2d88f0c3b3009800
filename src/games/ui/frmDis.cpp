#include "games/ui/frmDis.h"

#include "core/TrainingContext.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "games/CustomKeySet.h"
#include "games/MoleKeys.h"
#include "games/ui/MoleFieldView.h"
#include "games/ui/MoleKeyRecord.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
FrameOptions moleOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("打地鼠");
    o.title = QStringLiteral("打地鼠");
    o.rows = FrameOptions::PenaltyRow | FrameOptions::PercentRows | FrameOptions::MusicRows;
    o.checkMinutesOnLeave = false;
    o.clockIntervalMs = WhackAMole::TickMs;
    o.pauseLine3 = QStringLiteral("\"");
    o.rangeDisablesDigits = false;
    o.windowSize = QSize(1180, 740);
    return o;
}

// The field on the right, the help text and the key record in the column left of it.
const QPoint kFieldAt(266, 72);
const QRect kRecordAt(12, 80, 240, 400);
} // namespace

frmDis::frmDis(Services& services, QWidget* parent) : TrainingFrame(services, moleOptions(), parent), m_game(services) {
    setObjectName(QStringLiteral("frmDis"));

    m_field = new MoleFieldView(context(), this);
    m_field->move(kFieldAt);
    // The field lies on the background, under the title, the panels and the buttons.
    m_field->lower();
    background()->lower();

    m_rows = new MoleSettingsRows(settingsPanel());

    FrameStatusStrip* strip = statusStrip();
    strip->source()->hide();
    strip->counts()->hide();
    m_right = strip->addLabel(QStringLiteral("LabZq"), QStringLiteral("√0"));
    m_wrong = strip->addLabel(QStringLiteral("LabCw"), QStringLiteral("×0"));
    m_escape = strip->addLabel(QStringLiteral("LabPao"), QStringLiteral("↓ 0"));

    const QStringList help{QStringLiteral("说明："), QStringLiteral("1. “┛”：表示回车键"),
                           QStringLiteral("2. F1:设置速度，地鼠个数，时间等信息"),
                           QStringLiteral("3. F6:查看用户录入的详细信息")};
    for (int i = 0; i < help.size(); ++i) {
        auto* l = new QLabel(help[i], this);
        l->setObjectName(QStringLiteral("Label3_%1").arg(i));
        l->setWordWrap(true);
        l->setGeometry(14, 500 + i * 44, 240, 42);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_help.append(l);
    }

    m_record = new MoleKeyRecord(this);
    m_record->setGeometry(kRecordAt);
    m_record->hide();

    finishLoading();
    m_remembered = m_rows->snapshot();
    paintGame();
}

double frmDis::now() const {
    return services().clock.nowMs() / 1000.0;
}

bool frmDis::copySettingsToContext() {
    // The game reads its settings itself at Start.
    m_startSettings = m_rows->read();
    return true;
}

void frmDis::beginRun() {
    // The field stands in for the frame's training area.
    trainingArea()->hide();
    m_record->hide();
    m_game.start(m_startSettings, now());
    machine().setEnabled(FrameCommand::Settings, false);
    paintGame();
    // The frame writes its own clock line once this returns; the game's line goes back at once.
    QTimer::singleShot(0, this, [this] { paintGame(); });
}

void frmDis::tick(qint64 nowMs) {
    if (!machine().clockRunning() || !m_game.clockRunning())
        return;
    m_game.tick(nowMs / 1000.0);
    paintGame();
    if (m_game.phase() == WhackAMole::Phase::Ended)
        invoke(FrameCommand::Stop); // the end panel comes from endAnnouncement()
    else if (m_game.phase() == WhackAMole::Phase::Halted)
        showGamePanel();
}

void frmDis::showGamePanel() {
    // Level passed or failed: the clock waits for the panel, which cannot be paused in turn.
    holdClock();
    machine().setEnabled(FrameCommand::Pause, false);
    showAnnouncement(toFrame(*m_game.panel()));
    menuItem(FrameCommand::Pause)->setEnabled(false);
}

void frmDis::onPausing() {
    m_game.pause(now());
}

void frmDis::onResumed() {
    m_game.pressPanelButton(0, now());
    paintGame();
}

void frmDis::onStopping() {
    if (m_game.phase() != WhackAMole::Phase::Ended)
        m_game.stop();
    machine().setEnabled(FrameCommand::Settings, true);
    paintGame();
}

FrameAnnouncement frmDis::endAnnouncement() const {
    if (m_game.panel())
        return toFrame(*m_game.panel());
    return TrainingFrame::endAnnouncement();
}

bool frmDis::announcementButton(int index, const QString& tag) {
    if (tag != QStringLiteral("下一关") && tag != QStringLiteral("重新来"))
        return false;
    m_game.pressPanelButton(index, now());
    hideAnnouncement();
    releaseClock();
    machine().setEnabled(FrameCommand::Pause, true);
    commandButton(1)->show();
    commandButton(2)->show();
    paintGame();
    return true;
}

void frmDis::beforeRecord() {
    // The frame writes the history row right after this.
    m_game.farewell();
    m_record->show();
    m_record->raise();
    paintGame();
}

void frmDis::onFarewell() {
    machine().setEnabled(FrameCommand::Settings, true);
}

void frmDis::onReview() {
    m_record->setVisible(m_record->isHidden());
    m_record->raise();
}

bool frmDis::moduleKey(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && machine().settingsOpen()) {
        // Enter confirms the settings; unlike the other modules it does not start a game too.
        settingsPanel()->okButton()->click();
        return true;
    }
    if (machine().settingsOpen() || machine().announcementShown())
        return false;
    if (enter && commandButton(1)->tag() == QStringLiteral("F2开始")) {
        if (!machine().enabled(FrameCommand::Start))
            return true;
        invoke(FrameCommand::Start);
        // The Enter that starts the game is its first key, the "┛".
        m_game.key(KeyRanges::EnterMark, now());
        paintGame();
        return true;
    }
    const QString ch = MoleKeys::character(key, event->modifiers());
    if (ch.isEmpty() || !m_game.clockRunning())
        return false;
    m_game.key(ch, now());
    paintGame();
    return true;
}

void frmDis::rememberModuleSettings() {
    m_remembered = m_rows->snapshot();
}

void frmDis::restoreModuleSettings() {
    m_rows->restore(m_remembered);
}

bool frmDis::acceptModuleSettings() {
    TrainingContext& c = context();
    if (m_rows->customChosen()) {
        const QString typed = m_rows->custom()->text();
        if (const auto problem = CustomKeySet::check(typed, c.KeyRange[14])) {
            services().dialogs.message(problem->text, problem->title,
                                       problem->errorIcon ? MsgIcon::Error : MsgIcon::None);
            m_rows->custom()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        c.KeyRange[0] = CustomKeySet::cleaned(typed);
    }
    // The chosen map shows before the game starts.
    if (m_game.phase() == WhackAMole::Phase::Idle)
        m_game.setMap(m_rows->map()->currentIndex() == 1 ? MoleMap::Random : MoleMap::Fixed);
    c.GameMode = static_cast<std::int16_t>(m_rows->mode()->currentIndex());
    paintGame();
    return true;
}

void frmDis::paintGame() {
    m_field->paint(m_game);
    m_record->sync(m_game.records());
    if (m_game.levelLabel().isEmpty())
        return; // no game yet: the strip keeps the frame's texts
    FrameStatusStrip* strip = statusStrip();
    strip->range()->setText(m_game.levelLabel());
    m_right->setText(m_game.rightLabel());
    m_wrong->setText(m_game.wrongLabel());
    m_escape->setText(m_game.escapeLabel());
    strip->score()->setText(m_game.scoreLabel());
    showClockText(m_game.clockLabel());
    showProgress(m_game.progress());
}

FrameAnnouncement frmDis::toFrame(const GamePanel& panel) {
    return {panel.heading, panel.lines, panel.buttons[0], panel.buttons[1]};
}
