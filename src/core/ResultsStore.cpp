/*
 * Reads 历史记录 for the results window. condition turns a ResultsFilter into a WHERE clause with
 * positional parameters; read runs the query and hands each row to a callback as a ResultRecord;
 * classes, names and forms list the values offered by the filter menus. Every query goes through
 * Database::each, and a false return from it becomes a false or nullopt result here. Column names
 * are fixed text, and filter values reach the SQL only as bound parameters.
 */
#include "core/ResultsStore.h"

#include "core/Database.h"
#include "core/MenuItems.h"

namespace ResultsStore {

Condition condition(const ResultsFilter& filter) {
    QStringList terms;
    Condition c;
    // The term and its value are appended together, so the order of params always matches the
    // order of the "?" marks in the joined clause.
    const auto equal = [&](const char* column, const std::optional<QString>& value) {
        if (!value)
            return;
        terms.append(QString::fromUtf8(column) + QStringLiteral(" = ?"));
        c.params.append(*value);
    };
    equal("班级", filter.className);
    equal("姓名", filter.name);
    equal("考试形式", filter.form);
    // Dates are stored as yyyy-MM-dd text. The upper bound is "before the next day", so a date
    // stored with a time of day still counts on its day.
    if (filter.hasDateBound())
        terms.append(QStringLiteral("记录时间 IS NOT NULL AND 记录时间 <> ''"));
    // Worked example: from 2026-03-01 to 2026-03-31 gives "记录时间 >= '2026-03-01'" and "记录时间 <
    // '2026-04-01'". A stored "2026-03-31 10:00:00" passes because, as text, it compares below
    // "2026-04-01".
    if (filter.from) {
        terms.append(QStringLiteral("记录时间 >= ?"));
        c.params.append(filter.from->toString(Qt::ISODate));
    }
    if (filter.to) {
        terms.append(QStringLiteral("记录时间 < ?"));
        c.params.append(filter.to->addDays(1).toString(Qt::ISODate));
    }
    // With no terms the clause stays empty, so the query reads the whole table.
    if (!terms.isEmpty())
        c.sql = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    return c;
}

bool read(Database& db, const ResultsFilter& filter, const std::function<void(ResultRecord&&)>& onRecord) {
    // These indexes follow the column order of the SELECT below; reordering one requires
    // reordering the other.
    enum { Id, Date, Class, Name, Form, Module, Range, Difficulty, Duration, Right, Wrong, Score };
    const Condition where = condition(filter);
    return db.each(QStringLiteral("SELECT rowid, 记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 持续时间, "
                                  "对, 错, 成绩 FROM 历史记录") +
                       where.sql + QStringLiteral(" ORDER BY rowid"),
                   where.params, [&](const RowView& row) {
                       ResultRecord r;
                       r.id = row.value(Id).toLongLong();
                       r.date = row.value(Date).toString();
                       r.className = row.value(Class).toString();
                       r.name = row.value(Name).toString();
                       r.form = row.value(Form).toString();
                       r.module = row.value(Module).toString();
                       r.range = row.value(Range).toString();
                       r.difficulty = row.value(Difficulty).toString();
                       r.duration = row.value(Duration).toString();
                       // The counts and score stay QVariant, so an empty column arrives as an
                       // invalid value, which ResultsTable::append reads as "no value" and records
                       // without its presence bit.
                       r.right = row.value(Right);
                       r.wrong = row.value(Wrong);
                       r.score = row.value(Score);
                       onRecord(std::move(r));
                       return true;
                   });
}

namespace {
std::optional<QStringList> distinct(Database& db, const QString& sql, const QVariantList& params) {
    QStringList values;
    const bool ok = db.each(sql, params, [&](const RowView& row) {
        const QVariant v = row.value(0);
        // Invalid values are skipped, so an empty column never becomes a menu entry.
        if (v.isValid())
            values.append(v.toString());
        return true;
    });
    if (!ok)
        return std::nullopt;
    return values;
}
} // namespace

std::optional<QStringList> classes(Database& db) {
    return distinct(db, QStringLiteral("SELECT DISTINCT 班级 FROM 历史记录 ORDER BY 班级"), {});
}

std::optional<QStringList> names(Database& db, const std::optional<QString>& className) {
    if (className)
        return distinct(db, QStringLiteral("SELECT DISTINCT 姓名 FROM 历史记录 WHERE 班级 = ? ORDER BY 姓名"),
                        {*className});
    return distinct(db, QStringLiteral("SELECT DISTINCT 姓名 FROM 历史记录 ORDER BY 姓名"), {});
}

std::optional<QStringList> forms(Database& db) {
    // There is no ORDER BY here because the order is rebuilt below from the main menu.
    std::optional<QStringList> stored = distinct(db, QStringLiteral("SELECT DISTINCT 考试形式 FROM 历史记录"), {});
    if (!stored)
        return std::nullopt;
    QStringList ordered;
    // removeAll takes each menu module out of the stored list, so it appears once, in menu
    // position. Whatever remains (modules the menu does not know) is sorted and appended. Example:
    // stored {X, 打地鼠, 对屏录入} gives the two menu modules in menu order, then X.
    for (int item = MenuItems::FirstModule; item <= MenuItems::LastModule; ++item)
        if (stored->removeAll(MenuItems::moduleName(item)) > 0)
            ordered.append(MenuItems::moduleName(item));
    stored->sort();
    return ordered + *stored;
}

} // namespace ResultsStore
