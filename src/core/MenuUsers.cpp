/*
 * Keeps the menu's user list in step with the 用户 table through UserStore. load reverses table
 * order so the newest row comes first. add and remove change the database first and touch the list
 * only when that succeeds, so the list never shows a change the table refused.
 */
#include "core/MenuUsers.h"

#include "core/TextInput.h"

bool MenuUsers::load() {
    std::vector<UserEntry> tableOrder;
    const bool ok = UserStore::list(m_db, tableOrder);
    m_entries.assign(tableOrder.rbegin(), tableOrder.rend());
    return ok;
}

QStringList MenuUsers::texts() const {
    QStringList out;
    out.reserve(size());
    for (const UserEntry& user : m_entries)
        out.append(entryText(user));
    return out;
}

MenuUsers::AddResult MenuUsers::add(const QString& name, const QString& number, const QString& className) {
    const auto clean = [](const QString& text) { return TextInput::singleLine(text).trimmed(); };
    UserEntry user{clean(name), clean(number), clean(className)};
    // Length is counted in code points, so a single character outside the basic plane is still too
    // short. The empty name fails here too.
    if (user.name.toUcs4().size() < 2)
        return AddResult::BadName;
    for (const QString* text : {&user.name, &user.number, &user.className})
        if (TextInput::tooLong(*text))
            return AddResult::TooLong;
    bool read = false;
    // A false answer counts as "absent" only when read is true. Otherwise the check itself failed.
    if (UserStore::nameExists(m_db, user.name, &read))
        return AddResult::Exists;
    if (!read)
        return AddResult::Failed;
    if (!UserStore::add(m_db, user))
        return AddResult::Failed;
    // The new user goes on top, matching the reversed order of load.
    m_entries.insert(m_entries.begin(), user);
    return AddResult::Added;
}

bool MenuUsers::remove(int index) {
    if (index < 0 || index >= size())
        return false;
    const UserEntry& user = at(index);
    // The row is found by the entry's own name and class, not by parsing its shown text.
    if (!UserStore::remove(m_db, user.name, user.className))
        return false;
    m_entries.erase(m_entries.begin() + index);
    return true;
}

QString MenuUsers::entryText(const UserEntry& user) {
    return user.className + QStringLiteral(" _ ") + user.name;
}
