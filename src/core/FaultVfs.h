#pragma once

#include "core/DatabaseFault.h"

#include <QByteArray>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3_vfs;

// The file layer one Database connection opens its files through: the system's own, with a
// place where a test can make single operations fail with a chosen SQLite result code. Each
// connection registers its own copy, so a fault never reaches another connection (such as the
// background soundness check).
class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    const char* name() const { return m_name.constData(); }

    void add(const DatabaseFault& fault);
    void clear();
    // The code the operation fails with, or 0 (SQLITE_OK) when no fault is armed for it.
    int take(DatabaseFault::Step step);

private:
    QByteArray m_name;
    void* m_links[2] = {}; // this object and the system's file layer, for the C callbacks
    std::unique_ptr<sqlite3_vfs> m_vfs;
    std::mutex m_mutex;
    std::vector<DatabaseFault> m_faults;
};
