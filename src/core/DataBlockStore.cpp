/*
 * Reads the 数据块 table through Database::each and turns a block's number text into items. Each
 * callback's return value decides whether the walk goes on (true, for every title) or stops after
 * the first row (false). titles and firstByTitle report a failed query through ok, while count
 * just returns zero.
 */
#include "core/DataBlockStore.h"

#include "core/Database.h"

namespace DataBlockStore {

QStringList titles(Database& db, bool* ok) {
    QStringList result;
    const bool good =
        db.each(QStringLiteral("SELECT 标题 FROM 数据块 ORDER BY 标题, 序号"), {}, [&](const RowView& row) {
            result.append(row.text(QStringLiteral("标题")));
            return true;
        });
    if (ok)
        *ok = good;
    return result;
}

std::optional<DataBlock> firstByTitle(Database& db, const QString& title, bool* ok) {
    std::optional<DataBlock> block;
    const bool good =
        db.each(QStringLiteral("SELECT * FROM 数据块 WHERE 标题=? ORDER BY 序号"), {title}, [&](const RowView& row) {
            block = DataBlock{row.integer(QStringLiteral("序号")),  row.text(QStringLiteral("类型")),
                              row.text(QStringLiteral("标题")),     row.text(QStringLiteral("数据块")),
                              row.text(QStringLiteral("生成时间")), row.text(QStringLiteral("密码"))};
            // Stopping early still counts as success, so ok is true whether or not a row matched.
            return false;
        });
    if (ok)
        *ok = good;
    return block;
}

QStringList numbersOf(const QString& data) {
    // Example: "12 34\n56" joins to "12 3456" because no space takes the place of the break, which
    // gives the items "12" and "3456".
    return joinedText(data).split(QLatin1Char(' '));
}

int count(Database& db) {
    int n = 0;
    db.each(QStringLiteral("SELECT count(*) AS n FROM 数据块"), {}, [&](const RowView& row) {
        n = static_cast<int>(row.integer(QStringLiteral("n")));
        return false;
    });
    return n;
}

QString joinedText(const QString& data) {
    QString text = data.trimmed();
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace DataBlockStore
