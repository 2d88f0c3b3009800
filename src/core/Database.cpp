/*
 * Wraps one SQLite connection opened through a FaultVfs of its own. open() first tries a key
 * derived by CipherKey and falls back to the passphrase. Every statement goes through prepare(),
 * which binds parameters by their QVariant type, and then exec(), each() and query() step it and
 * record the outcome in m_code and m_error for lastFailure(). After declareDamaged(), prepare()
 * fails with SQLITE_CORRUPT on every call until a later open resets the flag.
 */
#include "core/Database.h"

#include "core/CipherKey.h"
#include "core/FaultVfs.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

Row::Row(std::shared_ptr<const QHash<QString, int>> columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

QVariant Row::value(const QString& column) const {
    if (!m_columns)
        return {};
    // A default-built Row has no column map and reads every column as invalid.
    const int index = m_columns->value(column, -1);
    return index < 0 ? QVariant() : m_values.at(index);
}

QVariant RowView::value(int index) const {
    if (index < 0)
        return {};
    // Each storage class maps to its own QVariant type; NULL and any other type fall to the
    // invalid QVariant.
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, index));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index)),
                                          sqlite3_column_bytes(m_statement, index)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, index)),
                                   sqlite3_column_bytes(m_statement, index)));
    default:
        return {};
    }
}

QVariant RowView::value(const QString& column) const {
    return value(columnIndex(column));
}

QString RowView::text(const QString& column) const {
    const int index = columnIndex(column);
    if (index < 0 || sqlite3_column_type(m_statement, index) == SQLITE_NULL)
        return {};
    // Text is read directly; an integer or a real goes through value() and QVariant's string form,
    // so 12 reads as "12".
    if (sqlite3_column_type(m_statement, index) == SQLITE_TEXT)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index)),
                                 sqlite3_column_bytes(m_statement, index));
    return value(index).toString();
}

qint64 RowView::integer(const QString& column) const {
    const int index = columnIndex(column);
    // A missing column reads as zero; a present column gets SQLite's own conversion, so NULL also
    // reads as zero.
    return index < 0 ? 0 : sqlite3_column_int64(m_statement, index);
}

double RowView::real(const QString& column) const {
    const int index = columnIndex(column);
    return index < 0 ? 0.0 : sqlite3_column_double(m_statement, index);
}

// Each connection creates its own FaultVfs, whose name() openWith() hands to sqlite3_open_v2.
Database::Database() : m_vfs(std::make_unique<FaultVfs>()) {}

Database::~Database() {
    close();
}

// Delegating to the default constructor first means other receives a fresh FaultVfs and a null
// handle in the swap, so the moved-from object stays usable.
Database::Database(Database&& other) noexcept : Database() {
    swap(other);
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // Closing first means other receives a null handle, so its destructor closes nothing that
        // is still live.
        close();
        swap(other);
    }
    return *this;
}

// Every member is swapped, the damage flag and handler included, so a move carries the whole
// state.
void Database::swap(Database& other) noexcept {
    std::swap(m_vfs, other.m_vfs);
    std::swap(m_db, other.m_db);
    std::swap(m_path, other.m_path);
    std::swap(m_file, other.m_file);
    std::swap(m_error, other.m_error);
    std::swap(m_code, other.m_code);
    std::swap(m_busyTimeoutMs, other.m_busyTimeoutMs);
    std::swap(m_damaged, other.m_damaged);
    std::swap(m_onDamaged, other.m_onDamaged);
}

bool Database::open(const QString& path, const QString& key) {
    // An empty file would silently become a new database; only real database files are opened.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) {
        close();
        m_file = path;
        setError(QStringLiteral("no database file"), SQLITE_CANTOPEN);
        return false;
    }
    // The key derived here is what the library would derive from the passphrase, only sooner. A
    // file made with other key settings does not open with it and is opened the library's way.
    if (!key.startsWith(QStringLiteral("x'"))) {
        const QByteArray raw = CipherKey::rawKeyFor(path, key);
        // The result of the derived key stands unless the low byte of the extended code is
        // SQLITE_NOTADB; only then is the passphrase tried the library's way. For example, a busy
        // file returns false without a second try.
        if (!raw.isEmpty() && (openWith(path, raw, SQLITE_OPEN_READWRITE) || (m_code & 0xff) != SQLITE_NOTADB))
            return isOpen();
    }
    // Reached for a key already in x'…' form, for a file without a salt, or after NOTADB.
    return openWith(path, key.toUtf8(), SQLITE_OPEN_READWRITE);
}

bool Database::create(const QString& path, const QString& key) {
    // There is no size check here, so with SQLITE_OPEN_CREATE a missing or empty file becomes a
    // new database keyed with key.
    return openWith(path, key.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool Database::openWith(const QString& path, const QByteArray& secret, int flags) {
    // State is reset before each try, so an earlier failure or damage flag does not carry over;
    // m_file is set even when the open fails.
    close();
    m_error.clear();
    m_code = SQLITE_OK;
    m_damaged = false;
    m_file = path;
    const QByteArray file = path.toUtf8();
    // The extended code is recorded while the handle still exists, then the connection is closed.
    // sqlite3_open_v2 can leave a handle even when it fails, hence the check of m_db.
    const auto fail = [this](const char* what) {
        setError(QString::fromLatin1(what), m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN);
        close();
        return false;
    };
    if (sqlite3_open_v2(file.constData(), &m_db, flags, m_vfs->name()) != SQLITE_OK)
        return fail("open");
    // Extended codes give m_code the detailed reason; open() masks it with 0xff to compare with
    // SQLITE_NOTADB.
    sqlite3_extended_result_codes(m_db, 1);
    // The stored timeout is reapplied, so a value set before opening takes effect.
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    if (sqlite3_key(m_db, secret.constData(), secret.size()) != SQLITE_OK)
        return fail("key");
    // A wrong key or a file that is no database only shows on the first statement.
    if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("check");
    // m_path is set only after the check passes, so path() stays empty after a failed open while
    // lastFile() keeps the name.
    m_path = path;
    return true;
}

// m_file, m_code and m_error survive close, so a failure can still be classified after the
// connection is gone.
void Database::close() {
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_path.clear();
}

void Database::setError(const QString& what, int code) {
    // A failure never records SQLITE_OK, so lastFailure() cannot report None after an error; with
    // a connection still present, SQLite's message is appended to what.
    m_code = code == SQLITE_OK ? SQLITE_ERROR : code;
    m_error = m_db ? what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db)) : what;
}

DbFailure Database::lastFailure() const {
    // Damage outranks every code; otherwise the code is classified together with whether this
    // process may write into the folder of the last file tried.
    if (m_damaged)
        return DbFailure::Damaged;
    if (m_code == SQLITE_OK)
        return DbFailure::None;
    const QString folder = QFileInfo(m_file).absolutePath();
    return DatabaseFailure::classify(m_code, ::access(QFile::encodeName(folder).constData(), W_OK) == 0);
}

void Database::setBusyTimeout(int ms) {
    // Stored as well as applied, so openWith() uses it for later connections.
    m_busyTimeoutMs = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool Database::isReadOnly() const {
    if (!m_db)
        return false;
    // sqlite3_db_readonly gives 1 for read-only, 0 for writable and -1 for an unknown name, so
    // only 1 counts here.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return true;
    const QFileInfo info(m_path);
    // access() rather than QFileInfo: it answers for this process, whatever its rights.
    return ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) != 0 ||
           ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0;
}

DbFailure Database::quickCheck() {
    QStringList problems;
    const bool ran = each(QStringLiteral("PRAGMA quick_check"), {}, [&](const RowView& row) {
        problems.append(row.value(0).toString());
        return true;
    });
    if (!ran)
        return lastFailure();
    // A sound file yields exactly one row reading ok; any other list, an empty one included,
    // counts as damage.
    return problems == QStringList{QStringLiteral("ok")} ? DbFailure::None : DbFailure::Damaged;
}

void Database::declareDamaged() {
    // The early return keeps the handler to one call, however often damage is declared.
    if (m_damaged)
        return;
    // Clearing the handle sends later statements into prepare()'s damaged branch, because close()
    // leaves m_damaged as it is.
    close();
    m_damaged = true;
    m_code = SQLITE_CORRUPT;
    m_error = QStringLiteral("the database file is damaged");
    if (m_onDamaged)
        m_onDamaged();
}

void Database::injectFault(const DatabaseFault& fault) {
    m_vfs->add(fault);
}

void Database::clearFaults() {
    m_vfs->clear();
}

sqlite3_stmt* Database::prepare(const QString& sql, const QVariantList& params) {
    // Without a connection, a damaged one reports SQLITE_CORRUPT and a merely closed one reports
    // SQLITE_MISUSE.
    if (!m_db) {
        setError(m_damaged ? QStringLiteral("the database file is damaged") : QStringLiteral("database is not open"),
                 m_damaged ? SQLITE_CORRUPT : SQLITE_MISUSE);
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK) {
        setError(QStringLiteral("prepare"), sqlite3_extended_errcode(m_db));
        // sqlite3_finalize accepts the null statement a failed prepare may leave behind.
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Example: "WHERE a=? AND b=?" given one value fails with SQLITE_RANGE before anything runs.
    if (sqlite3_bind_parameter_count(statement) != params.size()) {
        setError(QStringLiteral("parameter count does not match the statement"), SQLITE_RANGE);
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        // SQLite numbers parameters from 1.
        const int slot = i + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(statement, slot);
            break;
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(statement, slot, v.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement, slot, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray blob = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because blob ends with
            // this case.
            rc = sqlite3_bind_blob(statement, slot, blob.constData(), blob.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate: {
            // Dates and date-times bind as text in year-month-day order, the date-time with a
            // space and no zone.
            const QByteArray date = v.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(statement, slot, date.constData(), date.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray stamp = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
            rc = sqlite3_bind_text(statement, slot, stamp.constData(), stamp.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Any other type, QString included, binds as its toString() text.
            const QByteArray value = v.toString().toUtf8();
            rc = sqlite3_bind_text(statement, slot, value.constData(), value.size(), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) {
            setError(QStringLiteral("bind"), rc);
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

bool Database::exec(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* statement = prepare(sql, params);
    if (!statement)
        return false;
    int rc;
    // Rows are stepped through and thrown away until the statement finishes.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        setError(QStringLiteral("step"), rc);
    else
        m_code = SQLITE_OK;
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

static QHash<QString, int> columnsOf(sqlite3_stmt* statement) {
    QHash<QString, int> columns;
    const int n = sqlite3_column_count(statement);
    for (int i = 0; i < n; ++i)
        columns.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), i);
    return columns;
}

bool Database::each(const QString& sql, const QVariantList& params, const std::function<bool(const RowView&)>& onRow) {
    sqlite3_stmt* statement = prepare(sql, params);
    if (!statement)
        return false;
    const QHash<QString, int> columns = columnsOf(statement);
    // view holds columns by reference and reads the statement's current row, so both must stay
    // alive for the whole walk, which ends with this call.
    const RowView view(statement, columns);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!onRow(view)) {
            // A stop by the callback counts as a normal finish, so each() returns true and m_code
            // is reset.
            rc = SQLITE_DONE;
            break;
        }
    }
    if (rc != SQLITE_DONE)
        setError(QStringLiteral("step"), rc);
    else
        m_code = SQLITE_OK;
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

QueryResult Database::query(const QString& sql, const QVariantList& params) {
    QueryResult result;
    sqlite3_stmt* statement = prepare(sql, params);
    if (!statement)
        return result;
    // Every Row shares this one column map, built once per query instead of once per row.
    const auto columns = std::make_shared<const QHash<QString, int>>(columnsOf(statement));
    const RowView view(statement, *columns);
    const int n = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(view.value(i));
        result.rows.emplace_back(columns, std::move(values));
    }
    if (rc != SQLITE_DONE) {
        setError(QStringLiteral("step"), rc);
        // Rows gathered before a step failure are dropped, so ok false always comes with no rows.
        result.rows.clear();
    } else {
        m_code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    result.ok = rc == SQLITE_DONE;
    return result;
}

qint64 Database::lastInsertId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool Database::hasTable(const QString& table) {
    bool found = false;
    // A failed query leaves found false, so an error reads the same as a missing table.
    each(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"), {table}, [&](const RowView&) {
        found = true;
        return false;
    });
    return found;
}

bool Database::transaction(const std::function<bool()>& work) {
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    // When work() returns false, COMMIT never runs and the transaction is rolled back.
    if (work() && exec(QStringLiteral("COMMIT")))
        return true;
    // The failure's text and code are saved first, because ROLLBACK runs through exec, and a
    // successful one would reset m_code to OK.
    const QString error = m_error;
    const int code = m_code;
    exec(QStringLiteral("ROLLBACK"));
    m_error = error;
    m_code = code;
    return false;
}

QString Database::headerVersion() {
    // headerVersion is the SQLite version compiled against and libraryVersion the one linked at
    // run time; the two differ when the builds do.
    return QStringLiteral(SQLITE_VERSION);
}

QString Database::libraryVersion() {
    return QString::fromUtf8(sqlite3_libversion());
}
