/*
 * Keeps a run's entries in one flat vector of 61 × 41 entries. Page p, cell c sits at p × 41 + c,
 * so page 2, cell 3 is entry 85.
 */
#include "entry/LedgerPageRecord.h"

LedgerPageRecord::LedgerPageRecord() : m_entries(static_cast<size_t>((MaxPage + 1) * Cells)) {}

void LedgerPageRecord::clear() {
    for (Entry& e : m_entries)
        e = Entry{};
}

void LedgerPageRecord::set(int page, int cell, const Entry& entry) {
    if (inRange(page, cell))
        m_entries[static_cast<size_t>(page * Cells + cell)] = entry;
}

void LedgerPageRecord::setNumber(int page, int cell, const QString& number) {
    if (inRange(page, cell))
        m_entries[static_cast<size_t>(page * Cells + cell)] = Entry{QString(), QString(), number};
}

LedgerPageRecord::Entry LedgerPageRecord::at(int page, int cell) const {
    if (!inRange(page, cell))
        return {};
    return m_entries[static_cast<size_t>(page * Cells + cell)];
}
