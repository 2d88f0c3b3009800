#pragma once

// Books and helpers shared by the voucher run tests.
#include "vouchers/VoucherRun.h"

#include <QString>

namespace VoucherFixtures {

// A book whose every value names its place: row 3 page 21 holds 3021.25.
inline VoucherPages placedPages() {
    VoucherPages pages{};
    for (int row = 1; row <= 5; ++row)
        for (int page = 1; page <= 100; ++page)
            pages[row][page] = row * 1000 + page + 0.25;
    return pages;
}

// The text that types the current number exactly as the book shows it.
inline QString rightText(const VoucherRun& run) {
    return QString(run.board().book[run.cellIndex()]).remove(QLatin1Char(','));
}

inline VoucherStart fixedAt(const QString& row, const QString& page) {
    VoucherStart start;
    start.fixed = true;
    start.rowText = row;
    start.pageText = page;
    return start;
}

inline const QString Right = QStringLiteral("√");
inline const QString Wrong = QStringLiteral("×");

} // namespace VoucherFixtures

using namespace VoucherFixtures;
