/*
 * Turns a database failure into the one dialog the user sees. Any sign of a damaged file is routed
 * to damaged(), which speaks once and then marks the connection.
 */
#include "core/DatabaseReports.h"

#include "core/Database.h"
#include "platform/Dialogs.h"

namespace DatabaseReports {

void changeFailed(Database& db, Dialogs& dialogs) {
    const DbFailure failure = db.lastFailure();
    if (failure == DbFailure::Damaged) {
        damaged(db, dialogs);
        return;
    }
    dialogs.message(DatabaseFailure::changeFailedText(failure), QStringLiteral("失败"), MsgIcon::Warning);
}

void readFailed(Database& db, Dialogs& dialogs) {
    // A connection already declared damaged stays silent, since its message has been shown.
    if (db.isDamaged())
        return;
    const DbFailure failure = db.lastFailure();
    // A lock says nothing about the file; anything else may be a damaged page.
    if (failure == DbFailure::Damaged || (failure != DbFailure::Busy && db.quickCheck() == DbFailure::Damaged)) {
        damaged(db, dialogs);
        return;
    }
    dialogs.message(DatabaseFailure::readFailedText(), QStringLiteral("错误"), MsgIcon::Error);
}

void damaged(Database& db, Dialogs& dialogs) {
    if (db.isDamaged())
        return;
    dialogs.message(DatabaseFailure::damagedText(), QStringLiteral("错误"), MsgIcon::Error);
    // Declared after the message, so the isDamaged guard above suppresses every later report.
    db.declareDamaged();
}

} // namespace DatabaseReports
