#pragma once

#include "core/UserStore.h"

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// The user list of the main menu: the rows of 用户 newest on top, as the login list shows them,
// with registration and removal. Every entry keeps its own class and name, so logging in and
// removing never depend on reading them back out of the shown text (a class that itself holds
// " _ " would otherwise be split at the wrong place).
class MenuUsers {
public:
    enum class AddResult {
        Added,   // stored and put on top of the list
        BadName, // empty or a single character: "请填写规范的姓名"
        TooLong, // a text of more than 255 characters: "输入内容太长（最多255个字）"
        Exists,  // a user of that name exists in any class
        Failed,  // the database refused the row, or could not be asked whether the name exists
    };

    explicit MenuUsers(Database& db) : m_db(db) {}
    // The connection, for telling why a change failed.
    Database& database() const { return m_db; }

    // Reads every user; the list shows them in reverse table order. False when the query fails.
    bool load();
    int size() const { return static_cast<int>(m_entries.size()); }
    const UserEntry& at(int index) const { return m_entries.at(static_cast<size_t>(index)); }
    QStringList texts() const;

    // Name, number and class are stored on one line, without leading and trailing spaces.
    AddResult add(const QString& name, const QString& number, const QString& className);
    // Deletes exactly the row of this entry's name and class and drops it from the list.
    bool remove(int index);

    // "班级 _ 姓名", the text of one list entry.
    static QString entryText(const UserEntry& user);

private:
    Database& m_db;
    std::vector<UserEntry> m_entries; // in list order, top first
};
