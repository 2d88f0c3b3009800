/*
 * Reads and writes the rows of table 数据块 that belong to one book kind. Every statement binds its
 * values and filters on 类型, so a row of another kind is never read or changed. Reads go through
 * Database::each, whose callback returns true to keep reading or false to stop after the first
 * row. Changes go through changedOne, which reports success only when a row actually changed.
 */
#include "vouchers/BookStore.h"

#include "core/Database.h"
#include "vouchers/BookKind.h"

namespace {
// Turns one SELECT * row into a DataBlock, taking its columns by name in the order 序号, 类型, 标题,
// 数据块, 生成时间, 密码.
DataBlock blockOf(const RowView& row) {
    return DataBlock{row.integer(QStringLiteral("序号")),  row.text(QStringLiteral("类型")),
                     row.text(QStringLiteral("标题")),     row.text(QStringLiteral("数据块")),
                     row.text(QStringLiteral("生成时间")), row.text(QStringLiteral("密码"))};
}
} // namespace

BookStore::BookStore(Database& db, const BookKind& kind) : m_db(db), m_kind(kind) {}

QList<BookEntry> BookStore::list(bool* ok) const {
    QList<BookEntry> entries;
    // The callback returns true so that every row is collected; ok reports whether the query
    // itself ran.
    const bool good =
        m_db.each(QStringLiteral("SELECT 序号, 标题 FROM 数据块 WHERE 类型=? ORDER BY 标题, 序号"), {m_kind.typeText},
                  [&](const RowView& row) {
                      entries.append({row.integer(QStringLiteral("序号")), row.text(QStringLiteral("标题"))});
                      return true;
                  });
    if (ok)
        *ok = good;
    return entries;
}

std::optional<DataBlock> BookStore::fetch(const QString& title) const {
    std::optional<DataBlock> block;
    // Stopping after the first row together with ORDER BY 序号 yields the lowest 序号 among equal
    // titles. A failed query and a missing title both give an empty result here.
    m_db.each(QStringLiteral("SELECT * FROM 数据块 WHERE 类型=? AND 标题=? ORDER BY 序号"), {m_kind.typeText, title},
              [&](const RowView& row) {
                  block = blockOf(row);
                  return false;
              });
    return block;
}

std::optional<qint64> BookStore::find(const QString& title, bool* ok) const {
    std::optional<qint64> id;
    // Same order and early stop as fetch, but the query status is passed back so that callers can
    // tell "not found" from "not read".
    const bool good = m_db.each(QStringLiteral("SELECT 序号 FROM 数据块 WHERE 类型=? AND 标题=? ORDER BY 序号"), {m_kind.typeText, title},
              [&](const RowView& row) {
                  id = row.integer(QStringLiteral("序号"));
                  return false;
              });
    if (ok)
        *ok = good;
    return id;
}

std::optional<DataBlock> BookStore::byId(qint64 id) const {
    std::optional<DataBlock> block;
    // The 类型 condition means a 序号 belonging to another kind returns nothing.
    m_db.each(QStringLiteral("SELECT * FROM 数据块 WHERE 类型=? AND 序号=?"), {m_kind.typeText, id},
              [&](const RowView& row) {
                  block = blockOf(row);
                  return false;
              });
    return block;
}

std::optional<qint64> BookStore::add(const QString& title, const QString& data, const QString& created,
                                     const std::optional<QString>& password) {
    // An absent password becomes a null QVariant, which binds as NULL.
    const QVariant pass = password ? QVariant(*password) : QVariant();
    if (!m_db.exec(QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块, 生成时间, 密码) VALUES (?, ?, ?, ?, ?)"),
                   {m_kind.typeText, title, data, created, pass}))
        return std::nullopt;
    // The new 序号 comes from the same connection right after the INSERT.
    return m_db.lastInsertId();
}

bool BookStore::overwrite(qint64 id, const QString& title, const QString& data, const QString& created,
                          const std::optional<QString>& password) {
    // Two statements keep 密码 out of the UPDATE when no password is given, so the stored one is
    // kept.
    if (password)
        return changedOne(
            QStringLiteral("UPDATE 数据块 SET 标题=?, 数据块=?, 生成时间=?, 密码=? WHERE 类型=? AND 序号=?"),
            {title, data, created, *password, m_kind.typeText, id});
    return changedOne(QStringLiteral("UPDATE 数据块 SET 标题=?, 数据块=?, 生成时间=? WHERE 类型=? AND 序号=?"),
                      {title, data, created, m_kind.typeText, id});
}

bool BookStore::rename(qint64 id, const QString& title) {
    return changedOne(QStringLiteral("UPDATE 数据块 SET 标题=? WHERE 类型=? AND 序号=?"), {title, m_kind.typeText, id});
}

bool BookStore::remove(qint64 id) {
    return changedOne(QStringLiteral("DELETE FROM 数据块 WHERE 类型=? AND 序号=?"), {m_kind.typeText, id});
}

// A successful UPDATE or DELETE that matches no row still counts as success for exec. changes()
// reports how many rows the last statement on this connection changed, so it must run right after
// that statement. A 序号 that is gone therefore returns false while lastFailure stays None, and
// callers use that to tell a vanished row from a refusal.
bool BookStore::changedOne(const QString& sql, const QVariantList& params) {
    if (!m_db.exec(sql, params))
        return false;
    int changes = 0;
    m_db.each(QStringLiteral("SELECT changes() AS n"), {}, [&](const RowView& row) {
        changes = static_cast<int>(row.integer(QStringLiteral("n")));
        return false;
    });
    return changes > 0;
}
