/*
 * Maps SQLite result codes onto the DbFailure categories the user is told about, and builds the
 * Chinese message texts from them. classify reduces any code to its primary form before choosing.
 * The message builders all name their cause through reason, which knows only four wordings.
 */
#include "core/DatabaseFailure.h"

#include <sqlite3.h>

namespace DatabaseFailure {

DbFailure classify(int sqliteCode, bool folderWritable) {
    // Masking with 0xff keeps the primary code: SQLITE_IOERR_WRITE (778) becomes SQLITE_IOERR
    // (10), which falls to the default IoError.
    switch (sqliteCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return DbFailure::None;
    case SQLITE_FULL:
        return DbFailure::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DbFailure::ReadOnly;
    case SQLITE_CANTOPEN:
        // Only the caller knows the folder's state; with the default true, a CANTOPEN is an
        // IoError.
        return folderWritable ? DbFailure::IoError : DbFailure::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbFailure::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbFailure::Damaged;
    default:
        return DbFailure::IoError;
    }
}

QString reason(DbFailure failure) {
    switch (failure) {
    case DbFailure::DiskFull:
        return QStringLiteral("磁盘已满");
    case DbFailure::ReadOnly:
        return QStringLiteral("数据库文件只读");
    case DbFailure::Busy:
        return QStringLiteral("数据库正被另一个程序使用");
    // None, IoError and Damaged all land here and read as "读写错误".
    default:
        return QStringLiteral("读写错误");
    }
}

QString changeFailedText(DbFailure failure) {
    return QStringLiteral("操作失败（") + reason(failure) + QStringLiteral("），数据没有改变。");
}

QString saveFailedText(DbFailure failure) {
    return QStringLiteral("本次成绩没有保存到数据库（") + reason(failure) + QStringLiteral("）。\r\n") +
           QStringLiteral("是——重试，否——放弃本次成绩");
}

QString giveUpQuestion() {
    return QStringLiteral("放弃后本次成绩将丢失，确定放弃吗？");
}
QString readFailedText() {
    return QStringLiteral("读取数据库失败");
}
QString damagedText() {
    return QStringLiteral("数据库已损坏，无法打开");
}
QString busyAtStartText() {
    return QStringLiteral("数据库正被另一个程序使用，请关闭后再试");
}
QString readOnlyText() {
    return QStringLiteral("数据库文件只读，训练成绩将无法保存");
}

} // namespace DatabaseFailure
