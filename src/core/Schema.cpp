/*
 * Creates the four tables of a main database and reseeds 初始 with a single password row, checks
 * that all four tables exist, and supplies the password a fresh file starts with.
 */
#include "core/Schema.h"

#include "core/Database.h"

namespace Schema {

bool createMainTables(Database& db, const QString& clearingPassword) {
    static const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS 用户 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 姓名 VARCHAR(255), 学号 VARCHAR(255), "
        "班级 VARCHAR(255))",
        "CREATE TABLE IF NOT EXISTS 历史记录 (记录时间 DATE, 班级 VARCHAR(255), 姓名 VARCHAR(255), 考试形式 VARCHAR(255), "
        "模块 VARCHAR(255), 考试范围 VARCHAR(255), 考试难度 VARCHAR(255), 评分标准 VARCHAR(255), 持续时间 VARCHAR(255), "
        "对 INTEGER, 错 INTEGER, 成绩 REAL)",
        "CREATE TABLE IF NOT EXISTS 初始 (密码 VARCHAR(50))",
        "CREATE TABLE IF NOT EXISTS 数据块 (序号 INTEGER PRIMARY KEY AUTOINCREMENT, 类型 VARCHAR(255), 标题 VARCHAR(255), "
        "数据块 TEXT, 生成时间 VARCHAR(255), 密码 VARCHAR(255))",
    };
    // IF NOT EXISTS lets this run on a file that already has the tables. Each run replaces the
    // stored password with the one given. The lambda gives up with false at the first statement
    // that fails.
    return db.transaction([&] {
        for (const char* sql : statements)
            if (!db.exec(QString::fromUtf8(sql)))
                return false;
        // 初始 holds exactly one row.
        return db.exec(QStringLiteral("DELETE FROM 初始")) &&
               db.exec(QStringLiteral("INSERT INTO 初始 (密码) VALUES (?)"), {clearingPassword});
    });
}

// Only the table names are checked, not their columns.
bool hasMainTables(Database& db) {
    for (const char* table : {"用户", "历史记录", "初始", "数据块"})
        if (!db.hasTable(QString::fromUtf8(table)))
            return false;
    return true;
}

QString defaultClearingPassword() { return QStringLiteral("teacher"); }

} // namespace Schema
