#pragma once

class Database;
class Dialogs;

// How the windows tell the user that the database did not do what was asked. Nothing the
// database refuses is passed over in silence.
namespace DatabaseReports {
// After a change the database refused: "操作失败（" + reason + "），数据没有改变。" (title "失败",
// warning icon). A damaged file is reported as damaged instead.
void changeFailed(Database& db, Dialogs& dialogs);
// After a read that failed: "读取数据库失败" (title "错误", error icon), unless the file turns out
// to be damaged; a failed read is when the soundness check runs.
void readFailed(Database& db, Dialogs& dialogs);
// "数据库已损坏，无法打开" (title "错误", error icon); the connection is closed for good, so nothing
// more is written, and the program ends. Said once, however many reads fail afterwards.
void damaged(Database& db, Dialogs& dialogs);
} // namespace DatabaseReports
