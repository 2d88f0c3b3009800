#pragma once

#include "core/TextPool.h"
#include <QString>

#include <QStringList>
#include <cstdint>
#include <vector>

class Database;
struct HistoryEntry;

// What the history grid shows: one row per row of 历史记录, newest first. A row without a
// record date stays blank and takes no running number, so the numbers of the others are
// consecutive. Texts repeat a lot (class, name, module, range, date), so each distinct text is
// kept once in a TextPool and rows hold indexes into it: a hundred thousand rows stay a few
// megabytes.
class HistoryTable {
public:
    enum Column {
        Fixed = 0,
        Number,
        Date,
        Class,
        Name,
        Form,
        Module,
        Range,
        Difficulty,
        Duration,
        Right,
        Wrong,
        Score,
        ColumnCount
    };

    // The header layout of the grid: "^" centres a column, "|" separates columns and every
    // column is as wide as its piece of this text.
    static QString headerLayout();
    // The pieces of a header layout without the alignment marks, spaces kept; the header text
    // of a column is its piece trimmed.
    static QStringList layoutPieces(const QString& layout);
    static QStringList headers();
    // The width of a layout piece in character cells of a fixed-pitch Chinese font: a Chinese
    // character or symbol takes two cells, a Latin letter, digit or space one.
    static int cells(const QString& piece);

    // Reads every row of 历史记录 newest first. False when the query fails (the table then
    // holds what was read).
    bool load(Database& db);
    void clear();
    // Adds one row below the others, as load() does for each row it reads.
    void append(const HistoryEntry& entry);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool isBlank(int row) const { return m_rows.at(static_cast<size_t>(row)).number == 0; }
    // The text of a cell; column 0 and every cell of a blank row are empty.
    QString cell(int row, int column) const;

private:
    static constexpr int FieldCount = ColumnCount - Date;
    struct Row {
        std::uint32_t fields[FieldCount];
        std::int32_t number; // running number, 0 for a blank row
    };

    std::vector<Row> m_rows;
    TextPool m_pool{FieldCount};
    std::int32_t m_lastNumber = 0;
};
