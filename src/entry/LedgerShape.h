#pragma once

#include <QString>
#include <vector>

// What sets the ledger and its left-right twin apart: the size and arrangement of a page, the
// count labels of the status strip and a few differences in what the window does around a run.
// Everything else, judging, paging, data pages, the page record and Review, is one run.
struct LedgerShape {
    // A status label showing the counts; "{right}" and "{wrong}" in its text stand for them.
    struct CountLabel {
        QString objectName;
        QString text;
    };

    int cells = 40;            // on one page, index increasing along a row and then down the rows
    int columns = 4;           // cells side by side in one row
    bool numberedRows = false; // a row number "1." … before every row
    std::vector<CountLabel> countLabels;
    QString totalTimeText; // "{minutes}" stands for the time limit; empty: no such label
    // The ledger keeps the cell left last for the whole program run; the comparison window
    // starts again from row 0 each time it opens.
    bool lastLeftOutlivesWindow = true;
    // The ledger's Review shows the pages and hides them again; the comparison window's always
    // shows them.
    bool reviewToggles = true;
    // The comparison window leaves the rows, marks and status strip on screen after "再见".
    bool pageStaysAfterFarewell = false;

    static LedgerShape ledger();     // 台帐录入: 40 cells in 10 rows of 4
    static LedgerShape comparison(); // 左右对照: 20 numbered rows of one cell

    int lastCell() const { return cells - 1; }
    static QString countText(const QString& text, int right, int wrong);
};
