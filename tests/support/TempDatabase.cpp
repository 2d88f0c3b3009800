#include "TempDatabase.h"

#include "core/Schema.h"

#include <QDir>

TempDatabase::TempDatabase(const QString& clearingPassword) {
    QDir(m_dir.path()).mkpath(QStringLiteral("db"));
    if (!db.create(path(), QStringLiteral("pravelumondski")) || !Schema::createMainTables(db, clearingPassword))
        qFatal("cannot create the test database: %s", qPrintable(db.lastError()));
}

QString TempDatabase::path() const { return m_dir.path() + QStringLiteral("/db/StCkDb.vmk"); }
