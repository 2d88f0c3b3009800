#include "core/DatabaseStore.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "core/TrainingContext.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

bool OpenMainDatabase(const TrainingContext& context, Database& mainConnection, Dialogs& dialogs) {
    if (!QFileInfo(context.DbPath).isFile()) {
        dialogs.message(context.DbPath + QStringLiteral("找不到初始化数据库"), QStringLiteral("错误"),
                        MsgIcon::Warning);
        return false;
    }
    const bool alreadyOpen = mainConnection.isOpen() && mainConnection.path() == context.DbPath;
    if ((!alreadyOpen && !mainConnection.open(context.DbPath, context.DbPassword)) ||
        !Schema::hasMainTables(mainConnection)) {
        mainConnection.close();
        dialogs.message(context.DbPath + QStringLiteral("不是本系统的数据库或已损坏，无法打开"), QStringLiteral("错误"),
                        MsgIcon::Error);
        return false;
    }
    return true;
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
    return std::async(std::launch::async, [path = context.DbPath, key = context.DbPassword] {
        Database connection;
        connection.open(path, key);
        return connection;
    });
}
