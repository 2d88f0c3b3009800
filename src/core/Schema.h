#pragma once

#include <QString>

class Database;

namespace Schema {
// The four tables of a main database file. Used by the set-up tool and by tests.
bool createMainTables(Database& db, const QString& clearingPassword);
// True when the file holds every table the program reads.
bool hasMainTables(Database& db);
// The clearing password a fresh database starts with.
QString defaultClearingPassword();
} // namespace Schema
