/*
 * Ties a LedgerGrid of input boxes to a LedgerRun. Each box's text goes straight into the run as
 * it changes. The event filter and the frame's hooks decide when a cell is "left", which is when
 * the run judges it and may turn to a new page. m_focusedCell is the state the filter and the
 * hooks share: it holds the focused cell that has not been judged yet, and it goes back to -1 once
 * that cell is judged, so the FocusOut that follows a key move or a hook does not judge it a
 * second time. The grid, the page line and the count labels are then repainted from the run.
 */
#include "entry/ui/LedgerWindow.h"

#include "core/DataBlockStore.h"
#include "core/TrainingContext.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "entry/LedgerKeys.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

// The shape is moved into m_run here, so everything after this line reads it back through
// m_run.shape().
LedgerWindow::LedgerWindow(Services& services, FrameOptions options, LedgerShape shape,
                           const LedgerGrid::Metrics& metrics, QWidget* parent)
    : TrainingFrame(services, std::move(options), parent), m_run(std::move(shape), services.context, services.random) {
    m_grid = new LedgerGrid(m_run.shape(), metrics, trainingArea());
    m_grid->move(0, 0);
    for (int i = 0; i < m_grid->cells(); ++i) {
        QLineEdit* box = m_grid->box(i);
        // Routes each box's key presses and focus changes through eventFilter below.
        box->installEventFilter(this);
        // The index i is captured by value, so each box reports under its own cell number; the run
        // keeps the text and the grid only shows it.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) { m_run.setText(i, text); });
    }
    buildPageStrip();
    buildCountLabels();
}

void LedgerWindow::buildPageStrip() {
    QWidget* area = trainingArea();
    // A placeholder until beginRun sets the run's own page line.
    m_pageLine = new QLabel(QStringLiteral("第1页共1页"), area);
    m_pageLine->setObjectName(QStringLiteral("LabTs3"));
    QFont f = m_pageLine->font();
    f.setPointSize(12);
    m_pageLine->setFont(f);
    m_pageLine->resize(170, 28);

    m_pageStrip = new ReviewPageStrip(context(), area);
    m_pageStrip->resize(250, 46);
    connect(m_pageStrip, &ReviewPageStrip::stepped, this, &LedgerWindow::reviewStep);

    m_notes = new QLabel(area);
    m_notes->setObjectName(QStringLiteral("LedgerNotes"));
    m_notes->setText(QStringLiteral("说明：\n1. “+”或回车键，切换到下一格\n2. 一页打完可以自动切换到下一页"));
    m_notes->resize(480, 60);
}

void LedgerWindow::buildCountLabels() {
    FrameStatusStrip* strip = statusStrip();
    // Labels are kept in the shape's order because showCounts fills them by index from countTexts.
    // A label named like the strip's built-in counts label reuses that label; any other label is
    // added with its text for 0 and 0.
    for (const LedgerShape::CountLabel& label : m_run.shape().countLabels) {
        if (label.objectName == strip->counts()->objectName())
            m_countLabels.push_back(strip->counts());
        else
            m_countLabels.push_back(strip->addLabel(label.objectName, LedgerShape::countText(label.text, 0, 0)));
    }
    // The built-in counts label stays visible only if some shape label claimed it.
    if (std::find(m_countLabels.begin(), m_countLabels.end(), strip->counts()) == m_countLabels.end())
        strip->counts()->hide();
    if (!m_run.shape().totalTimeText.isEmpty())
        m_totalTime = strip->addLabel(QStringLiteral("LabZTim"), m_run.totalTimeText());
}

void LedgerWindow::listsLoaded() {
    QComboBox* range = settingsPanel()->range();
    const QStringList titles = DataBlockStore::titles(services().db);
    context().RecordCount = static_cast<std::int16_t>(titles.size());
    if (titles.isEmpty())
        services().dialogs.message(QStringLiteral("数据库中没有内容"));
    else
        range->addItems(titles);
    range->setCurrentIndex(0);
}

int LedgerWindow::clockIntervalMs() const {
    return LedgerRun::clockIntervalMs(context().Level, context().TargetCount);
}

// Always returns true, so the run starts whatever the source held. The grid is enabled again here
// because onStopping disabled it, and the arrows stay hidden until Review.
bool LedgerWindow::prepareRun() {
    LedgerDataSource source = LedgerDataPages::load(context(), services().db, m_run.cellCount());
    statusStrip()->source()->setText(source.text);
    m_run.prepare(std::move(source.pages));
    m_pageStrip->showArrows(false, false);
    m_pageStrip->show();
    m_grid->setEnabled(true);
    m_grid->setMarksVisible(marksShownWhileTyping());
    if (m_totalTime)
        m_totalTime->setText(m_run.totalTimeText());
    return true;
}

bool LedgerWindow::marksShownWhileTyping() const {
    QCheckBox* box = settingsPanel()->showMarks();
    // A panel without this check box counts as unchecked.
    return box && box->isChecked();
}

bool LedgerWindow::typing() const {
    // False while paused or stopped, because those hooks disable the grid.
    return m_grid->isEnabled() && machine().state() == RunState::Running;
}

void LedgerWindow::beginRun() {
    // Cleared before the first focusCell so that no cell from an earlier run is judged.
    m_focusedCell = -1;
    m_run.begin();
    m_grid->showPage(m_run);
    m_pageLine->setText(m_run.pageLine());
    showCounts();
    focusCell(0);
}

void LedgerWindow::showCounts() {
    const QStringList texts = m_run.countTexts();
    for (size_t i = 0; i < m_countLabels.size(); ++i)
        m_countLabels[i]->setText(texts.value(static_cast<int>(i)));
}

void LedgerWindow::focusCell(int cell) {
    // Indexes outside the grid are ignored.
    if (cell < 0 || cell >= m_grid->cells())
        return;
    // Set before setFocus: the FocusOut of the previous box then finds a different cell here and
    // does not judge that box again.
    m_focusedCell = cell;
    QLineEdit* box = m_grid->box(cell);
    box->setFocus(Qt::OtherFocusReason);
    // The caret goes to the end, so the next key adds to what the cell already holds.
    box->setCursorPosition(box->text().size());
}

void LedgerWindow::leaveCell(int cell) {
    // Cleared before the run judges the cell, so a FocusOut raised during the repaint or the Stop
    // below does not call leaveCell again.
    if (m_focusedCell == cell)
        m_focusedCell = -1;
    // True when leaving the cell turned the run to a new page; only then is the whole page
    // repainted, otherwise only the marks change.
    const bool newPage = m_run.leave(cell);
    if (newPage) {
        m_grid->showPage(m_run);
        m_pageLine->setText(m_run.pageLine());
    } else {
        m_grid->showMarks(m_run);
    }
    showCounts();
    // Checking that Stop is enabled keeps a run that is already stopping from being stopped again.
    if (m_run.pagesExhausted() && machine().enabled(FrameCommand::Stop)) {
        // No room for another page: the run ends as when the time is up.
        m_run.setRunState(LedgerRun::TimeUp);
        invoke(FrameCommand::Stop);
    }
}

void LedgerWindow::leaveFocusedCell() {
    if (m_focusedCell >= 0)
        leaveCell(m_focusedCell);
}

void LedgerWindow::moveTo(int from, int to) {
    leaveCell(from);
    // Checked after the leave because leaveCell may have invoked Stop, which disables the grid;
    // focus then moves nowhere.
    if (to >= 0 && typing())
        focusCell(to);
}

// Returns true when the key is consumed here; false lets the QLineEdit handle it itself. A Type
// key returns false, so the box inserts the character and textChanged carries it to the run.
bool LedgerWindow::cellKey(int cell, QKeyEvent* event) {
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
        // nextCell may be negative, in which case moveTo only judges the cell.
        moveTo(cell, m_run.nextCell(cell));
        return true;
    case LedgerKey::Previous:
        // At cell 0 the key is still consumed and nothing moves.
        if (cell > 0)
            moveTo(cell, cell - 1);
        return true;
    case LedgerKey::LeftAtStart:
        // Only with the caret at the start; otherwise the box moves its caret within the text.
        if (box->cursorPosition() == 0 && cell > 0) {
            moveTo(cell, cell - 1);
            return true;
        }
        return false;
    case LedgerKey::RightAtEnd:
        // Only with the caret at the end and a cell after this one; at the last cell the key goes
        // to the box.
        if (box->cursorPosition() >= box->text().size() && cell < m_run.lastCell()) {
            moveTo(cell, cell + 1);
            return true;
        }
        return false;
    }
    return false;
}

bool LedgerWindow::eventFilter(QObject* watched, QEvent* event) {
    // Objects that are not cell boxes get -1 and go straight to the base filter.
    const int cell = m_grid ? m_grid->indexOf(watched) : -1;
    if (cell >= 0) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return cellKey(cell, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Also records cells reached by a mouse click, which focusCell never saw.
            m_focusedCell = cell;
            break;
        case QEvent::FocusOut: {
            // Leaving by the mouse or by the frame's panels; key moves have judged already.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup does not leave the cell; it is judged
            // when it is really left.
            if (m_focusedCell == cell && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                leaveCell(cell);
            break;
        }
        default:
            break;
        }
    }
    return TrainingFrame::eventFilter(watched, event);
}

void LedgerWindow::onTimeUp() {
    // Only the state changes here; the focused cell is judged in onStopping.
    m_run.setRunState(LedgerRun::TimeUp);
}

void LedgerWindow::onPausing() {
    // The state first: the cell left for the pause panel is not counted wrong.
    m_run.setRunState(LedgerRun::Paused);
    leaveFocusedCell();
    // Disabling the grid takes focus from the box, but m_focusedCell is already -1, so that
    // FocusOut judges nothing.
    m_grid->setEnabled(false);
}

void LedgerWindow::onResumed() {
    m_run.setRunState(LedgerRun::Running);
    m_grid->setEnabled(true);
    if (trainingArea()->isVisible())
        focusCell(m_run.lastLeft());
}

void LedgerWindow::onStopping() {
    // The cell that still had the focus is judged once, as a stopped run judges it; then the
    // rows take no more typing. The frame scores the final counts right after this, so the end
    // panel, the status strip and the saved row tell the same result.
    const int focused = m_focusedCell;
    // Cleared before stop and before disabling the grid, so the FocusOut caused by disabling does
    // not judge the cell through leaveCell.
    m_focusedCell = -1;
    m_run.stop(focused);
    m_grid->setEnabled(false);
    m_grid->showMarks(m_run);
    showCounts();
    m_pageStrip->hide();
}

void LedgerWindow::onFarewell() {
    // Only shapes that keep their page show the area and the status strip again.
    if (!m_run.shape().pageStaysAfterFarewell)
        return;
    trainingArea()->show();
    statusStrip()->show();
    showIdleTexts(false);
}

void LedgerWindow::onSettingsOpening() {
    // The panel takes the keyboard: the cell it leaves is judged as any cell left while the run
    // goes on (only the pause panel spares a wrong entry); it is judged again once left after
    // the panel, so a correction still turns it right.
    if (machine().state() != RunState::Running || m_focusedCell < 0)
        return;
    leaveFocusedCell();
}

void LedgerWindow::onSettingsClosed() {
    if (typing())
        focusCell(m_run.lastLeft());
}

void LedgerWindow::onReview() {
    QWidget* area = trainingArea();
    // The cell being typed in is judged before the page turns into Review.
    leaveFocusedCell();
    m_grid->setEnabled(false);
    // For toggling shapes a second Review hides the area, the strip and the arrows again and stops
    // here.
    if (m_run.shape().reviewToggles) {
        if (!m_pageStrip->toggleWith(area, statusStrip()))
            return;
    } else {
        area->show();
        statusStrip()->show();
        m_pageStrip->show();
    }
    showIdleTexts(false);
    // Marks hidden while typing are shown for Review; they stay shown.
    if (!marksShownWhileTyping())
        m_grid->setMarksVisible(true);
    if (!m_run.shape().reviewToggles && m_run.pageNumber() <= 1) {
        // The comparison page never left the screen: with one page there is nothing to leaf
        // through, only its marks to show.
        m_pageStrip->showArrows(false, false);
        return;
    }
    m_run.reviewFirst();
    showReviewPage();
}

void LedgerWindow::showReviewPage() {
    // The run decides which arrows a page needs; the grid paints the stored page, not the live
    // one.
    m_pageStrip->showArrows(m_run.previousArrowShown(), m_run.nextArrowShown());
    m_pageLine->setText(m_run.reviewLine());
    m_grid->showRecorded(m_run, m_run.reviewPage());
}

void LedgerWindow::reviewStep(bool forward) {
    // The page is repainted only when the run actually moved to another page.
    if (forward ? m_run.reviewNext() : m_run.reviewPrevious())
        showReviewPage();
}

bool LedgerWindow::moduleKey(QKeyEvent* event) {
    return m_pageStrip->arrowKey(event->key());
}

void LedgerWindow::applyColours(const QColor& back, const QColor& text) {
    TrainingFrame::applyColours(back, text);
    // The grid gets the colours only once it exists.
    if (m_grid)
        m_grid->setColours(back, text);
}
