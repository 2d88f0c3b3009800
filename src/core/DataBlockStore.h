#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// A row of 数据块: a stored number set or voucher book.
struct DataBlock {
    qint64 id = 0;    // 序号
    QString type;     // 类型
    QString title;    // 标题
    QString data;     // 数据块
    QString created;  // 生成时间
    QString password; // 密码
};

namespace DataBlockStore {
// Every title, whatever the type, in title order.
QStringList titles(Database& db, bool* ok = nullptr);
// The first row the title query returns (titles may repeat). `ok` tells a failed read from a
// title that is not stored.
std::optional<DataBlock> firstByTitle(Database& db, const QString& title, bool* ok = nullptr);
// The items of a block's number text: trimmed, line breaks removed, split at single spaces (two
// spaces in a row give an empty item).
QStringList numbersOf(const QString& data);
int count(Database& db);
// The numbers of a block as one line: trimmed, every CR LF pair and then every CR and LF removed.
QString joinedText(const QString& data);
} // namespace DataBlockStore
