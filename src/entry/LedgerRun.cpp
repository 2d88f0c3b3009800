#include "entry/LedgerRun.h"

#include "core/NumberFormat.h"
#include "core/NumberGenerator.h"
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
    const int interval = 500 - (level * 50 - 50) + targetCount * 50;
    return interval < 50 ? 50 : interval;
}

LedgerRun::LedgerRun(TrainingContext& context, RandomSource& random) : m_context(context), m_random(random) {}

void LedgerRun::prepare(LedgerDataPages pages) {
    m_pages = std::move(pages);
    m_record.clear();
    m_page = 0;
    m_reviewPage = 0;
    m_wrap = false;
    m_exhausted = false;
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
    for (int i = 0; i < CellCount; ++i) {
        QString value;
        if (fromBlock) {
            value = m_pages.value(m_dataPage, i);
        } else {
            m_context.KeyRange[0] = m_context.RangeText;
            value = GenerateNumber(m_context, m_random);
        }
        m_shown[static_cast<size_t>(i)] = NumberFormat::thousands(value);
        m_text[static_cast<size_t>(i)].clear();
        m_mark[static_cast<size_t>(i)].clear();
        m_record.setNumber(m_page, i, value);
    }
}

void LedgerRun::setText(int cell, const QString& text) {
    if (cell >= 0 && cell < CellCount)
        m_text[static_cast<size_t>(cell)] = text;
}

int LedgerRun::nextCell(int cell) {
    if (cell >= LastCell) {
        m_wrap = true;
        return 0;
    }
    return cell + 1;
}

QString LedgerRun::expected(int cell) const {
    QString e = m_shown[static_cast<size_t>(cell)];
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
    const auto i = static_cast<size_t>(cell);
    m_record.set(m_page, cell, {m_mark[i], m_text[i], m_shown[i]});
}

bool LedgerRun::leave(int cell) {
    if (cell < 0 || cell >= CellCount || m_page == 0)
        return false;
    const int last = s_lastLeftCell;
    if (cell <= last) {
        const auto i = static_cast<size_t>(cell);
        const QString typed = m_text[i].trimmed();
        if (typed == expected(cell) && m_mark[i] != Right) {
            m_mark[i] = Right;
            ++m_context.RightCount;
        } else if (typed != expected(cell) && m_mark[i] != Wrong && wrongCounts(typed)) {
            m_mark[i] = Wrong;
            ++m_context.WrongCount;
        }
        record(cell);
    } else {
        for (int x = last + 1; x <= cell; ++x) {
            const auto i = static_cast<size_t>(x);
            if (!m_mark[i].isEmpty())
                continue;
            const QString typed = m_text[i].trimmed();
            if (typed == expected(x)) {
                m_mark[i] = Right;
                ++m_context.RightCount;
            } else if (wrongCounts(typed)) {
                m_mark[i] = Wrong;
                ++m_context.WrongCount;
            }
            record(x);
        }
    }
    bool filled = false;
    if (m_wrap) {
        m_wrap = false;
        fillPage();
        filled = !m_exhausted;
    }
    s_lastLeftCell = cell;
    return filled;
}

QString LedgerRun::pageLine() const {
    return QStringLiteral("第%1页，共%1页").arg(m_page);
}

QString LedgerRun::countsLine() const {
    return QStringLiteral("√ %1  × %2").arg(m_context.RightCount).arg(m_context.WrongCount);
}

bool LedgerRun::reviewPrevious() {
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
