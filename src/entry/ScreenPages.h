#pragma once

#include <QString>
#include <QStringList>

class Database;
class RandomSource;
struct TrainingContext;

// Where the pages of a screen-to-screen run come from: the 560-character pieces of a data block,
// or text made of generated numbers.
class ScreenPages {
public:
    static constexpr int PageLength = 560;

    // Random pages.
    ScreenPages() = default;
    // The stored text trimmed, every CR LF pair and then every CR and LF removed, cut into
    // consecutive pieces of 560 characters (the last may be shorter).
    static ScreenPages fromText(const QString& data);

    bool fromBlock() const { return m_fromBlock; }
    // (length \ 560) + 1: a block whose length is a multiple of 560 ends with an empty page.
    int total() const { return m_total; }
    // Data page n (from 1); empty outside the block and for the empty last page.
    QString dataPage(int n) const;
    int cursor() const { return m_cursor; }

    // Run start: the data page cursor lands in the first half of the block, so the first page
    // is one of its first pages, not always page 1.
    void begin(RandomSource& random);
    // The text of the next page. A block that has run out (the cursor passed its last filled
    // page) starts over at data page 1. Random pages are generated numbers, each followed by a
    // space, until there are at least 560 characters, cut to 560.
    QString next(const TrainingContext& context, RandomSource& random);

private:
    QStringList m_pages; // filled pages: data page n at index n − 1
    int m_total = 0;
    int m_cursor = 0;
    bool m_fromBlock = false;
};

// The pages of a run and the data-source line of the status strip.
struct ScreenDataSource {
    bool readFailed = false; // the block could not be read: the run must not start
    ScreenPages pages;
    QString text; // "类型_标题" or "数据源：随机"
};

namespace ScreenData {
// The pages for RangeText. "随机" gives random pages; a block that is no longer stored, or whose
// text is empty, gives random pages too, and RangeText then reads "随机".
ScreenDataSource load(TrainingContext& context, Database& db);
} // namespace ScreenData
