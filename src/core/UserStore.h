#pragma once

#include <QString>
#include <vector>

class Database;

struct UserEntry {
    QString name;
    QString number;
    QString className;
};

// The local users of table 用户. Names and classes are bound as parameters, so quotes and
// other SQL characters are stored and found exactly as typed.
namespace UserStore {
// All users in table order; false when the query fails.
bool list(Database& db, std::vector<UserEntry>& users);
// ok (when given) is false when the query failed.
bool nameExists(Database& db, const QString& name, bool* ok = nullptr);
bool add(Database& db, const UserEntry& user);
// Deletes only the row with this name and this class.
bool remove(Database& db, const QString& name, const QString& className);
} // namespace UserStore
