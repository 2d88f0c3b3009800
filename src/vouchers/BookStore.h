#pragma once

#include "core/DataBlockStore.h"

#include <QList>
#include <QString>
#include <optional>

class Database;
struct BookKind;

// One entry of a book list: the row's 序号 and its title exactly as stored.
struct BookEntry {
    qint64 id = 0;
    QString title;
};

// The voucher books of one kind in table 数据块. Titles are matched exactly as typed (values are
// always bound, so quotes in a title are harmless); rows are addressed by 序号 for every change,
// and a change never touches a row of another kind.
class BookStore {
public:
    BookStore(Database& db, const BookKind& kind);

    const BookKind& kind() const { return m_kind; }

    // Every book of the kind in title order (equal titles by 序号). ok is false when the query failed.
    QList<BookEntry> list(bool* ok = nullptr) const;
    // The first book of the kind with this title.
    std::optional<DataBlock> fetch(const QString& title) const;
    // 序号 of the first book of the kind with this title. ok (when given) is false when the
    // query failed.
    std::optional<qint64> find(const QString& title, bool* ok = nullptr) const;
    bool exists(const QString& title) const { return find(title).has_value(); }
    std::optional<DataBlock> byId(qint64 id) const;

    // Adds a new row and returns its 序号. A missing password leaves 密码 empty (NULL).
    std::optional<qint64> add(const QString& title, const QString& data, const QString& created,
                              const std::optional<QString>& password = std::nullopt);
    // Rewrites title, numbers and time of the row; 密码 only when one is given. False when no
    // row of the kind has this 序号.
    bool overwrite(qint64 id, const QString& title, const QString& data, const QString& created,
                   const std::optional<QString>& password = std::nullopt);
    bool rename(qint64 id, const QString& title);
    bool remove(qint64 id);

private:
    bool changedOne(const QString& sql, const QVariantList& params);

    Database& m_db;
    const BookKind& m_kind;
};
