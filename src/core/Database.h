#pragma once

#include "core/DatabaseFailure.h"
#include "core/DatabaseFault.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class FaultVfs;
struct sqlite3;
struct sqlite3_stmt;

// One row of a finished query. Columns are read by name; a missing column or a NULL value
// reads as an invalid QVariant, and text() turns it into the empty text.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QHash<QString, int>> columns, QVariantList values);

    QVariant value(const QString& column) const;
    QString text(const QString& column) const { return value(column).toString(); }
    bool isNull(const QString& column) const { return !value(column).isValid(); }

private:
    std::shared_ptr<const QHash<QString, int>> m_columns;
    QVariantList m_values;
};

// The current row while a query is walked with Database::each(); valid only inside the callback.
class RowView {
public:
    RowView(sqlite3_stmt* statement, const QHash<QString, int>& columns) : m_statement(statement), m_columns(columns) {}
    QVariant value(const QString& column) const;
    QVariant value(int index) const;
    QString text(const QString& column) const;
    qint64 integer(const QString& column) const;
    double real(const QString& column) const;
    int columnIndex(const QString& column) const { return m_columns.value(column, -1); }

private:
    sqlite3_stmt* m_statement;
    const QHash<QString, int>& m_columns;
};

struct QueryResult {
    bool ok = false;
    std::vector<Row> rows;

    int count() const { return static_cast<int>(rows.size()); }
    bool empty() const { return rows.empty(); }
};

// A connection to one encrypted database file. Every statement is prepared, values are always
// bound as parameters ("?" in the text), and each query's result lives only for that query.
// Every connection waits up to five seconds for a lock another program holds before a statement
// gives up as busy; lastFailure() tells why the last statement (or open) failed.
class Database {
public:
    static constexpr int BusyTimeoutMs = 5000;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // A connection may be opened on one thread and handed to another, which then alone uses it.
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens an existing file with the given key and checks that the key fits. Any failure
    // (missing file, wrong key, not a database) leaves the connection closed and returns false.
    bool open(const QString& path, const QString& key);
    // Creates (or opens) the file with the given key; used by the set-up tool and the tests.
    bool create(const QString& path, const QString& key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    // The file last opened or tried, also after the try failed.
    QString lastFile() const { return m_file; }
    QString lastError() const { return m_error; }
    // The SQLite result code (extended) of the last failure, and what it means to the user.
    int lastCode() const { return m_code; }
    DbFailure lastFailure() const;

    // How long a statement waits for another program's lock (tests shorten it).
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeoutMs; }
    // True when nothing can be written: the file was opened read-only, or its folder takes no
    // journal.
    bool isReadOnly() const;
    // PRAGMA quick_check: None when the file is sound, Damaged when it is not, or the failure
    // that kept the check from running (Busy …).
    DbFailure quickCheck();

    // Once a damaged file has been reported the connection is closed for good and every further
    // statement fails; the handler (the main menu ends the program) runs once.
    void declareDamaged();
    bool isDamaged() const { return m_damaged; }
    void setDamageHandler(std::function<void()> handler) { m_onDamaged = std::move(handler); }

    // Makes operations of the file layer below this connection fail with a chosen SQLite code.
    void injectFault(const DatabaseFault& fault);
    void clearFaults();

    bool exec(const QString& sql, const QVariantList& params = {});
    QueryResult query(const QString& sql, const QVariantList& params = {});
    // Walks the rows one by one without copying them; the callback returns false to stop early.
    bool each(const QString& sql, const QVariantList& params, const std::function<bool(const RowView&)>& onRow);
    qint64 lastInsertId() const;
    bool hasTable(const QString& table);

    // Runs the function inside one transaction, committed when it returns true.
    bool transaction(const std::function<bool()>& work);

    static QString headerVersion();
    static QString libraryVersion();

private:
    bool openWith(const QString& path, const QByteArray& secret, int flags);
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
    void setError(const QString& what, int code);
    void swap(Database& other) noexcept;

    std::unique_ptr<FaultVfs> m_vfs;
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_file; // the file last opened or tried, for telling a read-only folder apart
    QString m_error;
    int m_code = 0;
    int m_busyTimeoutMs = BusyTimeoutMs;
    bool m_damaged = false;
    std::function<void()> m_onDamaged;
};
