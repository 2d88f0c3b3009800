/*
 * Supplies screen-to-screen pages either as consecutive 560-character pieces of a stored block or
 * as generated numbers, and chooses the source for a run from RangeText. A run calls begin() once
 * to place the cursor and then next() for each page; the cursor advances before each read.
 */
#include "entry/ScreenPages.h"

#include "core/DataBlockStore.h"
#include "core/NumberGenerator.h"
#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

namespace {
const QString RandomRange = QStringLiteral("随机");
} // namespace

ScreenPages ScreenPages::fromText(const QString& data) {
    const QString text = DataBlockStore::joinedText(data);
    ScreenPages pages;
    pages.m_fromBlock = true;
    for (qsizetype i = 0; i < text.size(); i += PageLength)
        pages.m_pages.append(text.mid(i, PageLength));
    // Counted by integer division, not from m_pages: 1200 characters give 3 in both, but 1120 give
    // a total of 3 while m_pages holds 2.
    pages.m_total = static_cast<int>(text.size() / PageLength) + 1;
    return pages;
}

QString ScreenPages::dataPage(int n) const {
    if (n < 1 || n > m_pages.size())
        return QString();
    return m_pages.at(n - 1);
}

void ScreenPages::begin(RandomSource& random) {
    m_cursor = static_cast<int>(random.next() * m_total / 2);
}

QString ScreenPages::next(const TrainingContext& context, RandomSource& random) {
    ++m_cursor;
    if (m_fromBlock && !m_pages.isEmpty()) {
        if (m_cursor > m_pages.size())
            m_cursor = 1;
        return dataPage(m_cursor);
    }
    QString text;
    // Numbers are added whole until the length is reached, then the text is cut at 560, possibly
    // inside the last number.
    while (text.size() < PageLength)
        text += GenerateNumber(context, random) + QLatin1Char(' ');
    text.truncate(PageLength);
    return text;
}

namespace ScreenData {

ScreenDataSource load(TrainingContext& context, Database& db) {
    ScreenDataSource source;
    context.KeyRange[0] = RandomRange;
    if (context.RangeText != RandomRange) {
        bool ok = true;
        const std::optional<DataBlock> block = DataBlockStore::firstByTitle(db, context.RangeText, &ok);
        // A failed read returns before anything but KeyRange[0] has changed.
        if (!ok) {
            source.readFailed = true;
            return source;
        }
        if (block) {
            ScreenPages pages = ScreenPages::fromText(block->data);
            if (!pages.dataPage(1).isEmpty()) {
                context.RecordCount = 1;
                source.pages = std::move(pages);
                source.text = block->type + QStringLiteral("_") + block->title;
                return source;
            }
        }
        // A missing block and one with no filled first page both fall back to random pages and
        // reset RangeText.
        context.RangeText = RandomRange;
    }
    source.text = QStringLiteral("数据源：随机");
    return source;
}

} // namespace ScreenData
