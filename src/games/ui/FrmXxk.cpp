#include "games/ui/FrmXxk.h"

#include "core/DataBlockStore.h"
#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "games/XxkKeys.h"
#include "games/ui/GameKeyRecord.h"
#include "games/ui/XxkFieldView.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
FrameOptions xxkOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("消消看");
    o.title = QStringLiteral("消消看");
    o.description = QStringLiteral(
        "带着各种数字编号的敌方QQ从四面八方飘来，欲对我方进行有效的破坏，你的任务是在他们没有消失之前，正确记录他们的"
        "编号，以就地消灭他们，进度条显示您本关获得分数情况，进度条满了，会自动进入下一关。如果嫌游戏太简单，您可以请按"
        "F1设置各类游戏参数，F2开始游戏，如果不想玩了，按F4结束游戏，F6可查看本次出现的所有敌人编号及去向。");
    o.descriptionWidth = 30;
    o.rows = FrameOptions::DigitRows | FrameOptions::PenaltyRow | FrameOptions::PercentRows | FrameOptions::MusicRows;
    o.checkMinutesOnLeave = false;
    o.clockIntervalMs = MatchAndClear::paceFor(1, 1, 1, 0, 0);
    o.rangeDisablesDigits = false;
    o.windowSize = QSize(1000, 700);
    return o;
}

constexpr int kTwipsPerPixel = 15;
// The input frame above the picture buttons, the key record at the right.
const QRect kInputAt(10, 582, 980, 54);
const QRect kRecordAt(768, 80, 222, 490);
} // namespace

FrmXxk::FrmXxk(Services& services, QWidget* parent) : GameWindow(services, xxkOptions(), parent), m_game(services) {
    setObjectName(QStringLiteral("FrmXxk"));

    m_field = new XxkFieldView(context(), this);
    // The penguins drift over the background, under the strips, the panels and the buttons.
    m_field->lower();
    background()->lower();

    m_rows = new XxkSettingsRows(settingsPanel());
    buildInputFrame();
    keyRecord()->setGeometry(kRecordAt);
    menuItem(FrameCommand::Review)->setText(QStringLiteral("查看详情(&E)"));

    finishLoading();
    // The music list offers "no music" first.
    if (QComboBox* music = settingsPanel()->music()) {
        music->insertItem(0, QString());
        music->setCurrentIndex(0);
    }
    // The list of all enemies can be looked at whenever the window is open.
    machine().setEnabled(FrameCommand::Review, true);
    menuItem(FrameCommand::Review)->setEnabled(true);

    XxkField f;
    f.width = width() * kTwipsPerPixel;
    f.top = (statusStrip()->geometry().bottom() + 1) * kTwipsPerPixel;
    f.inputTop = m_inputFrame->geometry().top() * kTwipsPerPixel;
    m_game.setField(f);

    rememberModuleSettings();
    paintGame();
}

void FrmXxk::buildInputFrame() {
    m_inputFrame = new QFrame(this);
    m_inputFrame->setObjectName(QStringLiteral("FrSr"));
    m_inputFrame->setFrameShape(QFrame::StyledPanel);
    m_inputFrame->setAutoFillBackground(true);
    m_inputFrame->setGeometry(kInputAt);
    auto* row = new QHBoxLayout(m_inputFrame);
    row->setContentsMargins(12, 4, 12, 4);
    auto* label = new QLabel(QStringLiteral("输入"), m_inputFrame);
    QFont lf = label->font();
    lf.setPointSize(14);
    lf.setBold(true);
    label->setFont(lf);
    m_input = new QLineEdit(m_inputFrame);
    m_input->setObjectName(QStringLiteral("TxtSr"));
    QFont f = m_input->font();
    f.setPointSize(16);
    m_input->setFont(f);
    m_input->setFixedWidth(260);
    auto* hints = new QVBoxLayout;
    hints->setSpacing(0);
    hints->addWidget(new QLabel(QStringLiteral("1. “+”或回车键，输入结束"), m_inputFrame));
    hints->addWidget(new QLabel(QStringLiteral("2.  “一”或退格键表示删除"), m_inputFrame));
    row->addWidget(label);
    row->addWidget(m_input);
    row->addSpacing(24);
    row->addLayout(hints);
    row->addStretch();
    m_inputFrame->hide();
    m_input->setEnabled(false);
    connect(m_input, &QLineEdit::textChanged, this, &FrmXxk::textChanged);
}

void FrmXxk::listsLoaded() {
    bool ok = false;
    const QStringList titles = DataBlockStore::titles(services().db, &ok);
    if (!ok)
        services().dialogs.message(QStringLiteral("数据块的标题读不出来，只能练习随机数字。"), QStringLiteral("错误"),
                                   MsgIcon::Error);
    else if (titles.isEmpty())
        services().dialogs.message(QStringLiteral("数据库中没有内容"));
    m_rows->addBlockTitles(titles);
}

bool FrmXxk::copySettingsToContext() {
    // The game reads its settings itself at Start.
    m_startSettings = m_rows->read();
    return true;
}

int FrmXxk::clockIntervalMs() const {
    return m_game.intervalMs();
}

void FrmXxk::startGame() {
    // Emptied before the game runs, so the emptying is not a change the game tests.
    m_input->clear();
    m_game.start(m_startSettings, now());
    statusStrip()->source()->setText(m_game.sourceLabel());
    m_inputFrame->show();
    m_inputFrame->raise();
    // Settings and Review stay on during a game.
    machine().setEnabled(FrameCommand::Review, true);
    menuItem(FrameCommand::Review)->setEnabled(true);
}

void FrmXxk::tick(qint64 nowMs) {
    GameWindow::tick(nowMs);
    setClockInterval(m_game.intervalMs());
}

void FrmXxk::onGameResumed() {
    placeFocus();
}

void FrmXxk::beforeRecord() {
    GameWindow::beforeRecord();
    m_inputFrame->hide();
}

void FrmXxk::onSettingsClosed() {
    placeFocus();
}

bool FrmXxk::typing() const {
    return m_game.clockRunning() && machine().clockRunning() && !machine().settingsOpen() &&
           !machine().announcementShown() && m_inputFrame->isVisible();
}

void FrmXxk::placeFocus() {
    if (machine().settingsOpen())
        return; // the panel has the keyboard
    if (typing()) {
        m_input->setEnabled(true);
        m_input->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The box takes no keys while the game stands still; the window keeps the keyboard for its
    // own keys (Enter, Esc, the F-keys).
    setFocus(Qt::OtherFocusReason);
    m_input->setEnabled(false);
}

void FrmXxk::focusInEvent(QFocusEvent* event) {
    GameWindow::focusInEvent(event);
    if (typing())
        m_input->setFocus(Qt::OtherFocusReason);
}

void FrmXxk::paintField() {
    m_field->paint(m_game);
    placeFocus();
}

void FrmXxk::textChanged(const QString& text) {
    if (m_game.typed(text))
        m_input->clear();
    paintGame();
}

void FrmXxk::wrongEntry() {
    m_game.wrongEntry(m_input->text());
    m_input->clear();
    paintGame();
}

void FrmXxk::numLock() {
    const bool inBox = typing() && m_input->hasFocus();
    m_game.numLockAtForm();
    if (inBox)
        m_game.numLockInBox();
    paintGame();
    services().dialogs.message(QStringLiteral("您按了Num Lock键，炸死了。"));
}

bool FrmXxk::moduleKey(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_NumLock) {
        numLock();
        return true;
    }
    if (machine().settingsOpen() && key >= Qt::Key_F1 && key <= Qt::Key_F6)
        return true; // the whole menu is off while the settings panel is open
    if (key == Qt::Key_Escape) {
        if (!machine().settingsOpen())
            return frameKey(event);
        settingsPanel()->cancelButton()->click();
        // The second step: leave an idle window, or pause a running game; never a button of a
        // panel under the settings.
        if (!machine().announcementShown())
            frameKey(event);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Settings, a panel or Start take the Enter once; only an Enter nobody took ends an entry.
        if (!frameKey(event) && typing() && m_input->hasFocus())
            wrongEntry();
        return true;
    }
    if (!typing() || !m_input->hasFocus())
        return false;
    return boxKey(event);
}

bool FrmXxk::boxKey(QKeyEvent* event) {
    const XxkKeys::BoxKey k = XxkKeys::boxKey(event->key(), event->text());
    switch (k.kind) {
    case XxkKeys::BoxKey::WrongEntry:
        wrongEntry();
        return true;
    case XxkKeys::BoxKey::Insert:
        m_input->insert(k.text);
        return true;
    case XxkKeys::BoxKey::Backspace:
        m_input->backspace();
        return true;
    case XxkKeys::BoxKey::Drop:
        return true;
    case XxkKeys::BoxKey::Pass:
        break;
    }
    return false;
}

std::optional<CustomKeySet::Problem> FrmXxk::customProblem(const QString& typed) const {
    return CustomKeySet::checkDigits(typed, context().KeyRange[14]);
}

bool FrmXxk::acceptModuleSettings() {
    return acceptGameSettings();
}
