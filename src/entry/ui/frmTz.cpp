#include "entry/ui/frmTz.h"

#include "core/DataBlockStore.h"
#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "entry/LedgerKeys.h"
#include "entry/ui/LedgerGrid.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
FrameOptions ledgerOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("台账录入");
    o.title = QStringLiteral("台账录入");
    o.description = QStringLiteral(
        "在Excel中录入数据，不能及时知道对错，无法自动统计结果，本系统可不一样，录入数据，敲回车就能实时显示对错情况，"
        "并自动进入下一格，一页打完，如果时间还没到，则自动切换到下一页。进度条显示您所用时间情况。如果想设置各类参数，"
        "按F1，开始游戏按F2，结束游戏按F4，祝您玩得开心。");
    o.rows = FrameOptions::AllRows;
    return o;
}
} // namespace

frmTz::frmTz(Services& services, QWidget* parent)
    : TrainingFrame(services, ledgerOptions(), parent), m_run(services.context, services.random) {
    setObjectName(QStringLiteral("frmTz"));
    m_grid = new LedgerGrid(trainingArea());
    m_grid->move(0, 0);
    for (int i = 0; i < LedgerGrid::Cells; ++i) {
        QLineEdit* box = m_grid->box(i);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) { m_run.setText(i, text); });
    }
    buildPageStrip();
    finishLoading();
}

void frmTz::buildPageStrip() {
    QWidget* area = trainingArea();
    const int top = m_grid->height() + 4;
    m_pageLine = new QLabel(QStringLiteral("第1页共1页"), area);
    m_pageLine->setObjectName(QStringLiteral("LabTs3"));
    QFont f = m_pageLine->font();
    f.setPointSize(12);
    m_pageLine->setFont(f);
    m_pageLine->setGeometry(12, top + 8, 170, 28);

    m_pageStrip = new QFrame(area);
    m_pageStrip->setObjectName(QStringLiteral("FraFy"));
    m_pageStrip->setGeometry(190, top, 250, 46);
    m_previous = new FramePictureButton(context(), QStringLiteral("ImgFy_0"), m_pageStrip);
    m_next = new FramePictureButton(context(), QStringLiteral("ImgFy_1"), m_pageStrip);
    m_previous->setGeometry(4, 4, 110, 36);
    m_next->setGeometry(128, 4, 110, 36);
    m_previous->setTag(QStringLiteral("前一页"));
    m_next->setTag(QStringLiteral("后一页"));
    m_previous->hide();
    m_next->hide();
    connect(m_previous, &QPushButton::clicked, this, [this] { reviewStep(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { reviewStep(true); });

    auto* notes = new QLabel(area);
    notes->setObjectName(QStringLiteral("LedgerNotes"));
    notes->setText(QStringLiteral("说明：\n1. “+”或回车键，切换到下一格\n2. 一页打完可以自动切换到下一页"));
    notes->setGeometry(470, top, 480, 60);
}

void frmTz::listsLoaded() {
    QComboBox* range = settingsPanel()->range();
    const QStringList titles = DataBlockStore::titles(services().db);
    context().RecordCount = static_cast<std::int16_t>(titles.size());
    if (titles.isEmpty())
        services().dialogs.message(QStringLiteral("数据库中没有内容"));
    else
        range->addItems(titles);
    range->setCurrentIndex(0);
}

int frmTz::clockIntervalMs() const {
    return LedgerRun::clockIntervalMs(context().Level, context().TargetCount);
}

bool frmTz::prepareRun() {
    LedgerDataSource source = LedgerDataPages::load(context(), services().db);
    statusStrip()->source()->setText(source.text);
    m_run.prepare(std::move(source.pages));
    m_previous->hide();
    m_next->hide();
    m_pageStrip->show();
    trainingArea()->setEnabled(true);
    m_grid->setMarksVisible(marksShownWhileTyping());
    return true;
}

bool frmTz::marksShownWhileTyping() const {
    QCheckBox* box = settingsPanel()->showMarks();
    return box && box->isChecked();
}

void frmTz::beginRun() {
    m_focusedCell = -1;
    m_run.begin();
    m_grid->showPage(m_run);
    m_pageLine->setText(m_run.pageLine());
    statusStrip()->counts()->setText(m_run.countsLine());
    focusCell(0);
}

void frmTz::focusCell(int cell) {
    if (cell < 0 || cell >= LedgerGrid::Cells)
        return;
    m_focusedCell = cell;
    QLineEdit* box = m_grid->box(cell);
    box->setFocus(Qt::OtherFocusReason);
    box->setCursorPosition(box->text().size());
}

void frmTz::leaveCell(int cell) {
    if (m_focusedCell == cell)
        m_focusedCell = -1;
    const bool newPage = m_run.leave(cell);
    if (newPage) {
        m_grid->showPage(m_run);
        m_pageLine->setText(m_run.pageLine());
    } else {
        m_grid->showMarks(m_run);
    }
    statusStrip()->counts()->setText(m_run.countsLine());
    if (m_run.pagesExhausted() && machine().enabled(FrameCommand::Stop)) {
        // No room for another page: the run ends as when the time is up.
        m_run.setRunState(LedgerRun::TimeUp);
        invoke(FrameCommand::Stop);
    }
}

void frmTz::leaveFocusedCell() {
    if (m_focusedCell >= 0)
        leaveCell(m_focusedCell);
}

void frmTz::moveTo(int from, int to) {
    leaveCell(from);
    if (to >= 0 && trainingArea()->isEnabled() && machine().state() == RunState::Running)
        focusCell(to);
    else if (to >= 0)
        m_grid->box(to)->setFocus(Qt::OtherFocusReason);
}

bool frmTz::cellKey(int cell, QKeyEvent* event) {
    QLineEdit* box = m_grid->box(cell);
    switch (LedgerKeys::classify(event->key(), event->text())) {
    case LedgerKey::Type:
        return false;
    case LedgerKey::Backspace:
        box->backspace();
        return true;
    case LedgerKey::Ignore:
        return true;
    case LedgerKey::Next:
        moveTo(cell, m_run.nextCell(cell));
        return true;
    case LedgerKey::Previous:
        if (cell > 0)
            moveTo(cell, cell - 1);
        return true;
    case LedgerKey::LeftAtStart:
        if (box->cursorPosition() == 0 && cell > 0) {
            moveTo(cell, cell - 1);
            return true;
        }
        return false;
    case LedgerKey::RightAtEnd:
        if (box->cursorPosition() >= box->text().size() && cell < LedgerRun::LastCell) {
            moveTo(cell, cell + 1);
            return true;
        }
        return false;
    }
    return false;
}

bool frmTz::eventFilter(QObject* watched, QEvent* event) {
    const int cell = m_grid ? m_grid->indexOf(watched) : -1;
    if (cell >= 0) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return cellKey(cell, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            m_focusedCell = cell;
            break;
        case QEvent::FocusOut:
            // Leaving by the mouse or by the frame's panels; key moves have judged already.
            if (m_focusedCell == cell && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                leaveCell(cell);
            break;
        default:
            break;
        }
    }
    return TrainingFrame::eventFilter(watched, event);
}

void frmTz::onTimeUp() {
    m_run.setRunState(LedgerRun::TimeUp);
}

void frmTz::onPausing() {
    m_run.setRunState(LedgerRun::Paused);
    leaveFocusedCell();
    trainingArea()->setEnabled(false);
}

void frmTz::onResumed() {
    m_run.setRunState(LedgerRun::Running);
    trainingArea()->setEnabled(true);
    if (trainingArea()->isVisible())
        focusCell(LedgerRun::lastLeftCell());
}

void frmTz::onStopping() {
    m_run.setRunState(LedgerRun::Stopped);
    m_pageStrip->hide();
}

void frmTz::beforeRecord() {
    // The cell that still had the focus is judged now, under the stopped run's rules.
    leaveFocusedCell();
}

void frmTz::onSettingsOpening() {
    // The panel takes the keyboard: the cell it leaves is judged as any cell left while the run
    // goes on (only the pause panel spares a wrong entry); it is judged again once left after
    // the panel, so a correction still turns it right.
    if (machine().state() != RunState::Running || m_focusedCell < 0)
        return;
    leaveFocusedCell();
}

void frmTz::onSettingsClosed() {
    if (machine().state() == RunState::Running && trainingArea()->isEnabled())
        focusCell(LedgerRun::lastLeftCell());
}

void frmTz::onReview() {
    QWidget* area = trainingArea();
    leaveFocusedCell();
    area->setEnabled(false);
    if (area->isVisible()) {
        area->hide();
        statusStrip()->hide();
        m_previous->hide();
        m_next->hide();
        m_pageStrip->hide();
        return;
    }
    area->show();
    statusStrip()->show();
    m_pageStrip->show();
    m_run.reviewFirst();
    if (!marksShownWhileTyping())
        m_grid->setMarksVisible(true);
    showReviewPage();
}

void frmTz::showReviewPage() {
    m_previous->setVisible(m_run.previousArrowShown());
    m_next->setVisible(m_run.nextArrowShown());
    m_pageLine->setText(m_run.reviewLine());
    m_grid->showRecorded(m_run, m_run.reviewPage());
}

void frmTz::reviewStep(bool forward) {
    if (forward ? m_run.reviewNext() : m_run.reviewPrevious())
        showReviewPage();
}

bool frmTz::moduleKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left && m_previous->isVisible()) {
        reviewStep(false);
        return true;
    }
    if (event->key() == Qt::Key_Right && m_next->isVisible()) {
        reviewStep(true);
        return true;
    }
    return false;
}

void frmTz::applyColours(const QColor& back, const QColor& text) {
    TrainingFrame::applyColours(back, text);
    if (m_grid)
        m_grid->setColours(back, text);
}
