/*
 * Runs one voucher-entry training window on the shared training frame, whose hooks are overridden
 * here. listsLoaded binds the book selector and makes sure a book exists, copySettingsToContext
 * and prepareRun turn the settings into a chosen book, face, pages and start position, and
 * beginRun hands these to m_run and shows the board. After that, keys reach moduleKey, which feeds
 * the entry box or turns a key into a step of m_run, and every step repaints the board view and
 * status labels from m_run. The context's counts, score and duration text are kept in step with
 * m_run so the frame can score, announce and record the end.
 */
#include "vouchers/ui/VoucherTrainer.h"

#include "core/NumberText.h"
#include "core/TrainingContext.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "vouchers/BookReader.h"
#include "vouchers/VoucherEntryKeys.h"
#include "vouchers/ui/DataPanel.h"
#include "vouchers/ui/VoucherBoardView.h"
#include "vouchers/ui/VoucherStartPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString NoBookGenerated = QStringLiteral("数据库中没有内容，系统将自动产生");
const QString NoBookAtAll = QStringLiteral("没有可用的传票数据，请先在“数据管理”中产生或导入传票。");
const QString TurnToPage = QStringLiteral("请翻到传票本对应页，确定后开始");

FrameOptions optionsFor(const VoucherVariant& variant) {
    FrameOptions o;
    o.windowTitle = variant.caption;
    o.title = variant.caption;
    // The description keeps its own lines and blank lines; cutting it into equal pieces, as the
    // frame does with running text, would break its numbered points apart.
    o.description = QString(variant.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The width is the description's full length, kept at least 1 so an empty description still
    // gives a positive width.
    o.descriptionWidth = std::max(1, static_cast<int>(o.description.size()));
    o.rows = FrameOptions::RangeRow | FrameOptions::MinutesRow | FrameOptions::PercentRows | FrameOptions::MusicRows;
    o.clockIntervalMs = 1000;
    o.pauseLine3 = QStringLiteral("\"");
    o.rangeDisablesDigits = false;
    return o;
}
} // namespace

// m_run is built from the variant and the services' random source; m_variant is declared before
// m_run, so it is set first.
VoucherTrainer::VoucherTrainer(Services& services, const VoucherVariant& variant, const QString& objectName,
                               QWidget* parent)
    : TrainingFrame(services, optionsFor(variant), parent), m_variant(variant), m_run(variant, services.random) {
    setObjectName(objectName);
    const std::array<QString, 6> captions{QStringLiteral("参数设置"), QStringLiteral("开始"),
                                          QStringLiteral("暂停"),     QStringLiteral("停止"),
                                          QStringLiteral("查看信息"), QStringLiteral("返回")};
    // Captions are assigned to FrameCommand values 0 to 5 by position, so their order has to match
    // that enumeration.
    for (int i = 0; i < 6; ++i)
        menuItem(static_cast<FrameCommand>(i))->setText(captions[static_cast<size_t>(i)]);

    auto* area = new QVBoxLayout(trainingArea());
    area->setContentsMargins(0, 0, 0, 0);
    m_board = new VoucherBoardView(variant, trainingArea());
    area->addWidget(m_board);
    // Clicks on the board's paging buttons take the same path as the Left and Right keys in
    // moduleKey.
    connect(m_board, &VoucherBoardView::pagingClicked, this, &VoucherTrainer::page);

    // The data panel has to exist before buildSettings, which connects the data button to it.
    m_dataPanel = new DataPanel(services, variant.bookKind(), this);
    buildSettings();
    buildStatus();
    finishLoading();
    // The entry line and title bar stay hidden until beginRun shows them.
    m_board->entryLine()->hide();
    m_board->titleBar()->hide();
}

void VoucherTrainer::buildSettings() {
    FrameSettingsPanel* panel = settingsPanel();
    // The data panel's button stands beside the book selector.
    QComboBox* selector = panel->range();
    auto* holder = new QWidget(panel);
    // The selector is swapped out of the panel's layout for a holder and then reparented into it.
    // Its items are cleared because the data panel fills it with books in listsLoaded.
    panel->layout()->replaceWidget(selector, holder);
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    selector->setParent(holder);
    selector->clear();
    selector->setMinimumWidth(200);
    h->addWidget(selector, 1);
    m_dataButton = new QPushButton(QStringLiteral("数据管理"), holder);
    m_dataButton->setObjectName(QStringLiteral("CmdSjk"));
    m_dataButton->setFocusPolicy(Qt::NoFocus);
    h->addWidget(m_dataButton);
    connect(m_dataButton, &QPushButton::clicked, m_dataPanel, &DataPanel::showPanel);

    m_start = new VoucherStartPanel(m_variant, services().dialogs, panel);
    // The three extra settings go in at rows 1, 2 and 3 in this order, so each one lands beneath
    // the one added before it.
    panel->insertRow(1, QString(), m_start);
    m_fullPrompt = new QCheckBox(QStringLiteral("全程提示"), panel);
    m_fullPrompt->setObjectName(QStringLiteral("ChkTs"));
    panel->insertRow(2, QString(), m_fullPrompt);
    m_showData = new QCheckBox(QStringLiteral("显示数据"), panel);
    m_showData->setObjectName(QStringLiteral("ChkXs"));
    panel->insertRow(3, QString(), m_showData);
}

void VoucherTrainer::buildStatus() {
    FrameStatusStrip* strip = statusStrip();
    m_limit = strip->addLabel(QStringLiteral("LbTimZ"));
    // The limit stands right after the running clock.
    if (auto* row = qobject_cast<QBoxLayout*>(strip->layout())) {
        row->removeWidget(m_limit);
        row->insertWidget(row->indexOf(strip->clock()) + 1, m_limit);
    }
    m_rightGroups = strip->addLabel(QStringLiteral("lbZq"));
    m_wrongGroups = strip->addLabel(QStringLiteral("LbCw"));
    m_accuracy = strip->addLabel(QStringLiteral("LbZQL"));
}

// Lists the books of the kind; with none stored one is generated (the user names it).
bool VoucherTrainer::ensureBooks() {
    m_dataPanel->reload();
    // RecordCount is narrowed to a 16-bit count and set again after generating, so it always
    // matches the store as it was last read.
    context().RecordCount = static_cast<std::int16_t>(m_dataPanel->controller().size());
    if (m_dataPanel->controller().size() > 0)
        return true;
    services().dialogs.message(NoBookGenerated, QString(), MsgIcon::None, MsgButtons::Ok);
    m_dataPanel->controller().generate();
    m_dataPanel->reload();
    context().RecordCount = static_cast<std::int16_t>(m_dataPanel->controller().size());
    // Generating can still leave the store empty, for example when no book is named; the caller
    // then warns.
    return m_dataPanel->controller().size() > 0;
}

void VoucherTrainer::listsLoaded() {
    // The selector is bound before ensureBooks reloads, so the reload lists the books into it.
    m_dataPanel->setBookSelector(settingsPanel()->range());
    m_showData->setChecked(false);
    if (!ensureBooks())
        services().dialogs.message(NoBookAtAll, QStringLiteral("提示"), MsgIcon::Warning, MsgButtons::Ok);
}

bool VoucherTrainer::copySettingsToContext() {
    TrainingContext& ctx = context();
    FrameSettingsPanel* panel = settingsPanel();
    QComboBox* selector = panel->range();
    // With books listed but none selected, the first one is taken so RangeText names a real book.
    if (selector->currentIndex() < 0 && selector->count() > 0)
        selector->setCurrentIndex(0);
    ctx.RangeText = selector->currentText();
    statusStrip()->range()->setText(selector->currentText());
    m_showPage = m_showData->isChecked();
    ctx.TimeLimit = static_cast<float>(NumberText::leadingNumber(panel->minutes()->text()));
    // A run always has a time limit; without a usable one it lasts five minutes.
    if (!(ctx.TimeLimit > 0))
        ctx.TimeLimit = 5;
    ctx.Count60 = static_cast<float>(NumberText::leadingNumber(panel->count60()->text()));
    ctx.Count100 = static_cast<float>(NumberText::leadingNumber(panel->count100()->text()));
    // Settings never block a run here; prepareRun is where a run can still be refused.
    return true;
}

bool VoucherTrainer::prepareRun() {
    Dialogs& dialogs = services().dialogs;
    BookStore& store = m_dataPanel->controller().store();
    QComboBox* selector = settingsPanel()->range();
    std::optional<DataBlock> book;
    // The book is looked up in three ways: first by the stored id of the selected entry (an id of
    // 0 skips this), then by the selector's title, and last by generating books and taking the
    // first one listed.
    if (const qint64 id = m_dataPanel->idAt(selector->currentIndex()))
        book = store.byId(id);
    if (!book && !selector->currentText().isEmpty())
        book = store.fetch(selector->currentText());
    if (!book) {
        dialogs.message(NoBookGenerated, QString(), MsgIcon::None, MsgButtons::Ok);
        m_dataPanel->controller().generate();
        const QList<BookEntry> books = store.list();
        context().RecordCount = static_cast<std::int16_t>(books.size());
        if (!books.isEmpty())
            book = store.byId(books.first().id);
    }
    if (!book) {
        // Nothing to train on (the user declined to name a new book): stay idle.
        dialogs.message(NoBookAtAll, QStringLiteral("提示"), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }

    const BookKind& kind = m_variant.bookKind();
    // read() commits still-valid typed fields to their spinners, so the face choice and start
    // position see the values that were typed.
    m_startSettings = m_start->read(m_fullPrompt->isChecked());
    const int faces = BookReader::faceCount(kind, book->data);
    m_face = m_run.chooseFace(faces, m_startSettings);
    // Only the chosen face is read. A reading error leaves m_run untouched and m_pages as it was.
    const BookReading reading = BookReader::read(kind, book->data, m_face);
    if (!reading.ok) {
        dialogs.message(reading.error, BookReader::errorTitle(), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    m_pages = reading.table;
    // The book's own title replaces the selector text; beginRun puts it on the title bar.
    context().RangeText = book->title;
    statusStrip()->source()->setText(QStringLiteral("数据源：传票本"));
    return true;
}

void VoucherTrainer::beginRun() {
    TrainingContext& ctx = context();
    // m_run starts from the pages, face and start settings captured in prepareRun, and the
    // context's counts and score restart at zero.
    m_run.start(m_pages, m_face, m_startSettings);
    ctx.RightCount = 0;
    ctx.WrongCount = 0;
    ctx.Score = 0;
    ctx.DurationText = QStringLiteral("0:0");

    // The page panel follows "显示数据" as captured in copySettingsToContext, not the check box's
    // current state.
    m_board->pagePanel()->setVisible(m_showPage);
    m_board->paging()->hide();
    m_board->sumLine()->show();
    m_board->pointer()->show();
    m_board->titleBar()->show();
    m_board->title()->setText(ctx.RangeText);
    showBoard();
    showCounters();
    showScore(0);
    m_limit->setText(QStringLiteral("/ ") + NumberText::shortest(ctx.TimeLimit));

    RunStateMachine& m = machine();
    // Settings are locked for the whole run, and onStopping unlocks them. Review is allowed during
    // a run.
    m.setEnabled(FrameCommand::Settings, false);
    m.setEnabled(FrameCommand::Review, true);

    // The clock starts once the trainee has found the page.
    m_board->entryLine()->show();
    // The entry stays hidden while the page message is up, then comes back empty and focused, so
    // nothing can be typed before the trainee confirms.
    m_board->entry()->hide();
    services().dialogs.message(TurnToPage, QStringLiteral("提示"), MsgIcon::Information, MsgButtons::Ok);
    m_board->entry()->show();
    m_board->entry()->clear();
    m_board->entry()->setFocus(Qt::OtherFocusReason);
    // The frame writes the clock with its limit; this trainer shows the limit apart.
    QTimer::singleShot(0, this, [this] {
        if (machine().state() == RunState::Running)
            showClockText(clockText());
    });
}

ScoreRule VoucherTrainer::scoreRule() const {
    ScoreRule rule;
    // The score rule is read fresh each time, so ticking the percent box during a run changes the
    // score from the next tick onward.
    rule.percentScale = settingsPanel()->percent()->isChecked();
    rule.count60 = context().Count60;
    rule.count100 = context().Count100;
    return rule;
}

float VoucherTrainer::scoreNow() const {
    return m_run.score(scoreRule());
}

QString VoucherTrainer::clockText() const {
    // runClock() is not const, hence the cast. The text is clamped against the time limit the same
    // way as in tick.
    const RunClock& clock = const_cast<VoucherTrainer*>(this)->runClock();
    return RunClock::read(clock.elapsedSeconds(services().clock.nowMs()), context().TimeLimit).clockText;
}

void VoucherTrainer::tick(qint64 nowMs) {
    // When paused or idle, the display freezes. Each running tick updates the clock, score,
    // duration text and progress.
    if (!machine().clockRunning())
        return;
    TrainingContext& ctx = context();
    const RunClock::Reading r = RunClock::read(runClock().elapsedSeconds(nowMs), ctx.TimeLimit);
    showClockText(r.clockText);
    ctx.Score = scoreNow();
    showScore(ctx.Score);
    ctx.DurationText = r.clockText;
    showProgress(r.fraction);
    if (r.timeUp)
        invoke(FrameCommand::Stop);
}

void VoucherTrainer::showBoard() {
    m_board->paint(m_run.board());
    TrainingContext& ctx = context();
    ctx.RightCount = static_cast<std::int16_t>(m_run.rightCount());
    ctx.WrongCount = static_cast<std::int16_t>(m_run.wrongCount());
    // The status line shows the counts as narrowed into the context, not m_run's own ints.
    statusStrip()->counts()->setText(QStringLiteral("√： ") + QString::number(ctx.RightCount) +
                                     QStringLiteral("  ×： ") + QString::number(ctx.WrongCount) + QLatin1Char(' '));
}

void VoucherTrainer::showCounters() {
    m_rightGroups->setText(m_run.rightGroupsText());
    m_wrongGroups->setText(m_run.wrongGroupsText());
    m_accuracy->setText(m_run.accuracyText());
}

void VoucherTrainer::entryStep(VoucherKey key) {
    QLineEdit* entry = m_board->entry();
    // A read-only entry contributes no text, so m_run still gets the key but judges an empty
    // string.
    const VoucherRun::Step step = m_run.enter(key, entry->isReadOnly() ? QString() : entry->text());
    if (step == VoucherRun::Step::Ignored)
        return;
    // An Ignored step repaints nothing. A locked entry keeps its text so the trainee still sees
    // what was judged.
    if (!m_run.board().entryLocked)
        entry->clear();
    showBoard();
    showCounters();
    // The group tables are full: the run ends as it does when the time is up.
    if (step == VoucherRun::Step::RunFull)
        invoke(FrameCommand::Stop);
}

bool VoucherTrainer::moduleKey(QKeyEvent* event) {
    const int key = event->key();
    // The data panel in front keeps the window's own keys to itself: Esc closes it as "关闭"
    // does, and Enter or a function key cannot start a run behind it.
    if (m_dataPanel->isVisible()) {
        if (key == Qt::Key_Escape) {
            if (auto* close = m_dataPanel->findChild<QPushButton*>(QStringLiteral("CmdDat_4")))
                close->click();
            return true;
        }
        return key == Qt::Key_Return || key == Qt::Key_Enter || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
    }
    // Function keys and Esc are always left to the frame, and so is every key while settings or an
    // announcement are shown.
    if ((key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Escape)
        return false;
    if (machine().settingsOpen() || machine().announcementShown())
        return false;
    // An arrow key pages only if its button is visible, so at the first or last group it does
    // nothing; it is consumed either way.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && m_board->paging()->isVisible()) {
        const int direction = key == Qt::Key_Left ? -1 : 1;
        if (m_board->pagingButton(direction < 0 ? 0 : 1)->isVisible())
            page(direction);
        return true;
    }
    // While a run goes on every key belongs to the entry box, wherever the focus strayed.
    QLineEdit* entry = m_board->entry();
    if (machine().state() != RunState::Running || !entry->isVisible())
        return false;
    // The key is classified before the focus is moved back to the entry, so a stray focus does not
    // change its meaning.
    const VoucherKeyAction action = VoucherEntryKeys::classify(m_variant, key, event->text());
    if (QApplication::focusWidget() != entry)
        entry->setFocus(Qt::OtherFocusReason);
    switch (action.effect) {
    // Keep edits the entry by hand: Backspace deletes, and any other key inserts its text. A
    // read-only entry is left as it is.
    case VoucherKeyEffect::Keep:
        if (entry->isReadOnly())
            return true;
        if (key == Qt::Key_Backspace)
            entry->backspace();
        else
            entry->insert(event->text());
        return true;
    case VoucherKeyEffect::Backspace:
        if (!entry->isReadOnly())
            entry->backspace();
        return true;
    case VoucherKeyEffect::Discard:
        return true;
    case VoucherKeyEffect::Step:
        entryStep(action.key);
        return true;
    }
    // This return is reached only for an effect value outside the four handled cases.
    return true;
}

void VoucherTrainer::onPausing() {
    // The page panel is hidden for the pause; onResumed brings it back only if it was shown at
    // Start.
    m_board->pagePanel()->hide();
}

void VoucherTrainer::onResumed() {
    m_board->pagePanel()->setVisible(m_showPage);
    if (m_board->entry()->isVisible())
        m_board->entry()->setFocus(Qt::OtherFocusReason);
}

void VoucherTrainer::onStopping() {
    TrainingContext& ctx = context();
    // The counts are copied after m_run.stop(), so any final judgement m_run makes there is
    // included.
    m_run.stop();
    ctx.RightCount = static_cast<std::int16_t>(m_run.rightCount());
    ctx.WrongCount = static_cast<std::int16_t>(m_run.wrongCount());
    // The frame scores the final counts through scoreNow() right after this.
    ctx.DurationText = clockText();
    showClockText(ctx.DurationText);
    m_board->sumLine()->hide();
    // The sum line is cleared as well as hidden, so the next run does not start by showing old
    // totals.
    m_board->clearSumLine();
    m_board->paging()->hide();
    // This is the counterpart of beginRun's lock on the settings.
    machine().setEnabled(FrameCommand::Settings, true);
}

FrameAnnouncement VoucherTrainer::endAnnouncement() const {
    const TrainingContext& ctx = context();
    // The time line reads the status clock as last written in onStopping, which is clamped to the
    // limit.
    return {QStringLiteral("训练结束"),
            {QStringLiteral(" 范围：") + ctx.RangeText,
             QStringLiteral("得分： ") + NumberText::scoreText(ctx.Score) + QStringLiteral("分。"),
             m_run.endCountsLine(), QStringLiteral("用时：") + statusStrip()->clock()->text()},
            QString(),
            QStringLiteral("再见")};
}

void VoucherTrainer::beforeRecord() {
    // Before the result is recorded, the page panel and status strip are put away.
    m_board->pagePanel()->hide();
    statusStrip()->hide();
}

void VoucherTrainer::onFarewell() {
    // The idle title is set while the title bar is hidden, so the next beginRun replaces it with
    // the book title.
    m_board->entryLine()->hide();
    m_board->title()->setText(m_variant.idleTitle);
    m_board->titleBar()->hide();
}

void VoucherTrainer::onReview() {
    const bool shown = trainingArea()->isVisible() && m_board->pagePanel()->isVisible();
    // A run counts as in progress while Start is disabled, which covers a paused run too.
    const bool runInProgress = !machine().enabled(FrameCommand::Start);
    if (!shown) {
        trainingArea()->show();
        m_board->pagePanel()->show();
        statusStrip()->show();
        m_board->sumLine()->show();
        // Paging opens only after a run with at least one group. It starts at group 1 with
        // previous hidden, and next shown only if there is a second group. Example: 3 groups give
        // next shown and previous hidden.
        if (!runInProgress && m_run.groupNo() > 0) {
            m_board->paging()->show();
            m_run.openReview();
            m_board->pagingButton(0)->hide();
            m_board->pagingButton(1)->setVisible(m_run.groupNo() > 1);
            m_board->pointer()->hide();
            showGroup(1);
        }
        return;
    }
    // A second Review puts everything away again and brings the pointer back for a run.
    m_board->pagePanel()->hide();
    statusStrip()->hide();
    m_board->paging()->hide();
    m_board->pagingButton(0)->hide();
    m_board->pagingButton(1)->hide();
    m_board->pointer()->show();
    // Back on the idle screen once a finished run's review is put away.
    if (machine().state() == RunState::Idle)
        trainingArea()->hide();
}

void VoucherTrainer::showGroup(int group) {
    VoucherBoard board = m_run.reviewBoard(group);
    // The review board keeps the current prompt text, so painting a past group does not change the
    // prompt.
    board.prompt = m_board->prompt()->text();
    m_board->paint(board);
    m_board->pagingText()->setText(m_run.reviewPageText(group));
}

void VoucherTrainer::page(int direction) {
    // Nothing changes when m_run cannot move. Example: viewing group 2 of 3 and going +1 moves to
    // group 3, hides next since canNext is false, and shows previous.
    if (direction < 0 ? !m_run.previousGroup() : !m_run.nextGroup())
        return;
    if (direction < 0) {
        m_board->pagingButton(0)->setVisible(m_run.canPrevious());
        m_board->pagingButton(1)->show();
    } else {
        m_board->pagingButton(1)->setVisible(m_run.canNext());
        m_board->pagingButton(0)->show();
    }
    showGroup(m_run.viewGroup());
}

void VoucherTrainer::rememberModuleSettings() {
    FrameSettingsPanel* panel = settingsPanel();
    // valid stays false until the first call, so restore does nothing before anything has been
    // remembered; a music index of -1 is the unset default.
    m_remembered.valid = true;
    m_remembered.showData = m_showData->isChecked();
    m_remembered.fullPrompt = m_fullPrompt->isChecked();
    m_remembered.percent = panel->percent()->isChecked();
    m_remembered.music = panel->music()->currentIndex();
    m_remembered.musicOn = panel->musicOn()->isChecked();
}

void VoucherTrainer::restoreModuleSettings() {
    if (!m_remembered.valid)
        return;
    FrameSettingsPanel* panel = settingsPanel();
    m_showData->setChecked(m_remembered.showData);
    m_fullPrompt->setChecked(m_remembered.fullPrompt);
    panel->percent()->setChecked(m_remembered.percent);
    panel->music()->setCurrentIndex(m_remembered.music);
    panel->musicOn()->setChecked(m_remembered.musicOn);
}

void VoucherTrainer::applyColours(const QColor& back, const QColor& text) {
    TrainingFrame::applyColours(back, text);
    // The null check keeps a call made before the board is built to colouring the frame alone.
    if (m_board)
        m_board->setColours(back, text);
}
