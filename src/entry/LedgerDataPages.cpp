#include "entry/LedgerDataPages.h"

#include "core/DataBlockStore.h"
#include "core/TrainingContext.h"

LedgerDataPages LedgerDataPages::fromText(const QString& data) {
    LedgerDataPages pages;
    pages.m_values = DataBlockStore::numbersOf(data);
    pages.m_pages = static_cast<int>((pages.m_values.size() - 1) / SlotsPerPage) + 1;
    return pages;
}

QString LedgerDataPages::value(int page, int slot) const {
    if (page < 1 || page > m_pages || slot < 0 || slot >= SlotsPerPage)
        return QString();
    const qsizetype k = static_cast<qsizetype>(page - 1) * SlotsPerPage + slot;
    return k < m_values.size() ? m_values.at(k) : QString();
}

LedgerDataSource LedgerDataPages::load(TrainingContext& context, Database& db) {
    const QString random = QStringLiteral("随机");
    if (context.RangeText != random) {
        if (const std::optional<DataBlock> block = DataBlockStore::firstByTitle(db, context.RangeText)) {
            context.RecordCount = 1;
            return {fromText(block->data), block->type + QStringLiteral("_") + block->title};
        }
        context.RangeText = random;
    }
    return {LedgerDataPages(), QStringLiteral("数据源：随机")};
}
