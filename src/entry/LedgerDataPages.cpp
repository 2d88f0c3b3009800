/*
 * Turns a data block's number text into pages of slots. It also chooses, from the context's range,
 * whether a run reads a stored block or random numbers.
 */
#include "entry/LedgerDataPages.h"

#include "core/DataBlockStore.h"
#include "core/TrainingContext.h"

LedgerDataPages LedgerDataPages::fromText(const QString& data, int slotsPerPage) {
    LedgerDataPages pages;
    pages.m_values = DataBlockStore::numbersOf(data);
    pages.m_slots = slotsPerPage > 0 ? slotsPerPage : 1;
    // The page count rounds up. For example, 85 values on 40 slots give 84 ÷ 40 + 1 = 3 pages, and
    // the third page holds one value.
    pages.m_pages = static_cast<int>((pages.m_values.size() - 1) / pages.m_slots) + 1;
    return pages;
}

QString LedgerDataPages::value(int page, int slot) const {
    if (page < 1 || page > m_pages || slot < 0 || slot >= m_slots)
        return QString();
    const qsizetype k = static_cast<qsizetype>(page - 1) * m_slots + slot;
    return k < m_values.size() ? m_values.at(k) : QString();
}

LedgerDataSource LedgerDataPages::load(TrainingContext& context, Database& db, int slotsPerPage) {
    const QString random = QStringLiteral("随机");
    if (context.RangeText != random) {
        if (const std::optional<DataBlock> block = DataBlockStore::firstByTitle(db, context.RangeText)) {
            context.RecordCount = 1;
            return {fromText(block->data, slotsPerPage), block->type + QStringLiteral("_") + block->title};
        }
        // The named block is gone, so the range falls back to random numbers, which the run then
        // generates.
        context.RangeText = random;
    }
    return {LedgerDataPages(), QStringLiteral("数据源：随机")};
}
