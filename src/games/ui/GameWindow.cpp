/*
 * Connects a LevelGame to the training frame. The frame's clock ticks, commands and announcement
 * buttons become calls on the game, and paintGame redraws the field, the key record and the status
 * strip from what the game reports. When a level is passed or failed, the game halts, the clock is
 * held and the game's panel shows with Pause off; a level panel button releases the clock and
 * turns Pause on again. Times reach the game in seconds, converted from the services clock's
 * milliseconds.
 */
#include "games/ui/GameWindow.h"

#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameStatusStrip.h"
#include "games/CustomKeySet.h"
#include "games/LevelGame.h"
#include "games/ui/GameKeyRecord.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

GameWindow::GameWindow(Services& services, FrameOptions options, QWidget* parent)
    : TrainingFrame(services, std::move(options), parent) {
    // The frame's own counts give way to three labels for right, wrong and escaped targets, which
    // paintGame fills.
    FrameStatusStrip* strip = statusStrip();
    strip->counts()->hide();
    m_right = strip->addLabel(QStringLiteral("LabZq"));
    m_wrong = strip->addLabel(QStringLiteral("LabCw"));
    m_escape = strip->addLabel(QStringLiteral("LabPao"));
    m_record = new GameKeyRecord(this);
    m_record->hide();
}

double GameWindow::now() const {
    return services().clock.nowMs() / 1000.0;
}

void GameWindow::beginRun() {
    // The game's field stands in for the frame's training area.
    trainingArea()->hide();
    m_record->hide();
    startGame();
    paintGame();
    // The frame writes its own clock line once this returns; the game's line goes back at once.
    QTimer::singleShot(0, this, [this] { paintGame(); });
}

void GameWindow::tick(qint64 nowMs) {
    LevelGame& game = levelGame();
    // Ticks are dropped unless both the frame's clock and the game's clock run, so a paused frame
    // or a halted game does not advance.
    if (!machine().clockRunning() || !game.clockRunning())
        return;
    // Milliseconds become seconds: a tick at 2500 ms reaches the game as 2.5.
    game.tick(nowMs / 1000.0);
    paintGame();
    if (game.phase() == LevelGame::Phase::Ended)
        invoke(FrameCommand::Stop); // the end panel comes from endAnnouncement()
    else if (game.phase() == LevelGame::Phase::Halted)
        showGamePanel();
}

void GameWindow::showGamePanel() {
    // Level passed or failed: the clock waits for the panel, which cannot be paused in turn.
    holdClock();
    machine().setEnabled(FrameCommand::Pause, false);
    showAnnouncement(toFrame(*levelGame().panel()));
    menuItem(FrameCommand::Pause)->setEnabled(false);
    paintGame();
}

void GameWindow::onPausing() {
    levelGame().pause(now());
    paintGame();
}

void GameWindow::onResumed() {
    // Resuming is passed to the game as a press of its panel's first button, with the current
    // time.
    levelGame().pressPanelButton(0, now());
    paintGame();
    onGameResumed();
}

void GameWindow::onStopping() {
    LevelGame& game = levelGame();
    // Stop is skipped for a game already in Ended, so a run the game finished itself is not
    // stopped a second time.
    if (game.phase() != LevelGame::Phase::Ended)
        game.stop();
    machine().setEnabled(FrameCommand::Settings, true);
    paintGame();
}

FrameAnnouncement GameWindow::pauseAnnouncement() const {
    // While the game has a panel, the pause shows that panel in place of the frame's default
    // announcement.
    if (levelGame().panel())
        return toFrame(*levelGame().panel());
    return TrainingFrame::pauseAnnouncement();
}

float GameWindow::scoreNow() const {
    return levelGame().score();
}

FrameAnnouncement GameWindow::endAnnouncement() const {
    if (levelGame().panel())
        return toFrame(*levelGame().panel());
    return TrainingFrame::endAnnouncement();
}

bool GameWindow::announcementButton(int index, const QString& tag) {
    // Only the level panel's two buttons are handled here; any other tag returns false so the
    // frame handles it.
    if (tag != QStringLiteral("下一关") && tag != QStringLiteral("重新来"))
        return false;
    levelGame().pressPanelButton(index, now());
    hideAnnouncement();
    releaseClock();
    machine().setEnabled(FrameCommand::Pause, true);
    commandButton(1)->show();
    commandButton(2)->show();
    paintGame();
    onGameResumed();
    return true;
}

void GameWindow::beforeRecord() {
    // The frame writes the history row right after this.
    levelGame().farewell();
    m_record->show();
    m_record->raise();
    paintGame();
}

void GameWindow::onFarewell() {
    machine().setEnabled(FrameCommand::Settings, true);
}

void GameWindow::onReview() {
    // Review toggles the record: it shows the record if hidden and hides it if shown.
    m_record->setVisible(m_record->isHidden());
    m_record->raise();
}

void GameWindow::rememberModuleSettings() {
    m_remembered = gameRows()->snapshot();
}

void GameWindow::restoreModuleSettings() {
    gameRows()->restore(m_remembered);
}

bool GameWindow::acceptGameSettings() {
    TrainingContext& c = context();
    GameSettingsRows* rows = gameRows();
    // The custom text is checked only when the custom range is chosen; on a problem the message is
    // shown, the focus goes back to the box and false is returned.
    if (rows->customChosen()) {
        const QString typed = rows->custom()->text();
        if (const std::optional<CustomKeySet::Problem> problem = customProblem(typed)) {
            services().dialogs.message(problem->text, problem->title,
                                       problem->errorIcon ? MsgIcon::Error : MsgIcon::None);
            rows->custom()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // A game under way keeps the set it started with; the next Start reads the box again.
        if (levelGame().phase() == LevelGame::Phase::Idle || levelGame().phase() == LevelGame::Phase::Ended)
            c.KeyRange[0] = CustomKeySet::cleaned(typed);
    }
    // The mode index is stored as a 16-bit value in the shared context.
    c.GameMode = static_cast<std::int16_t>(rows->mode()->currentIndex());
    return true;
}

void GameWindow::paintGame() {
    const LevelGame& game = levelGame();
    paintField();
    m_record->sync(game.records());
    if (game.levelLabel().isEmpty())
        return; // no game yet: the strip keeps the frame's texts
    FrameStatusStrip* strip = statusStrip();
    strip->range()->setText(game.levelLabel());
    m_right->setText(game.rightLabel());
    m_wrong->setText(game.wrongLabel());
    m_escape->setText(game.escapeLabel());
    strip->score()->setText(game.scoreLabel());
    showClockText(game.clockLabel());
    showProgress(game.progress());
}

FrameAnnouncement GameWindow::toFrame(const GamePanel& panel) {
    // The panel's first two buttons become the announcement's two buttons.
    return {panel.heading, panel.lines, panel.buttons[0], panel.buttons[1]};
}
