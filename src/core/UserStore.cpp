/*
 * Reads, finds, adds and deletes rows of 用户, binding every typed value as a parameter.
 */
#include "core/UserStore.h"

#include "core/Database.h"

namespace UserStore {

bool list(Database& db, std::vector<UserEntry>& users) {
    // The vector is emptied first, so earlier contents never survive a call.
    users.clear();
    return db.each(QStringLiteral("SELECT * FROM 用户 ORDER BY rowid"), {}, [&](const RowView& row) {
        users.push_back({row.text(QStringLiteral("姓名")), row.text(QStringLiteral("学号")), row.text(QStringLiteral("班级"))});
        return true;
    });
}

bool nameExists(Database& db, const QString& name, bool* ok) {
    bool found = false;
    const bool good = db.each(QStringLiteral("SELECT ID FROM 用户 WHERE 姓名=?"), {name}, [&](const RowView&) {
        found = true;
        // The callback returns false after the first match, since only existence matters.
        return false;
    });
    if (ok)
        *ok = good;
    return found;
}

bool add(Database& db, const UserEntry& user) {
    return db.exec(QStringLiteral("INSERT INTO 用户 (姓名, 学号, 班级) VALUES (?, ?, ?)"),
                   {user.name, user.number, user.className});
}

// Every row with this name and class is deleted, duplicates included; an empty class also matches
// a NULL one.
bool remove(Database& db, const QString& name, const QString& className) {
    // A class read back as the empty text may be stored as NULL.
    return db.exec(QStringLiteral("DELETE FROM 用户 WHERE 姓名=? AND ifnull(班级,'')=?"), {name, className});
}

} // namespace UserStore
