#pragma once

#include <QString>
#include <vector>

// What every page of a run showed, what was typed and how it was judged, for Review: one entry
// per page (0 to 60) and cell (0 to 40).
class LedgerPageRecord {
public:
    static constexpr int MaxPage = 60;
    static constexpr int Cells = 41;

    struct Entry {
        QString mark;
        QString typed;
        QString number;
    };

    LedgerPageRecord();
    void clear();
    // Out-of-range pages and cells are ignored, so nothing is ever written past the tables.
    void set(int page, int cell, const Entry& entry);
    void setNumber(int page, int cell, const QString& number);
    Entry at(int page, int cell) const;

private:
    static bool inRange(int page, int cell) { return page >= 0 && page <= MaxPage && cell >= 0 && cell < Cells; }
    std::vector<Entry> m_entries;
};
