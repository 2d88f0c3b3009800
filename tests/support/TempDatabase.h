#pragma once

#include "core/Database.h"

#include <QString>
#include <QTemporaryDir>

// A fresh encrypted main database in a temporary program folder (<dir>/db/StCkDb.vmk), with the
// four tables and a clearing password, open on `db`.
class TempDatabase {
public:
    explicit TempDatabase(const QString& clearingPassword = QStringLiteral("secret"));
    QString programFolder() const { return m_dir.path(); }
    QString path() const;
    // Writes garbage over the last page of the file, which belongs to the table that grew last,
    // and opens the file again: its first page is whole, so it opens, and reading that table
    // fails as a damaged file does.
    void damageLastPage();
    Database db;

private:
    QTemporaryDir m_dir;
};
