/*
 * Builds the history grid model. Header texts come from one layout string. load streams rows from
 * HistoryStore into append, which interns each field in the pool by column and numbers only dated
 * rows. cell maps a grid column back to a pool index.
 */
#include "core/HistoryTable.h"

#include "core/HistoryRecords.h"

QString HistoryTable::headerLayout() {
    return QStringLiteral(
        "^|^序号^|^ 记录时间 |^  班级  |^  姓名  |^   形式  |^模块|^     范围      |^      考试难度       "
        "|^ 持续时间|^ √ |^ ×  |^ 成绩   ");
}

QStringList HistoryTable::layoutPieces(const QString& layout) {
    // The layout starts with "^|", so the first piece "^" becomes empty and gives column Fixed an
    // empty header.
    QStringList pieces = layout.split(QLatin1Char('|'));
    for (QString& piece : pieces) {
        // The alignment mark opens a piece; a stray one may close it as well.
        if (piece.startsWith(QLatin1Char('^')) || piece.startsWith(QLatin1Char('<')) ||
            piece.startsWith(QLatin1Char('>')))
            piece.remove(0, 1);
        if (piece.endsWith(QLatin1Char('^')))
            piece.chop(1);
    }
    return pieces;
}

QStringList HistoryTable::headers() {
    QStringList out;
    for (const QString& piece : layoutPieces(headerLayout()))
        out.append(piece.trimmed());
    return out;
}

int HistoryTable::cells(const QString& piece) {
    int n = 0;
    // Widths are counted per code point, not per UTF-16 unit: "序号" is 4 cells and " 成绩   " is 8.
    for (const char32_t c : piece.toUcs4())
        n += c < 0x80 ? 1 : 2;
    return n;
}

bool HistoryTable::load(Database& db) {
    clear();
    // Reserving from the count avoids regrowth over large tables. If the count fails it is 0 and
    // the vector simply grows.
    m_rows.reserve(static_cast<size_t>(HistoryStore::count(db)));
    return HistoryStore::readNewestFirst(db, [this](HistoryEntry&& entry) { append(entry); });
}

void HistoryTable::clear() {
    m_rows.clear();
    // Releases the memory of a large earlier load, not just its elements. The pool and counter
    // reset with it so that numbering restarts at 1.
    m_rows.shrink_to_fit();
    m_pool.clear();
    m_lastNumber = 0;
}

void HistoryTable::append(const HistoryEntry& entry) {
    Row row{};
    if (entry.hasDate) {
        // The pointer order must follow the Column order from Date on. fields[i] is interned in
        // pool column i, and cell reads fields[column - Date].
        const QString* values[FieldCount] = {&entry.date,   &entry.className, &entry.name,       &entry.form,
                                             &entry.module, &entry.range,     &entry.difficulty, &entry.duration,
                                             &entry.right,  &entry.wrong,     &entry.score};
        for (int i = 0; i < FieldCount; ++i)
            row.fields[i] = m_pool.intern(i, *values[i]);
        // Blank rows keep number 0 and zeroed field indexes.
        row.number = ++m_lastNumber;
    }
    m_rows.push_back(row);
}

QString HistoryTable::cell(int row, int column) const {
    // column <= Fixed rejects column 0 and negative columns.
    if (row < 0 || row >= rowCount() || column <= Fixed || column >= ColumnCount)
        return QString();
    const Row& r = m_rows[static_cast<size_t>(row)];
    if (r.number == 0)
        return QString();
    if (column == Number)
        return QString::number(r.number);
    // For example, column Score (12) reads fields[10].
    return m_pool.text(r.fields[column - Date]);
}
