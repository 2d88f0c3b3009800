#pragma once

#include <QString>
#include <QStringList>

// A data block's numbers laid out as ledger pages of 40 slots: value k goes to page k ÷ 40 + 1,
// slot k mod 40. Slots after the last value stay empty.
class LedgerDataPages {
public:
    static constexpr int SlotsPerPage = 40;

    LedgerDataPages() = default;
    // The stored text: trimmed, every CR LF pair and then every CR and LF removed, split at each
    // single space (two spaces in a row give an empty value).
    static LedgerDataPages fromText(const QString& data);

    int pageCount() const { return m_pages; } // P; 0 without a data block
    bool isEmpty() const { return m_pages == 0; }
    QString value(int page, int slot) const;

private:
    QStringList m_values;
    int m_pages = 0;
};
