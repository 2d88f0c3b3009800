/*
 * Opens the main database at start and reports each refusal with exactly one dialog. A connection
 * from OpenMainDatabaseAhead may arrive already open on DbPath, or closed with its last failure
 * kept. OpenMainDatabase handles both: it reuses the open one and trusts a Busy result from the
 * early try. All refusals pass through RefuseMainDatabase.
 */
#include "core/DatabaseStore.h"

#include "core/Database.h"
#include "core/DatabaseFailure.h"
#include "core/Schema.h"
#include "core/TrainingContext.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <sqlite3.h>

bool OpenMainDatabase(const TrainingContext& context, Database& mainConnection, Dialogs& dialogs) {
    if (!QFileInfo(context.DbPath).isFile()) {
        dialogs.message(context.DbPath + QStringLiteral("找不到初始化数据库"), QStringLiteral("错误"),
                        MsgIcon::Warning);
        return false;
    }
    // Reuse needs both an open connection and the same path; otherwise the connection is opened
    // again below.
    const bool alreadyOpen = mainConnection.isOpen() && mainConnection.path() == context.DbPath;
    // A try made ahead has waited for another program's lock already; the user is not kept
    // waiting twice as long.
    const bool busyAhead = !alreadyOpen && mainConnection.lastFile() == context.DbPath &&
                           mainConnection.lastFailure() == DbFailure::Busy;
    // The table check runs only once a connection is open. A busy early try, a failed open or a
    // missing table all end in RefuseMainDatabase, which still sees the last failure.
    if (busyAhead || (!alreadyOpen && !mainConnection.open(context.DbPath, context.DbPassword)) ||
        !Schema::hasMainTables(mainConnection))
        return RefuseMainDatabase(context, mainConnection, dialogs);
    WarnIfReadOnly(mainConnection, dialogs);
    return true;
}

bool RefuseMainDatabase(const TrainingContext& context, Database& mainConnection, Dialogs& dialogs) {
    // Read before close(), since the message chosen below rests on them.
    const DbFailure failure = mainConnection.lastFailure();
    const int code = mainConnection.lastCode() & 0xff;
    // A Damaged failure whose primary code is SQLITE_NOTADB falls through to the message naming
    // DbPath, as does every failure other than Busy and Damaged.
    mainConnection.close();
    // A lock held elsewhere says nothing about the file: never call a busy file damaged.
    if (failure == DbFailure::Busy)
        dialogs.message(DatabaseFailure::busyAtStartText(), QStringLiteral("错误"), MsgIcon::Error);
    else if (failure == DbFailure::Damaged && code != SQLITE_NOTADB)
        dialogs.message(DatabaseFailure::damagedText(), QStringLiteral("错误"), MsgIcon::Error);
    else
        dialogs.message(context.DbPath + QStringLiteral("不是本系统的数据库或已损坏，无法打开"), QStringLiteral("错误"),
                        MsgIcon::Error);
    return false;
}

void WarnIfReadOnly(Database& mainConnection, Dialogs& dialogs) {
    if (mainConnection.isReadOnly())
        dialogs.message(DatabaseFailure::readOnlyText(), QStringLiteral("警告"), MsgIcon::Warning);
}

bool OpenDatabaseFile(const TrainingContext& context, Database& connection, const QString& path, Dialogs& dialogs) {
    dialogs.message(QStringLiteral("准备连接数据库"));
    if (!connection.open(path, context.DbPassword))
        return false;
    dialogs.message(QStringLiteral("连接完毕"));
    return true;
}

std::future<Database> OpenMainDatabaseAhead(const TrainingContext& context) {
    if (!QFileInfo(context.DbPath).isFile())
        return {};
    // Path and key are copied into the lambda, so the worker never touches context. The open
    // result is ignored: the connection comes back either way, and OpenMainDatabase reads its
    // state.
    return std::async(std::launch::async, [path = context.DbPath, key = context.DbPassword] {
        Database connection;
        connection.open(path, key);
        return connection;
    });
}
