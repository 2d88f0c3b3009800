/*
 * Builds an encrypted main database in a temporary folder's db subfolder, with the main tables. It
 * can also corrupt the file's tail on purpose while leaving the file openable.
 */
#include "TempDatabase.h"

#include "core/Schema.h"

#include <QDir>
#include <QFile>

namespace {
const QString Key = QStringLiteral("pravelumondski");
}

TempDatabase::TempDatabase(const QString& clearingPassword) {
    QDir(m_dir.path()).mkpath(QStringLiteral("db"));
    // A failed create or schema setup aborts the whole test process.
    if (!db.create(path(), Key) || !Schema::createMainTables(db, clearingPassword))
        qFatal("cannot create the test database: %s", qPrintable(db.lastError()));
}

QString TempDatabase::path() const {
    return m_dir.path() + QStringLiteral("/db/StCkDb.vmk");
}

void TempDatabase::damageLastPage() {
    db.close();
    // Files under four pages are refused, which keeps the 64 garbage bytes, written 100 bytes into
    // the last page, clear of the first page.
    QFile file(path());
    // SQLCipher's pages are 1024 bytes; the first one holds the table list.
    if (!file.open(QIODevice::ReadWrite) || file.size() < 4 * 1024 || !file.seek(file.size() - 1024 + 100) ||
        file.write(QByteArray(64, '\xa5')) != 64)
        qFatal("cannot damage the test database");
    file.close();
    if (!db.open(path(), Key))
        qFatal("the damaged test database does not open: %s", qPrintable(db.lastError()));
}
