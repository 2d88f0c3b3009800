// Creates the encrypted main database of a program folder, or changes its clearing password.
//
//   tallvex-initdb PROGRAM_FOLDER                  create db/StCkDb.vmk if it does not exist
//   tallvex-initdb --force PROGRAM_FOLDER          replace an existing file with an empty one
//   tallvex-initdb --password P PROGRAM_FOLDER     clearing password for a new file
//   tallvex-initdb --set-password P PROGRAM_FOLDER change the clearing password of an existing file
#include "core/Database.h"
#include "core/Schema.h"
#include "core/TrainingContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

static int usage() {
    std::fprintf(stderr, "usage: tallvex-initdb [--force] [--password P | --set-password P] PROGRAM_FOLDER\n");
    return 2;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool force = false;
    QString password = Schema::defaultClearingPassword();
    QString newPassword;
    bool setPassword = false;
    QString folder;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--force")) {
            force = true;
        } else if (a == QLatin1String("--password") && !args.isEmpty()) {
            password = args.takeFirst();
        } else if (a == QLatin1String("--set-password") && !args.isEmpty()) {
            newPassword = args.takeFirst();
            setPassword = true;
        } else if (!a.startsWith(QLatin1String("--")) && folder.isEmpty()) {
            folder = a;
        } else {
            return usage();
        }
    }
    if (folder.isEmpty())
        return usage();

    TrainingContext context;
    context.startUp(QFileInfo(folder).absoluteFilePath());
    const QString path = context.DbPath;
    Database db;

    if (setPassword) {
        if (!db.open(path, context.DbPassword) || !Schema::hasMainTables(db)) {
            std::fprintf(stderr, "%s: not a Tallvex database\n", qPrintable(path));
            return 1;
        }
        const bool ok = db.transaction([&] {
            return db.exec(QStringLiteral("DELETE FROM 初始")) &&
                   db.exec(QStringLiteral("INSERT INTO 初始 (密码) VALUES (?)"), {newPassword.trimmed()});
        });
        std::printf(ok ? "clearing password changed\n" : "could not change the password\n");
        return ok ? 0 : 1;
    }

    if (QFileInfo::exists(path)) {
        if (!force) {
            std::printf("%s exists; left unchanged\n", qPrintable(path));
            return 0;
        }
        QFile::remove(path);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Build next to the target and move into place, so a failure never leaves half a file.
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    if (!db.create(partial, context.DbPassword) || !Schema::createMainTables(db, password.trimmed())) {
        std::fprintf(stderr, "could not create %s: %s\n", qPrintable(path), qPrintable(db.lastError()));
        db.close();
        QFile::remove(partial);
        return 1;
    }
    db.close();
    if (!QFile::rename(partial, path)) {
        std::fprintf(stderr, "could not move %s into place\n", qPrintable(partial));
        return 1;
    }
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
