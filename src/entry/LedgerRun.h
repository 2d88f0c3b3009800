#pragma once

#include "entry/LedgerDataPages.h"
#include "entry/LedgerPageRecord.h"
#include "entry/LedgerShape.h"

#include <QString>
#include <QStringList>
#include <vector>

class RandomSource;
struct TrainingContext;

// One ledger run without a window: the cells of the current page (number shown, text typed,
// mark), judging when a cell is left, paging, the page record and Review. The page's shape comes
// as data: the ledger's 40 cells and the left-right comparison's 20 rows are the same run. The
// window forwards typing and focus changes here and paints what it reads back.
class LedgerRun {
public:
    static const QString Right; // "√"
    static const QString Wrong; // "×"

    // Run state texts.
    static const QString Running; // ""
    static const QString Paused;  // "暂停"
    static const QString Stopped; // "停止"
    static const QString TimeUp;  // "时间到"

    LedgerRun(LedgerShape shape, TrainingContext& context, RandomSource& random);
    LedgerRun(const LedgerRun&) = delete;
    LedgerRun& operator=(const LedgerRun&) = delete;

    const LedgerShape& shape() const { return m_shape; }
    int cellCount() const { return m_shape.cells; }
    int lastCell() const { return m_shape.lastCell(); }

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

    // The end of the run: the run state becomes "停止", the cell that still had the focus (−1
    // for none) is judged once under that state, and from then on nothing typed or left counts,
    // so the counts the end panel shows are the ones that are saved.
    void stop(int focusedCell);
    bool stopped() const { return m_stopped; }

    void setRunState(const QString& state) { m_runState = state; }
    QString runState() const { return m_runState; }

    // The current page.
    QString shown(int cell) const { return m_shown.value(cell); }
    QString text(int cell) const { return m_text.value(cell); }
    QString mark(int cell) const { return m_mark.value(cell); }
    int pageNumber() const { return m_page; }
    int dataPage() const { return m_dataPage; }
    bool wrapPending() const { return m_wrap; }
    QString pageLine() const; // "第2页，共2页"
    // The count labels' texts in the order of the shape's labels ("√ 3  × 1"; "正确： 3", "错误： 1").
    QStringList countTexts() const;
    QString totalTimeText() const; // "总时间：5分钟"; empty when the shape has no such label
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

    // The cell left last; not reset by Start. The ledger keeps it for the whole program run,
    // also across reopening the window; the comparison window starts from row 0 when it opens.
    int lastLeft() const { return *m_lastLeft; }
    static int lastLeftCell(); // the ledger's, kept for the program run
    static void setLastLeftCell(int cell);

    // The clock interval in milliseconds: 500 − 50 × (Level − 1) + 50 × TargetCount (550 when
    // both are 0), never below 50 ms, so a high game level left in the context cannot make
    // the clock fire without pause.
    static int clockIntervalMs(int level, int targetCount);

private:
    void fillPage();
    QString expected(int cell) const;
    bool wrongCounts(const QString& trimmedText) const;
    void judgeFirstTime(int cell);
    void judgeAgain(int cell);
    void record(int cell);

    LedgerShape m_shape;
    TrainingContext& m_context;
    RandomSource& m_random;
    LedgerDataPages m_pages;
    LedgerPageRecord m_record;
    QStringList m_shown;
    QStringList m_text;
    QStringList m_mark;
    int m_ownLastLeft = 0;
    int* m_lastLeft = nullptr;
    int m_page = 0;
    int m_dataPage = 0;
    int m_reviewPage = 0;
    bool m_wrap = false;
    bool m_exhausted = false;
    bool m_stopped = false;
    QString m_runState;
};
