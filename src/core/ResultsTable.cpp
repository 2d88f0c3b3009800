/*
 * Holds one filter's history rows in compact form. Texts are interned in a TextPool per field,
 * numbers sit in a Row with presence bits, and speed and accuracy are computed once, when a row is
 * appended. m_rows keeps insertion order; m_order is a permutation of indexes into m_rows that
 * sort rebuilds. Every accessor taking a row number goes through m_order, so row 0 is the first
 * row shown. load clears the table, reads through ResultsStore and reapplies the last sort.
 * summary and progress walk m_rows directly, so the display order never affects them.
 */
#include "core/ResultsTable.h"

#include "core/HistoryTable.h"
#include "core/NumberText.h"
#include "core/ResultRates.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

QStringList ResultsTable::headers() {
    return HistoryTable::headers() << QStringLiteral("速度") << QStringLiteral("正确率");
}

void ResultsTable::clear() {
    m_rows.clear();
    m_order.clear();
    // The pool is cleared together with the rows because each Row holds pool indexes that would be
    // meaningless once the rows are gone.
    m_pool.clear();
}

bool ResultsTable::load(Database& db, const ResultsFilter& filter) {
    clear();
    m_filter = filter;
    // ResultsStore::read delivers rows by rowid, so the index of each row in m_rows is its
    // insertion order, which numberOf and tie-breaking both rely on.
    const bool ok = ResultsStore::read(db, filter, [this](ResultRecord&& record) { append(record); });
    if (!ok) {
        // A read that fails partway may already have appended rows, so the table is cleared again
        // to leave it empty.
        clear();
        return false;
    }
    // The last chosen column and direction are reapplied, so a reload keeps the user's ordering;
    // the default, 序号 ascending, gives newest first.
    sort(m_sortColumn, m_sortOrder);
    return true;
}

void ResultsTable::append(const ResultRecord& record) {
    Row row;
    row.id = record.id;
    const QString* texts[FieldCount] = {&record.date,   &record.className, &record.name,       &record.form,
                                        &record.module, &record.range,     &record.difficulty, &record.duration};
    for (int i = 0; i < FieldCount; ++i)
        row.fields[i] = m_pool.intern(i, *texts[i]);
    if (record.right.isValid()) {
        row.right = record.right.toInt();
        row.has |= HasRight;
    }
    if (record.wrong.isValid()) {
        row.wrong = record.wrong.toInt();
        row.has |= HasWrong;
    }
    if (record.score.isValid()) {
        row.score = static_cast<float>(record.score.toDouble());
        row.has |= HasScore;
    }
    // An unreadable duration is stored as -1, which sorts before every readable duration.
    row.durationSeconds = ResultRates::durationSeconds(record.duration).value_or(-1);
    // right and wrong stay 0 when absent, so a row with a readable, non-zero duration but no
    // counts still gets speed 0; accuracy, by contrast, stays absent because 0 + 0 entries give
    // nullopt.
    if (const auto speed = ResultRates::speed(row.right, row.wrong, record.duration)) {
        row.speed = static_cast<float>(*speed);
        row.has |= HasSpeed;
    }
    if (const auto accuracy = ResultRates::accuracy(row.right, row.wrong)) {
        row.accuracy = static_cast<float>(*accuracy);
        row.has |= HasAccuracy;
    }
    m_rows.push_back(row);
    // A new row goes to the end of m_order whatever the current sort; only sort() reorders the
    // rows.
    m_order.push_back(static_cast<std::int32_t>(m_rows.size() - 1));
}

std::optional<double> ResultsTable::number(const Row& r, int column) {
    switch (column) {
    case HistoryTable::Right:
        // Each case returns a value only when its presence bit is set, so a real 0 is kept apart
        // from a missing value.
        return r.has & HasRight ? std::optional<double>(r.right) : std::nullopt;
    case HistoryTable::Wrong:
        return r.has & HasWrong ? std::optional<double>(r.wrong) : std::nullopt;
    case HistoryTable::Score:
        return r.has & HasScore ? std::optional<double>(r.score) : std::nullopt;
    case Speed:
        return r.has & HasSpeed ? std::optional<double>(r.speed) : std::nullopt;
    case Accuracy:
        return r.has & HasAccuracy ? std::optional<double>(r.accuracy) : std::nullopt;
    default:
        return std::nullopt;
    }
}

QString ResultsTable::speedUnit(int row) const {
    return ResultRates::speedUnit(m_pool.text(at(row).fields[FForm]));
}

QString ResultsTable::speedCell(const Row& r) const {
    if (!(r.has & HasSpeed))
        return QString();
    const QString number = ResultRates::speedText(double(r.speed));
    // Without a module filter, rows from different modules mix, so each cell carries its own unit;
    // with one module chosen, header() shows the unit once instead.
    if (!speedWithUnit())
        return number;
    return number + QLatin1Char(' ') + ResultRates::speedUnit(m_pool.text(r.fields[FForm]));
}

QString ResultsTable::cell(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return QString();
    const Row& r = at(row);
    if (isText(column))
        return m_pool.text(r.fields[column - HistoryTable::Date]);
    switch (column) {
    case HistoryTable::Number:
        // 序号 comes from the stored index, not the display position: with 5 rows, stored index 4
        // (the newest) is 1 and index 0 is 5, whatever column currently orders the table.
        return QString::number(numberOf(indexAt(row)));
    case HistoryTable::Right:
    case HistoryTable::Wrong: {
        const std::optional<double> count = number(r, column);
        // The count is printed through qint64, so it shows no decimal part.
        return count ? QString::number(qint64(*count)) : QString();
    }
    case HistoryTable::Score:
        return r.has & HasScore ? NumberText::scoreText(r.score) : QString();
    case Speed:
        return speedCell(r);
    case Accuracy:
        return ResultRates::accuracyText(number(r, Accuracy));
    default:
        return QString();
    }
}

QString ResultsTable::header(int column) const {
    if (column == Speed && m_filter.form)
        return QStringLiteral("速度(") + ResultRates::speedUnit(*m_filter.form) + QLatin1Char(')');
    return headers().value(column);
}

std::vector<double> ResultsTable::sortKeys(int column) const {
    std::vector<double> keys(m_rows.size());
    // Rows without a value sort before every value.
    constexpr double none = -1e300;
    const auto fill = [&](auto&& key) {
        for (size_t i = 0; i < m_rows.size(); ++i)
            keys[i] = key(m_rows[i]);
    };
    switch (column) {
    case HistoryTable::Duration:
        fill([](const Row& r) { return double(r.durationSeconds); });
        break;
    case HistoryTable::Right:
    case HistoryTable::Wrong:
    case HistoryTable::Score:
    case Speed:
    case Accuracy:
        fill([&](const Row& r) { return number(r, column).value_or(none); });
        break;
    default:
        if (isText(column)) {
            // rank is indexed by pool index, so each row's key is a single lookup of its interned
            // text.
            const std::vector<double> rank = textRank(column);
            fill([&](const Row& r) { return rank[r.fields[column - HistoryTable::Date]]; });
            break;
        }
        // 序号 (and the empty column 0): newest first is 序号 1, 2, 3 …
        for (size_t i = 0; i < m_rows.size(); ++i)
            keys[i] = double(numberOf(static_cast<int>(i)));
        break;
    }
    return keys;
}

std::vector<double> ResultsTable::textRank(int column) const {
    // Rank the distinct texts once; names and classes follow the Chinese reading order, and
    // numbers inside a text by their value (学生2 before 学生10). Dates are yyyy-MM-dd and
    // sort as they are written.
    const int field = column - HistoryTable::Date;
    std::vector<std::uint32_t> used;
    // seen marks each pool index the first time a row uses it, so every distinct text is sorted
    // once, however many rows share it.
    std::vector<bool> seen(m_pool.size(), false);
    for (const Row& r : m_rows)
        if (!seen[r.fields[field]]) {
            seen[r.fields[field]] = true;
            used.push_back(r.fields[field]);
        }
    if (column == HistoryTable::Date) {
        // ISO dates compare correctly as plain strings, which avoids the collator's cost for this
        // column.
        std::sort(used.begin(), used.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return m_pool.text(a) < m_pool.text(b); });
    } else {
        QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
        collator.setNumericMode(true);
        std::sort(used.begin(), used.end(), [&](std::uint32_t a, std::uint32_t b) {
            return collator.compare(m_pool.text(a), m_pool.text(b)) < 0;
        });
    }
    // Only the entries in used receive a place; the rows of this column never look up any other
    // entry.
    std::vector<double> rank(m_pool.size(), 0);
    for (size_t i = 0; i < used.size(); ++i)
        rank[used[i]] = double(i);
    return rank;
}

void ResultsTable::sort(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    const std::vector<double> keys = sortKeys(column);
    const bool descending = order == Qt::DescendingOrder;
    m_order.resize(m_rows.size());
    // The permutation is reset to insertion order before sorting, so the result depends only on
    // the keys and not on the previous order.
    std::iota(m_order.begin(), m_order.end(), 0);
    // Ties go by insertion order whichever way the column runs; the index is that order.
    std::sort(m_order.begin(), m_order.end(), [&](std::int32_t a, std::int32_t b) {
        const double ka = keys[static_cast<size_t>(a)];
        const double kb = keys[static_cast<size_t>(b)];
        if (ka != kb)
            return descending ? ka > kb : ka < kb;
        // std::sort is not stable, so the index decides ties: two scores of 90 at indexes 3 and 7
        // come out as 3 then 7, whether ascending or descending.
        return a < b;
    });
}

ResultsTable::Summary ResultsTable::summary() const {
    Summary s;
    // runs counts every row, including rows without a score or counts.
    s.runs = rowCount();
    double scoreSum = 0;
    double speedSum = 0;
    int speeds = 0;
    for (const Row& r : m_rows) {
        if (r.has & HasScore) {
            scoreSum += double(r.score);
            // The first scored row sets the best score outright, so the maximum never starts from
            // a default 0.
            s.bestScore = s.scored == 0 ? double(r.score) : std::max(s.bestScore, double(r.score));
            ++s.scored;
        }
        // Absent counts are held as 0, so they add nothing to the totals.
        s.right += r.right;
        s.wrong += r.wrong;
        if (r.has & HasSpeed) {
            speedSum += double(r.speed);
            ++speeds;
        }
    }
    if (s.scored > 0)
        s.averageScore = scoreSum / s.scored;
    if (s.right + s.wrong > 0)
        s.accuracy = 100.0 * double(s.right) / double(s.right + s.wrong);
    // Speeds are averaged only under a module filter, because speeds of different modules count
    // different things.
    if (m_filter.form) {
        s.speedUnit = ResultRates::speedUnit(*m_filter.form);
        if (speeds > 0)
            s.averageSpeed = speedSum / speeds;
    }
    return s;
}

QString ResultsTable::summaryText() const {
    const Summary s = summary();
    if (s.runs == 0)
        return QStringLiteral("没有符合条件的成绩");
    // The full-width space separates the parts of the summary line.
    const QString gap = QStringLiteral("　");
    const QString none = QStringLiteral("—");
    QString text = QStringLiteral("共 %1 次").arg(s.runs) + gap + QStringLiteral("平均成绩 ") +
                   (s.scored ? QString::number(s.averageScore, 'f', 1) : none) + gap + QStringLiteral("最高成绩 ") +
                   (s.scored ? NumberText::scoreText(float(s.bestScore)) : none) + gap +
                   QStringLiteral("对 %1").arg(s.right) + gap + QStringLiteral("错 %1").arg(s.wrong) + gap +
                   QStringLiteral("正确率 ") + ResultRates::accuracyText(s.accuracy);
    if (m_filter.form)
        text += gap + QStringLiteral("平均速度 ") +
                (s.averageSpeed ? ResultRates::speedText(s.averageSpeed) + QLatin1Char(' ') + s.speedUnit : none);
    return text;
}

std::vector<ResultsTable::Point> ResultsTable::progress() const {
    std::vector<Point> points;
    // Points are produced only when the filter names both a student and a module.
    if (!hasProgress())
        return points;
    points.reserve(m_rows.size());
    for (const Row& r : m_rows) {
        Point p;
        // Runs are numbered in insertion order, not display order. A run without a score or speed
        // still takes its number, so both series stay aligned on the same run axis.
        p.run = static_cast<int>(points.size()) + 1;
        if (r.has & HasScore)
            p.score = double(r.score);
        if (r.has & HasSpeed)
            p.speed = double(r.speed);
        points.push_back(p);
    }
    return points;
}
