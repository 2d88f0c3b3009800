#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// A row of 数据块: a stored number set or voucher book.
struct DataBlock {
    qint64 id = 0; // 序号
    QString type;  // 类型
    QString title; // 标题
    QString data;  // 数据块
    QString created; // 生成时间
    QString password; // 密码
};

namespace DataBlockStore {
// Every title, whatever the type, in title order.
QStringList titles(Database& db, bool* ok = nullptr);
// The first row the title query returns (titles may repeat).
std::optional<DataBlock> firstByTitle(Database& db, const QString& title);
int count(Database& db);
} // namespace DataBlockStore
