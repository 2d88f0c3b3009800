#include "core/HistoryTable.h"

#include "core/HistoryRecords.h"

QString HistoryTable::headerLayout() {
    return QStringLiteral(
        "^|^序号^|^ 记录时间 |^  班级  |^  姓名  |^   形式  |^模块|^     范围      |^      考试难度       "
        "|^ 持续时间|^ √ |^ ×  |^ 成绩   ");
}

QStringList HistoryTable::layoutPieces(const QString& layout) {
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
    for (const char32_t c : piece.toUcs4())
        n += c < 0x80 ? 1 : 2;
    return n;
}

bool HistoryTable::load(Database& db) {
    clear();
    m_rows.reserve(static_cast<size_t>(HistoryStore::count(db)));
    return HistoryStore::readNewestFirst(db, [this](HistoryEntry&& entry) { append(entry); });
}

void HistoryTable::clear() {
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_texts.assign(1, QString());
    m_index.clear();
    for (int f = 0; f < FieldCount; ++f) {
        for (Recent& r : m_recent[f])
            r = Recent();
        m_recentNext[f] = 0;
    }
    m_lastNumber = 0;
}

void HistoryTable::append(const HistoryEntry& entry) {
    Row row{};
    if (entry.hasDate) {
        const QString* values[FieldCount] = {&entry.date,   &entry.className, &entry.name,       &entry.form,
                                             &entry.module, &entry.range,     &entry.difficulty, &entry.duration,
                                             &entry.right,  &entry.wrong,     &entry.score};
        for (int i = 0; i < FieldCount; ++i)
            row.fields[i] = intern(i, *values[i]);
        row.number = ++m_lastNumber;
    }
    m_rows.push_back(row);
}

QString HistoryTable::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column <= Fixed || column >= ColumnCount)
        return QString();
    const Row& r = m_rows[static_cast<size_t>(row)];
    if (r.number == 0)
        return QString();
    if (column == Number)
        return QString::number(r.number);
    return m_texts[r.fields[column - Date]];
}

size_t HistoryTable::TextHash::operator()(const QString& text) const noexcept {
    std::uint64_t h = 1469598103934665603ull;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

std::uint32_t HistoryTable::intern(int field, const QString& text) {
    if (text.isEmpty())
        return 0;
    Recent* recent = m_recent[field];
    for (int i = 0; i < RecentCount; ++i)
        if (recent[i].index != 0 && recent[i].text == text)
            return recent[i].index;
    std::uint32_t index;
    const auto it = m_index.find(text);
    if (it != m_index.end()) {
        index = it->second;
    } else {
        index = static_cast<std::uint32_t>(m_texts.size());
        m_texts.push_back(text);
        m_index.emplace(text, index);
    }
    Recent& slot = recent[m_recentNext[field]];
    m_recentNext[field] = (m_recentNext[field] + 1) % RecentCount;
    slot.text = m_texts[index];
    slot.index = index;
    return index;
}
