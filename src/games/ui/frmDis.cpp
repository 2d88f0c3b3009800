#include "games/ui/frmDis.h"

#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "games/CustomKeySet.h"
#include "games/MoleKeys.h"
#include "games/ui/GameKeyRecord.h"
#include "games/ui/MoleFieldView.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

namespace {
// The field on the right, the help text and the key record in the column left of it.
const QPoint kFieldAt(266, 72);
const QRect kRecordAt(12, 80, 240, 400);
// The field fills the window below the status strip's band, so the idle title takes that band
// (the strip shows only during a game), clear of the menu caption and the window buttons.
const QRect kTitleAt(kFieldAt.x() + 150, 2, MoleFieldView::Width - 300, kFieldAt.y() - 4);

FrameOptions moleOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("打地鼠");
    o.title = QStringLiteral("打地鼠");
    o.rows = FrameOptions::PenaltyRow | FrameOptions::PercentRows | FrameOptions::MusicRows;
    o.checkMinutesOnLeave = false;
    o.clockIntervalMs = WhackAMole::TickMs;
    o.rangeDisablesDigits = false;
    o.windowSize = QSize(1180, 740);
    o.titleArea = kTitleAt;
    return o;
}

} // namespace

frmDis::frmDis(Services& services, QWidget* parent) : GameWindow(services, moleOptions(), parent), m_game(services) {
    setObjectName(QStringLiteral("frmDis"));

    m_field = new MoleFieldView(context(), this);
    m_field->move(kFieldAt);
    // The field lies on the background, under the title, the panels and the buttons.
    m_field->lower();
    background()->lower();

    m_rows = new MoleSettingsRows(settingsPanel());
    statusStrip()->source()->hide();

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

    keyRecord()->setGeometry(kRecordAt);

    finishLoading();
    rememberModuleSettings();
    paintGame();
}

bool frmDis::copySettingsToContext() {
    // The game reads its settings itself at Start.
    m_startSettings = m_rows->read();
    return true;
}

void frmDis::startGame() {
    m_game.start(m_startSettings, now());
    machine().setEnabled(FrameCommand::Settings, false);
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

std::optional<CustomKeySet::Problem> frmDis::customProblem(const QString& typed) const {
    return CustomKeySet::check(typed, context().KeyRange[14]);
}

bool frmDis::acceptModuleSettings() {
    if (!acceptGameSettings())
        return false;
    // The chosen map shows before the game starts.
    if (m_game.phase() == WhackAMole::Phase::Idle)
        m_game.setMap(m_rows->map()->currentIndex() == 1 ? MoleMap::Random : MoleMap::Fixed);
    paintGame();
    return true;
}

void frmDis::paintField() {
    m_field->paint(m_game);
}
