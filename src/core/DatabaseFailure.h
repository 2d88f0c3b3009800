#pragma once

#include <QString>

// Why a database statement failed, in the terms the user is told.
enum class DbFailure {
    None,
    DiskFull, // "磁盘已满"
    ReadOnly, // "数据库文件只读": the file, or the folder that must take its journal
    Busy,     // "数据库正被另一个程序使用": another program holds a lock beyond the busy timeout
    IoError,  // "读写错误": any other failure of the file or the engine
    Damaged,  // the file is malformed; the program cannot go on with it
};

namespace DatabaseFailure {
// The failure an SQLite result code (primary or extended) stands for. A file that cannot be
// opened counts as read-only when its folder takes no new files: that is where the journal goes.
DbFailure classify(int sqliteCode, bool folderWritable = true);
// "磁盘已满", "数据库文件只读", "数据库正被另一个程序使用" or "读写错误" (a damaged file reads as
// "读写错误" where a reason must be named).
QString reason(DbFailure failure);

// "操作失败（" + reason + "），数据没有改变。"
QString changeFailedText(DbFailure failure);
// "本次成绩没有保存到数据库（" + reason + "）。" CR LF "是——重试，否——放弃本次成绩"
QString saveFailedText(DbFailure failure);
QString giveUpQuestion();  // "放弃后本次成绩将丢失，确定放弃吗？"
QString readFailedText();  // "读取数据库失败"
QString damagedText();     // "数据库已损坏，无法打开"
QString busyAtStartText(); // "数据库正被另一个程序使用，请关闭后再试"
QString readOnlyText();    // "数据库文件只读，训练成绩将无法保存"
} // namespace DatabaseFailure
