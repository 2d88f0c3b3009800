#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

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
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file with the given key and checks that the key fits. Any failure
    // (missing file, wrong key, not a database) leaves the connection closed and returns false.
    bool open(const QString& path, const QString& key);
    // Creates (or opens) the file with the given key; used by the set-up tool and the tests.
    bool create(const QString& path, const QString& key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    QString lastError() const { return m_error; }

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
    bool openWith(const QString& path, const QString& key, int flags);
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
    void setError(const QString& what);

    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_error;
};
