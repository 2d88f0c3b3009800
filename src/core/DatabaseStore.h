#pragma once

#include "core/Database.h"

#include <QString>
#include <future>

class Dialogs;
struct TrainingContext;

// Opens the main database at DbPath. When the file is missing the user is told
// (DbPath + "找不到初始化数据库") and false comes back: the caller ends the program. A file that
// exists but cannot be read with the program's key, or lacks a table, is reported the same way.
// A connection already open on DbPath is taken as it is (after the same table check).
// Another program's lock beyond the busy timeout is reported as such, a malformed file as damaged;
// a file that takes no writes is opened after a warning, since students may still practise.
bool OpenMainDatabase(const TrainingContext& context, Database& mainConnection, Dialogs& dialogs);

// Tells why the main database cannot be used ("数据库正被另一个程序使用，请关闭后再试",
// "数据库已损坏，无法打开", or that it is no database of this program), closes it; false.
bool RefuseMainDatabase(const TrainingContext& context, Database& mainConnection, Dialogs& dialogs);
// "数据库文件只读，训练成绩将无法保存" (title "警告") when nothing can be written.
void WarnIfReadOnly(Database& mainConnection, Dialogs& dialogs);

// Opens another database file of the program (same key) on the given connection, with the
// "准备连接数据库" and "连接完毕" messages around it. False after any failure, without a message.
bool OpenDatabaseFile(const TrainingContext& context, Database& connection, const QString& path, Dialogs& dialogs);

// Starts opening the main database on a worker thread: the key derivation takes tens of
// milliseconds by design, and the program builds its windows meanwhile. The connection comes
// back through the future, open or, after any failure, closed; OpenMainDatabase then opens (and
// reports) as usual. When the file is missing nothing is started and the future is not valid.
std::future<Database> OpenMainDatabaseAhead(const TrainingContext& context);
