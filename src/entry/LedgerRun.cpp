/*
 * Drives one ledger run. prepare() takes the data pages, begin() resets the counts and fills the
 * first page, setText() and leave() take and judge each cell's typing, and stop() judges the
 * focused cell once and freezes the run. Pages are filled from the block named by RangeText or
 * from random numbers, at most 60 per run, and each cell shown, typed and judged is recorded for
 * Review. The last cell left is kept per run or in a file-wide variable shared across windows, as
 * the shape asks.
 */
#include "entry/LedgerRun.h"

#include "core/NumberFormat.h"
#include "core/NumberGenerator.h"
#include "core/NumberText.h"
#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

const QString LedgerRun::Right = QStringLiteral("√");
const QString LedgerRun::Wrong = QStringLiteral("×");
const QString LedgerRun::Running = QString();
const QString LedgerRun::Paused = QStringLiteral("暂停");
const QString LedgerRun::Stopped = QStringLiteral("停止");
const QString LedgerRun::TimeUp = QStringLiteral("时间到");

namespace {
int s_lastLeftCell = 0;
const QString RandomRange = QStringLiteral("随机");
} // namespace

int LedgerRun::lastLeftCell() {
    return s_lastLeftCell;
}
void LedgerRun::setLastLeftCell(int cell) {
    s_lastLeftCell = cell;
}

int LedgerRun::clockIntervalMs(int level, int targetCount) {
    // Example: level 3 with 2 targets gives 500 − 100 + 100 = 500 ms, and level 12 with none gives
    // −50, which is raised to the 50 ms floor.
    const int interval = 500 - (level * 50 - 50) + targetCount * 50;
    return interval < 50 ? 50 : interval;
}

LedgerRun::LedgerRun(LedgerShape shape, TrainingContext& context, RandomSource& random)
    : m_shape(std::move(shape)), m_context(context), m_random(random) {
    // A cell count outside 1 to 40 becomes 40, so every cell fits the record's 41 cells.
    if (m_shape.cells < 1 || m_shape.cells >= LedgerPageRecord::Cells)
        m_shape.cells = LedgerPageRecord::Cells - 1;
    m_lastLeft = m_shape.lastLeftOutlivesWindow ? &s_lastLeftCell : &m_ownLastLeft;
    for (int i = 0; i < m_shape.cells; ++i) {
        m_shown << QString();
        m_text << QString();
        m_mark << QString();
    }
}

void LedgerRun::prepare(LedgerDataPages pages) {
    m_pages = std::move(pages);
    m_record.clear();
    m_page = 0;
    m_reviewPage = 0;
    m_wrap = false;
    m_exhausted = false;
    m_stopped = false;
}

void LedgerRun::begin() {
    m_context.RightCount = 0;
    m_context.WrongCount = 0;
    m_context.Score = 0;
    m_runState = Running;
    // A random start in the first half of the data block.
    m_dataPage = static_cast<int>(m_pages.pageCount() * m_random.next() / 2);
    fillPage();
}

void LedgerRun::fillPage() {
    // After page 60 no page is filled, and leave() then reports that no new page came.
    if (m_page >= LedgerPageRecord::MaxPage) {
        m_exhausted = true;
        return;
    }
    ++m_page;
    ++m_dataPage;
    // A block that runs out of pages starts over at its first page.
    if (!m_pages.isEmpty() && m_dataPage > m_pages.pageCount())
        m_dataPage = 1;
    const bool fromBlock = m_context.RangeText != RandomRange;
    for (int i = 0; i < cellCount(); ++i) {
        QString value;
        if (fromBlock) {
            value = m_pages.value(m_dataPage, i);
        } else {
            m_context.KeyRange[0] = m_context.RangeText;
            value = GenerateNumber(m_context, m_random);
        }
        // The number is shown with thousands separators, and expected() strips the commas again
        // before comparing.
        m_shown[i] = NumberFormat::thousands(value);
        m_text[i].clear();
        m_mark[i].clear();
        m_record.setNumber(m_page, i, value);
    }
}

void LedgerRun::setText(int cell, const QString& text) {
    if (cell >= 0 && cell < cellCount() && !m_stopped)
        m_text[cell] = text;
}

int LedgerRun::nextCell(int cell) {
    if (cell >= lastCell()) {
        // The wrap flag makes the next leave() fill a new page after judging.
        m_wrap = true;
        return 0;
    }
    return cell + 1;
}

QString LedgerRun::expected(int cell) const {
    QString e = m_shown[cell];
    e.remove(QLatin1Char(','));
    return e;
}

bool LedgerRun::wrongCounts(const QString& trimmedText) const {
    // Nothing is counted wrong while paused or at time-up, and an empty cell is not counted
    // wrong once the run has stopped.
    if (m_runState == Paused || m_runState == TimeUp)
        return false;
    return !(trimmedText.isEmpty() && m_runState == Stopped);
}

void LedgerRun::record(int cell) {
    m_record.set(m_page, cell, {m_mark[cell], m_text[cell], m_shown[cell]});
}

void LedgerRun::judgeFirstTime(int cell) {
    const QString typed = m_text[cell].trimmed();
    if (typed == expected(cell)) {
        m_mark[cell] = Right;
        ++m_context.RightCount;
    } else if (wrongCounts(typed)) {
        m_mark[cell] = Wrong;
        ++m_context.WrongCount;
    }
    record(cell);
}

// A cell judged before is judged again: a change of mark counts once more, the earlier count
// stays.
void LedgerRun::judgeAgain(int cell) {
    const QString typed = m_text[cell].trimmed();
    if (typed == expected(cell) && m_mark[cell] != Right) {
        m_mark[cell] = Right;
        ++m_context.RightCount;
    } else if (typed != expected(cell) && m_mark[cell] != Wrong && wrongCounts(typed)) {
        m_mark[cell] = Wrong;
        ++m_context.WrongCount;
    }
    record(cell);
}

bool LedgerRun::leave(int cell) {
    if (cell < 0 || cell >= cellCount() || m_page == 0 || m_stopped)
        return false;
    const int last = *m_lastLeft;
    // Example: with cell 2 left last, leaving cell 5 first judges cells 3 and 4 where unmarked and
    // then cell 5, while leaving cell 1 judges only cell 1 again.
    if (cell <= last) {
        judgeAgain(cell);
    } else {
        // Moving forward judges every cell passed over that has no mark yet. The cell being left
        // may carry a mark from before (corrected after going back): it is judged again.
        for (int x = last + 1; x < cell; ++x) {
            if (m_mark[x].isEmpty())
                judgeFirstTime(x);
        }
        if (m_mark[cell].isEmpty())
            judgeFirstTime(cell);
        else
            judgeAgain(cell);
    }
    bool filled = false;
    // The page is filled only after the judging above, so the cells just left are recorded on the
    // old page.
    if (m_wrap) {
        m_wrap = false;
        fillPage();
        filled = !m_exhausted;
    }
    *m_lastLeft = cell;
    return filled;
}

void LedgerRun::stop(int focusedCell) {
    // Stopped is set first so an empty focused cell is not counted wrong, and the wrap is dropped
    // so no page is filled. m_stopped is set last, because leave() refuses to judge once it is
    // set.
    m_runState = Stopped;
    m_wrap = false;
    if (focusedCell >= 0)
        leave(focusedCell);
    m_stopped = true;
}

QString LedgerRun::pageLine() const {
    return QStringLiteral("第%1页，共%1页").arg(m_page);
}

QStringList LedgerRun::countTexts() const {
    QStringList texts;
    for (const LedgerShape::CountLabel& label : m_shape.countLabels)
        texts << LedgerShape::countText(label.text, m_context.RightCount, m_context.WrongCount);
    return texts;
}

QString LedgerRun::totalTimeText() const {
    QString text = m_shape.totalTimeText;
    return text.replace(QStringLiteral("{minutes}"), NumberText::shortest(m_context.TimeLimit));
}

bool LedgerRun::reviewPrevious() {
    // Review pages run from 1 to the last page filled; prepare() sets 0, so the first reviewNext()
    // goes to page 1.
    if (m_reviewPage <= 1)
        return false;
    --m_reviewPage;
    return true;
}

bool LedgerRun::reviewNext() {
    if (m_reviewPage >= m_page)
        return false;
    ++m_reviewPage;
    return true;
}

QString LedgerRun::reviewLine() const {
    return QStringLiteral("第%1页，共%2页").arg(m_reviewPage).arg(m_page);
}
