/*
 * Screen-to-screen typing: the source text fills one ScreenTextBox and the user types into the
 * other. Every key and every input-method commit goes to ScreenEntryRun, and the Step it returns
 * says what to repaint (one source character recoloured, characters removed or added at the end of
 * the typed text, or a whole new page), whether the counts changed and whether the pages are full.
 * prepareRun keeps the loaded pages in m_preparedPages until beginRun hands them to the run. Clock
 * ticks refresh the time, speed and score; stopping freezes the run and shows its final values.
 * Review shows or hides the stored pages and leafs through them in plain colour.
 */
#include "entry/ui/frmDplr.h"

#include "core/DataBlockStore.h"
#include "core/NumberText.h"
#include "core/TrainingContext.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "entry/ScreenEntryKeys.h"
#include "entry/ui/ReviewPageStrip.h"
#include "entry/ui/ScreenTextBox.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Colours of source characters once judged; characters not yet typed follow the current text
// colour.
const QColor frmDplr::RightColour = QColor(192, 192, 0);
const QColor frmDplr::WrongColour = QColor(255, 0, 0);

namespace {
FrameOptions screenOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("对屏录入");
    o.title = QStringLiteral("综合训练");
    o.description = QStringLiteral("能来本系统的朋友，肯定身手不凡，按照上面显示的内容，录入对应数据，打错打对，都会有"
                                   "提示，如果想修改，可以按退格键←，"
                                   "数字之间的空格可以用回车或空格来解决，系统为你计时，提供实时速度，进步条显示你所用"
                                   "时间情况，时间到了，训练自动结束，"
                                   "如果不想完了，按F4也能结束，成绩写进历史记录，祝您越打越起劲。");
    // The colours always show right and wrong: there is no "显示对错" box.
    o.rows = FrameOptions::AllRows & ~FrameOptions::ShowMarksRow;
    o.checkMinutesOnLeave = false;
    // Each tick refreshes the time, the speed and the score once a second.
    o.clockIntervalMs = 1000;
    o.runningPauseTag = QStringLiteral("ESC暂停");
    o.pauseLine3 = QStringLiteral("\"");
    o.defaultColour = 1; // "黑色"
    o.windowSize = QSize(1000, 760);
    return o;
}

const QString DataReadFailed = QStringLiteral("数据块读取失败，请检查数据库文件");
} // namespace

frmDplr::frmDplr(Services& services, QWidget* parent)
    : TrainingFrame(services, screenOptions(), parent), m_run(services.context, services.random) {
    setObjectName(QStringLiteral("frmDplr"));
    buildTextFrame();
    FrameStatusStrip* status = statusStrip();
    // Four labels take the place of the built-in counts and range labels.
    status->counts()->hide();
    status->range()->hide();
    m_right = status->addLabel(QStringLiteral("lbZq"));
    m_wrong = status->addLabel(QStringLiteral("LbCw"));
    m_accuracy = status->addLabel(QStringLiteral("LbZQL"));
    m_speed = status->addLabel(QStringLiteral("LbSd"));
    // Room for the longest texts, so the strip does not shift and repaint on every key.
    const QFontMetrics m(m_right->font());
    m_right->setFixedWidth(m.horizontalAdvance(QStringLiteral("00000√")));
    m_wrong->setFixedWidth(m.horizontalAdvance(QStringLiteral("00000×")));
    m_accuracy->setFixedWidth(m.horizontalAdvance(QStringLiteral("准确率:100.0%")));
    m_speed->setFixedWidth(m.horizontalAdvance(QStringLiteral("速度 0000.0")));
    // Called after the status labels exist, so the loading steps can use them.
    finishLoading();
}

void frmDplr::buildTextFrame() {
    QWidget* area = trainingArea();
    m_textFrame = new QFrame(area);
    m_textFrame->setObjectName(QStringLiteral("FraTm"));
    m_sourceBox = new ScreenTextBox(QStringLiteral("Rtx"), m_textFrame);
    m_typingBox = new ScreenTextBox(QStringLiteral("Rtx2"), m_textFrame);
    // The source box is only read: a click sends the keyboard to the typing box.
    m_sourceBox->setReadOnly(true);
    m_sourceBox->setTextInteractionFlags(Qt::NoTextInteraction);
    m_sourceBox->setFocusPolicy(Qt::NoFocus);
    // The source viewport is watched only for mouse clicks; the typing box for keys and
    // input-method commits; its viewport for mouse events.
    m_sourceBox->viewport()->installEventFilter(this);
    m_typingBox->installEventFilter(this);
    m_typingBox->viewport()->installEventFilter(this);

    // The two boxes stack with a 6 px gap inside the frame. At 96 dpi a 27-point line is
    // qRound(27*96/72) = 36 px, so seven lines take 252 px before the margins and frame are added.
    const int width = 980;
    const int h = m_sourceBox->heightForLines();
    m_sourceBox->setGeometry(0, 0, width, h);
    m_typingBox->setGeometry(0, h + 6, width, h);
    m_textFrame->setGeometry(0, 0, width, 2 * h + 6);

    const int top = 2 * h + 12;
    auto* notes = new QLabel(area);
    notes->setObjectName(QStringLiteral("ScreenNotes"));
    notes->setText(
        QStringLiteral("说明：\n1. 空格可用“+”代替；删除可用“-”表示\n2. 一行打完自动换行，一页打完自动切换页"));
    notes->setGeometry(12, top, 560, 66);
    buildPageStrip(top);
}

void frmDplr::buildPageStrip(int top) {
    m_pageStrip = new ReviewPageStrip(context(), trainingArea(), 156);
    m_pageStrip->setGeometry(590, top, 390, 46);
    m_pageLine = new QLabel(QStringLiteral("第1页，共1页"), m_pageStrip);
    m_pageLine->setObjectName(QStringLiteral("LabTs3"));
    QFont f = m_pageLine->font();
    f.setPointSize(12);
    m_pageLine->setFont(f);
    m_pageLine->setGeometry(0, 8, 150, 28);
    connect(m_pageStrip, &ReviewPageStrip::stepped, this, &frmDplr::reviewStep);
}

void frmDplr::listsLoaded() {
    QComboBox* range = settingsPanel()->range();
    bool ok = true;
    // ok reports whether the read failed, so a read failure and an empty database get different
    // messages.
    const QStringList titles = DataBlockStore::titles(services().db, &ok);
    context().RecordCount = static_cast<std::int16_t>(titles.size());
    if (!ok)
        services().dialogs.message(DataReadFailed, QStringLiteral("错误"), MsgIcon::Error);
    else if (titles.isEmpty())
        services().dialogs.message(QStringLiteral("数据库中没有内容"));
    // Items are added in every case; a failed or empty read adds none.
    range->addItems(titles);
    range->setCurrentIndex(0);
}

bool frmDplr::copySettingsToContext() {
    // The only check of the minutes, and it has no upper limit.
    QLineEdit* minutes = settingsPanel()->minutes();
    // Any text whose leading number is below 1 is rejected and reset to 5; only then do the base
    // checks run.
    if (NumberText::leadingNumber(minutes->text()) < 1) {
        services().dialogs.message(QStringLiteral("请设置好时间"), QStringLiteral("错误"), MsgIcon::Error);
        minutes->setText(QStringLiteral("5"));
        return false;
    }
    return TrainingFrame::copySettingsToContext();
}

bool frmDplr::prepareRun() {
    ScreenDataSource source = ScreenData::load(context(), services().db);
    // A failed read keeps the run from starting.
    if (source.readFailed) {
        services().dialogs.message(DataReadFailed, QStringLiteral("错误"), MsgIcon::Error);
        return false;
    }
    statusStrip()->source()->setText(source.text);
    m_preparedPages = std::move(source.pages);
    return true;
}

ScoreRule frmDplr::scoreRule() const {
    const TrainingContext& ctx = context();
    ScoreRule rule;
    rule.penaltyPerError = ctx.PenaltyPerError;
    // The percent scale comes from the check box, not the context; onSettingsClosed rebuilds the
    // rule so a mid-run change takes effect.
    rule.percentScale = settingsPanel()->percent()->isChecked();
    rule.count60 = ctx.Count60;
    rule.count100 = ctx.Count100;
    return rule;
}

void frmDplr::beginRun() {
    m_run.begin(std::move(m_preparedPages), scoreRule());
    // The moved-from member is reset to an empty value so a later run starts from pages loaded
    // again.
    m_preparedPages = ScreenPages();
    m_textFrame->show();
    m_textFrame->setEnabled(true);
    for (QLabel* l : {m_right, m_wrong, m_accuracy, m_speed})
        l->clear();
    m_pageStrip->showArrows(false, false);
    m_pageStrip->show();
    showRunPage();
    focusTyping();
    // 返回 stays available while the run goes on.
    machine().setEnabled(FrameCommand::Return, true);
}

void frmDplr::runStarted() {
    // The time text for zero seconds and zero characters, shown before the first tick.
    showClockText(ScreenEntryRun::read(0, 0, context().TimeLimit).timeText);
    statusStrip()->score()->clear();
}

void frmDplr::showRunPage() {
    // The whole source is drawn in the text colour first, then only judged positions are
    // recoloured.
    m_sourceBox->showText(m_run.source(), textColour());
    for (int p = 0; p < m_run.source().size(); ++p) {
        if (m_run.shade(p) != ScreenEntryRun::Shade::Text)
            m_sourceBox->colourAt(p, shadeColour(m_run.shade(p)));
    }
    // keepFinalBreak keeps a typed line break, so the caret can stand on the new line.
    m_typingBox->showText(m_run.typed(), textColour(), true);
    m_pageLine->setText(m_run.pageLine());
}

QColor frmDplr::shadeColour(ScreenEntryRun::Shade shade) const {
    switch (shade) {
    case ScreenEntryRun::Shade::Right:
        return RightColour;
    case ScreenEntryRun::Shade::Wrong:
        return WrongColour;
    case ScreenEntryRun::Shade::Text:
        break;
    }
    // Text falls through to the current text colour, so it follows the colour scheme.
    return textColour();
}

bool frmDplr::judging() const {
    // Typing counts only while the run is armed and running with no announcement or settings panel
    // open and the text frame enabled.
    return m_run.armed() && machine().state() == RunState::Running && !machine().announcementShown() &&
           !machine().settingsOpen() && m_textFrame->isEnabled();
}

void frmDplr::typeText(const QString& text) {
    for (QChar c : text) {
        // Checked again for each character because one character can fill the pages and stop the
        // run partway through a commit.
        if (!judging())
            return;
        // Control characters below 0x20 are dropped.
        if (c.unicode() >= 0x20)
            apply(m_run.type(c));
    }
}

void frmDplr::apply(const ScreenEntryRun::Step& step) {
    // A new page repaints both boxes; otherwise only the pieces named in the step change, and
    // removal comes before appending.
    if (step.newPage) {
        showRunPage();
    } else {
        if (step.sourcePosition >= 0)
            m_sourceBox->colourAt(step.sourcePosition, shadeColour(step.shade));
        if (step.removed > 0)
            m_typingBox->chop(step.removed);
        if (!step.appended.isEmpty())
            m_typingBox->appendText(step.appended, textColour());
    }
    if (step.counted)
        showCounts();
    if (step.pagesFull)
        invoke(FrameCommand::Stop); // no room for another page: the run ends as at time-up
}

void frmDplr::showCounts() {
    m_right->setText(m_run.rightText());
    m_wrong->setText(m_run.wrongText());
    // With no accuracy from the run the label keeps its text; beginRun cleared it.
    if (const std::optional<QString> accuracy = m_run.accuracyText())
        m_accuracy->setText(*accuracy);
}

bool frmDplr::typingKey(QKeyEvent* event) {
    const ScreenKey key = ScreenEntryKeys::classify(event->key(), event->modifiers(), event->text());
    // Every key except Pass is consumed even when not judging, so the box never edits its own
    // text; Pass goes on to QTextEdit.
    switch (key.action) {
    case ScreenKey::Type:
        if (judging())
            apply(m_run.type(key.character));
        return true;
    case ScreenKey::Backspace:
        if (judging())
            apply(m_run.backspace());
        return true;
    case ScreenKey::Pass:
        return false;
    case ScreenKey::Ignore:
        break;
    }
    return true;
}

bool frmDplr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_typingBox) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return typingKey(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            // The commit string is typed one character at a time and the event is consumed, so
            // QTextEdit never inserts it itself.
            typeText(static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        default:
            break;
        }
    } else if (watched == m_typingBox->viewport() || watched == m_sourceBox->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Typing always happens at the end of the typed text.
            focusTyping();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Drop:
        case QEvent::DragEnter:
            // Releases, drags, moves and drops are consumed so no selection or dropped text
            // changes the boxes.
            return true;
        default:
            break;
        }
    }
    return TrainingFrame::eventFilter(watched, event);
}

void frmDplr::focusTyping() {
    // No focus while the box is hidden or the frame is disabled, as during Review.
    if (!m_typingBox->isVisible() || !m_typingBox->isEnabled() || !m_textFrame->isEnabled())
        return;
    m_typingBox->setFocus(Qt::OtherFocusReason);
    m_typingBox->caretToEnd();
}

void frmDplr::changeEvent(QEvent* event) {
    TrainingFrame::changeEvent(event);
    // Regaining the active window sends the keyboard back to the typing box unless a panel has it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !machine().settingsOpen() &&
        !machine().announcementShown())
        focusTyping();
}

bool frmDplr::showClock(qint64 nowMs) {
    TrainingContext& ctx = context();
    const double seconds = static_cast<double>(runClock().elapsedMs(nowMs)) / 1000.0;
    // Counts use the context's right and wrong totals; the run's score is written into the context
    // so the end panel and history use the same value.
    const ScreenEntryRun::Reading r = ScreenEntryRun::read(seconds, ctx.RightCount + ctx.WrongCount, ctx.TimeLimit);
    showClockText(r.timeText);
    ctx.Score = m_run.score();
    showScore(ctx.Score);
    m_speed->setText(r.speedText);
    ctx.DurationText = r.clockText;
    showProgress(r.fraction);
    // True once the time limit is reached; tick then stops the run.
    return r.timeUp;
}

void frmDplr::tick(qint64 nowMs) {
    if (!machine().clockRunning())
        return;
    if (showClock(nowMs))
        invoke(FrameCommand::Stop);
}

void frmDplr::onResumed() {
    if (m_textFrame->isVisible())
        focusTyping();
}

float frmDplr::scoreNow() const {
    return m_run.score();
}

void frmDplr::onStopping() {
    // Nothing typed from here on reaches the run; the status strip, the end panel and the
    // history row all show the final counts, the score made of them and the time at the stop.
    m_run.stop();
    showClock(services().clock.nowMs());
    showCounts();
    m_pageStrip->hide();
}

FrameAnnouncement frmDplr::endAnnouncement() const {
    FrameAnnouncement a = TrainingFrame::endAnnouncement();
    // The third announcement line shows the right and wrong counts instead of the base text.
    a.lines[2] = QStringLiteral("√　%1×　%2").arg(context().RightCount).arg(context().WrongCount);
    return a;
}

void frmDplr::onReview() {
    // Disabling the frame ends judging and keeps focusTyping from taking the keyboard during
    // Review.
    m_textFrame->setEnabled(false);
    // Returns false when Review was hiding the page, so nothing else is painted.
    if (!m_pageStrip->toggleWith(trainingArea(), statusStrip()))
        return;
    m_run.reviewFirst();
    showReviewPage();
}

void frmDplr::showReviewPage() {
    m_pageStrip->showArrows(m_run.previousArrowShown(), m_run.nextArrowShown());
    m_pageLine->setText(m_run.reviewLine());
    // Plain text: the marks show where the errors were.
    m_sourceBox->showText(m_run.recordedSource(m_run.reviewPage()), textColour());
    m_typingBox->showText(m_run.recordedTyped(m_run.reviewPage()), textColour());
}

void frmDplr::reviewStep(bool forward) {
    if (forward ? m_run.reviewNext() : m_run.reviewPrevious())
        showReviewPage();
}

void frmDplr::onSettingsClosed() {
    // A paused run counts here too, so its score rule follows changed settings; focus returns only
    // if it is actually running.
    const bool running = machine().state() == RunState::Running || machine().state() == RunState::Paused;
    if (running) {
        m_run.setScoreRule(scoreRule());
        if (machine().state() == RunState::Running)
            focusTyping();
    } else if (m_run.pageCount() == 0) {
        // Nothing to review before the first run.
        commandButton(3)->hide();
    }
}

bool frmDplr::moduleKey(QKeyEvent* event) {
    return m_pageStrip->arrowKey(event->key());
}

void frmDplr::applyColours(const QColor& back, const QColor& text) {
    TrainingFrame::applyColours(back, text);
    // The boxes may not exist yet when the colours are applied; they are set only once they do.
    if (!m_sourceBox)
        return;
    m_sourceBox->setBackground(back);
    m_typingBox->setBackground(back);
    QPalette p = announcePanel()->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    announcePanel()->setPalette(p);
    // The text on show takes the new text colour; judged characters keep theirs.
    if (m_run.armed())
        showRunPage();
    else if (m_run.reviewPage() > 0 && trainingArea()->isVisible())
        showReviewPage();
}
