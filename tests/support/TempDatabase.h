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
    Database db;

private:
    QTemporaryDir m_dir;
};
