#pragma once

#include "entry/LedgerDataPages.h"
#include "entry/LedgerPageRecord.h"

#include <QString>
#include <array>

class RandomSource;
struct TrainingContext;

// One ledger run without a window: the 40 cells of the current page (number shown, text typed,
// mark), judging when a cell is left, paging, the page record and Review. The window forwards
// typing and focus changes here and paints what it reads back.
class LedgerRun {
public:
    static constexpr int CellCount = 40;
    static constexpr int LastCell = CellCount - 1;
    static const QString Right; // "√"
    static const QString Wrong; // "×"

    // Run state texts.
    static const QString Running; // ""
    static const QString Paused;  // "暂停"
    static const QString Stopped; // "停止"
    static const QString TimeUp;  // "时间到"

    LedgerRun(TrainingContext& context, RandomSource& random);

    // Start preparation: the data block's pages (none for random numbers); clears the record.
    void prepare(LedgerDataPages pages);
    // Run start: counts to 0, a random data page in the first half of the block, the first page.
    void begin();

    // The text of a cell as typed (the window calls this on every change).
    void setText(int cell, const QString& text);
    // The cell to focus when leaving `cell` forward; leaving the last cell forward sets the wrap
    // flag and goes to cell 0.
    int nextCell(int cell);
    static int previousCell(int cell) { return cell > 0 ? cell - 1 : -1; }

    // Judges cell `cell` as it loses the focus; returns true when a new page was filled.
    bool leave(int cell);

    void setRunState(const QString& state) { m_runState = state; }
    QString runState() const { return m_runState; }

    // The current page.
    QString shown(int cell) const { return m_shown[static_cast<size_t>(cell)]; }
    QString text(int cell) const { return m_text[static_cast<size_t>(cell)]; }
    QString mark(int cell) const { return m_mark[static_cast<size_t>(cell)]; }
    int pageNumber() const { return m_page; }
    int dataPage() const { return m_dataPage; }
    bool wrapPending() const { return m_wrap; }
    QString pageLine() const;   // "第2页，共2页"
    QString countsLine() const; // "√ 3  × 1"
    // True once the record has no room for another page: the run ends as at time-up.
    bool pagesExhausted() const { return m_exhausted; }

    // Review.
    void reviewFirst() { m_reviewPage = 1; }
    bool reviewPrevious();
    bool reviewNext();
    int reviewPage() const { return m_reviewPage; }
    bool previousArrowShown() const { return m_reviewPage > 1; }
    bool nextArrowShown() const { return m_reviewPage < m_page; }
    QString reviewLine() const; // "第1页，共3页"
    LedgerPageRecord::Entry recorded(int page, int cell) const { return m_record.at(page, cell); }

    // The cell left last; kept for the whole program run, not reset by Start or by reopening.
    static int lastLeftCell();
    static void setLastLeftCell(int cell);

    // The clock interval in milliseconds: 500 − 50 × (Level − 1) + 50 × TargetCount (550 when
    // both are 0), never below 50 ms, so a high game level left in the context cannot make
    // the clock fire without pause.
    static int clockIntervalMs(int level, int targetCount);

private:
    void fillPage();
    QString expected(int cell) const;
    bool wrongCounts(const QString& trimmedText) const;
    void record(int cell);

    TrainingContext& m_context;
    RandomSource& m_random;
    LedgerDataPages m_pages;
    LedgerPageRecord m_record;
    std::array<QString, CellCount> m_shown;
    std::array<QString, CellCount> m_text;
    std::array<QString, CellCount> m_mark;
    int m_page = 0;
    int m_dataPage = 0;
    int m_reviewPage = 0;
    bool m_wrap = false;
    bool m_exhausted = false;
    QString m_runState;
};
