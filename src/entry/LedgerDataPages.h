#pragma once

#include <QString>
#include <QStringList>

class Database;
struct LedgerDataSource;
struct TrainingContext;

// A data block's numbers laid out as pages of n slots (40 on a ledger page, 20 on a comparison
// page): value k goes to page k ÷ n + 1, slot k mod n. Slots after the last value stay empty.
class LedgerDataPages {
public:
    LedgerDataPages() = default;
    // The stored text: trimmed, every CR LF pair and then every CR and LF removed, split at each
    // single space (two spaces in a row give an empty value).
    static LedgerDataPages fromText(const QString& data, int slotsPerPage);

    int pageCount() const { return m_pages; } // P; 0 without a data block
    bool isEmpty() const { return m_pages == 0; }
    QString value(int page, int slot) const;

    // Where a run's numbers come from: the pages of the block named by RangeText and the source
    // line "类型_标题", or random numbers and "数据源：随机". A block removed since the range list was
    // filled falls back to random numbers, and RangeText then reads "随机".
    static LedgerDataSource load(TrainingContext& context, Database& db, int slotsPerPage);

private:
    QStringList m_values;
    int m_slots = 1;
    int m_pages = 0;
};

struct LedgerDataSource {
    LedgerDataPages pages; // none for random numbers
    QString text;          // the data-source line of the status strip
};
