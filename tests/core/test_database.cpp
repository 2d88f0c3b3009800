/*
 * Tests the Database wrapper, the stores built on it, and how start-up opens the main database.
 * Most tests get their own encrypted file and open connection, temp.db, from TempDatabase. The
 * others build files by hand in a QTemporaryDir. Start-up tests call TrainingContext::startUp to
 * fix DbPath and DbPassword, then OpenMainDatabase or OpenDatabaseFile. Those report to the user
 * through ScriptedDialogs, which records each message shown so its text, title and icon can be
 * compared. Several tests read the file's bytes before and after to show that a refused or failed
 * open wrote nothing.
 */
#include "core/Database.h"
#include "core/DatabaseStore.h"
#include "core/DataBlockStore.h"
#include "core/Schema.h"
#include "core/TrainingContext.h"
#include "core/UserStore.h"

#include "ScriptedDialogs.h"
#include "TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDatabase : public QObject {
    Q_OBJECT

    static const QString key() { return QStringLiteral("pravelumondski"); }

private Q_SLOTS:
    void linksTheSqlCipherItsHeadersDescribe() {
        // The version the linked library reports must equal the version of the headers it was
        // compiled against.
        QCOMPARE(Database::libraryVersion(), Database::headerVersion());
        TempDatabase temp;
        QString cipher;
        temp.db.each(QStringLiteral("PRAGMA cipher_version"), {}, [&](const RowView& row) {
            cipher = row.value(0).toString();
            return false;
        });
        QVERIFY2(!cipher.isEmpty(), "the database library is not SQLCipher");
    }

    void fileIsEncrypted() {
        TempDatabase temp;
        QVERIFY(UserStore::add(temp.db, {QStringLiteral("张三"), QStringLiteral("01"), QStringLiteral("会计1班")}));
        temp.db.close();
        QFile file(temp.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // An unencrypted SQLite file starts with this header text. The encrypted file must not,
        // and the stored class name must not appear in its raw bytes as UTF-8.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains(QStringLiteral("会计1班").toUtf8()));
    }

    void textsWithSqlCharactersRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("single quote") << QStringLiteral("O'Brien");
        QTest::addRow("double quote") << QStringLiteral("say \"hi\"");
        QTest::addRow("comment") << QStringLiteral("x' -- ");
        QTest::addRow("statement") << QStringLiteral("'; DROP TABLE 用户; --");
        QTest::addRow("chinese and spaces") << QStringLiteral(" 李 四 ");
        QTest::addRow("empty") << QString();
    }
    // Quotes, comment markers and a whole statement go into every column and must come back
    // unchanged. They would break the statements if the stores pasted texts into SQL instead of
    // binding them.
    void textsWithSqlCharactersRoundTrip() {
        QFETCH(QString, text);
        TempDatabase temp;
        QVERIFY(UserStore::add(temp.db, {text, text, text}));
        QVERIFY(UserStore::nameExists(temp.db, text));
        std::vector<UserEntry> users;
        QVERIFY(UserStore::list(temp.db, users));
        // vector::size returns size_t, so the expected count is cast to match for QCOMPARE.
        QCOMPARE(users.size(), size_t(1));
        QCOMPARE(users[0].name, text);
        QCOMPARE(users[0].className, text);
        QVERIFY(temp.db.hasTable(QStringLiteral("用户")));
        QVERIFY(UserStore::remove(temp.db, text, text));
        QVERIFY(!UserStore::nameExists(temp.db, text));
    }

    // Two users share a name in different classes; remove matches name and class together, so only
    // the 1班 row goes.
    void removeDeletesOnlyTheRowOfThatClass() {
        TempDatabase temp;
        UserStore::add(temp.db, {QStringLiteral("王五"), {}, QStringLiteral("1班")});
        UserStore::add(temp.db, {QStringLiteral("王五"), {}, QStringLiteral("2班")});
        QVERIFY(UserStore::remove(temp.db, QStringLiteral("王五"), QStringLiteral("1班")));
        std::vector<UserEntry> users;
        UserStore::list(temp.db, users);
        QCOMPARE(users.size(), size_t(1));
        QCOMPARE(users[0].className, QStringLiteral("2班"));
    }

    // Only the name is set, so the other columns are NULL. isNull tells NULL apart, while text()
    // gives an empty string for NULL and for a column that does not exist.
    void nullColumnsReadAsEmptyText() {
        TempDatabase temp;
        QVERIFY(temp.db.exec(QStringLiteral("INSERT INTO 用户 (姓名) VALUES (?)"), {QStringLiteral("赵六")}));
        const QueryResult r = temp.db.query(QStringLiteral("SELECT * FROM 用户"));
        QVERIFY(r.ok);
        QCOMPARE(r.count(), 1);
        QVERIFY(r.rows[0].isNull(QStringLiteral("班级")));
        QCOMPARE(r.rows[0].text(QStringLiteral("班级")), QString());
        QCOMPARE(r.rows[0].text(QStringLiteral("no such column")), QString());
    }

    void dataBlocksByTitle() {
        TempDatabase temp;
        const QString insert = QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块) VALUES (?, ?, ?)");
        temp.db.exec(insert, {QStringLiteral("x"), QStringLiteral("b'题"), QStringLiteral("1 2")});
        temp.db.exec(insert, {QStringLiteral("x"), QStringLiteral("a题"), QStringLiteral("3")});
        temp.db.exec(insert, {QStringLiteral("y"), QStringLiteral("b'题"), QStringLiteral("4")});
        // Titles come back sorted, duplicates included, whatever their type; a quote in a title
        // needs no special handling.
        QCOMPARE(DataBlockStore::titles(temp.db), (QStringList{QStringLiteral("a题"), QStringLiteral("b'题"),
                                                               QStringLiteral("b'题")}));
        const auto first = DataBlockStore::firstByTitle(temp.db, QStringLiteral("b'题"));
        QVERIFY(first);
        // firstByTitle matches the whole title; of the two rows titled b'题 it returns the first
        // inserted, whose data is "1 2".
        QCOMPARE(first->data, QStringLiteral("1 2"));
        // A prefix of a title is not a match.
        QVERIFY(!DataBlockStore::firstByTitle(temp.db, QStringLiteral("b")));
        QCOMPARE(DataBlockStore::count(temp.db), 3);
    }

    void failedStatementsReportFalse() {
        TempDatabase temp;
        QVERIFY(!temp.db.exec(QStringLiteral("SELECT * FROM nowhere")));
        QVERIFY(!temp.db.lastError().isEmpty());
        // The statement has one placeholder and no bound value, so the query must fail rather than
        // run with a NULL.
        QVERIFY(!temp.db.query(QStringLiteral("SELECT ?"), {}).ok); // parameter missing
        Database closed;
        // A Database that was never opened refuses statements instead of crashing.
        QVERIFY(!closed.exec(QStringLiteral("SELECT 1")));
    }

    // A row is deleted inside the transaction; it survives unless the work succeeds and commits.
    void transactionCommitsOnlyWhatSucceeded_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("workSays");
        QTest::addColumn<bool>("committed");
        // Commits only when the work returns true. In the third row the failing SELECT makes the
        // work return false before workSays is reached.
        QTest::addRow("work succeeds") << QString() << true << true;
        QTest::addRow("work gives up") << QString() << false << false;
        QTest::addRow("a later statement fails") << QStringLiteral("SELECT * FROM nowhere") << true << false;
    }
    void transactionCommitsOnlyWhatSucceeded() {
        QFETCH(QString, then);
        QFETCH(bool, workSays);
        QFETCH(bool, committed);
        TempDatabase temp;
        QVERIFY(temp.db.exec(QStringLiteral("INSERT INTO 用户 (姓名) VALUES (?)"), {QStringLiteral("赵六")}));
        // transaction returns whether the work was committed; on false everything done inside it,
        // including the DELETE, is rolled back.
        const bool result = temp.db.transaction([&] {
            if (!temp.db.exec(QStringLiteral("DELETE FROM 用户")))
                return false;
            if (!then.isEmpty() && !temp.db.exec(then))
                return false;
            return workSays;
        });
        QCOMPARE(result, committed);
        // The rollback keeps the failed statement's error for the message.
        if (!then.isEmpty())
            QVERIFY2(temp.db.lastError().contains(QStringLiteral("nowhere")), qPrintable(temp.db.lastError()));
        // Another connection sees only what was committed.
        Database other;
        // A separate connection reads the file itself, so a count of 0 means the DELETE was
        // committed and 1 means it was rolled back.
        QVERIFY(other.open(temp.path(), key()));
        const QueryResult r = other.query(QStringLiteral("SELECT 姓名 FROM 用户"));
        QVERIFY(r.ok);
        QCOMPARE(r.count(), committed ? 0 : 1);
    }

    void unreadableFilesAreRefusedWithoutChange_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("wrong key") << QStringLiteral("wrong key");
        QTest::addRow("text file") << QStringLiteral("text");
        QTest::addRow("empty file") << QStringLiteral("empty");
        QTest::addRow("missing file") << QStringLiteral("missing");
    }
    void unreadableFilesAreRefusedWithoutChange() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.vmk"));
        QByteArray before;
        // A wrong key means a real database encrypted with another key. A text file is not a
        // database at all. The empty file is opened for writing but given no bytes. The missing
        // case leaves no file.
        if (kind == QLatin1String("wrong key")) {
            Database other;
            QVERIFY(other.create(path, QStringLiteral("another key")));
            QVERIFY(Schema::createMainTables(other, QStringLiteral("x")));
        } else if (kind != QLatin1String("missing")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                f.write("1234.56 7890.12\r\nnot a database at all\r\n");
        }
        // The bytes are snapshotted before the open attempt, so any change the refused open made
        // would show below.
        if (QFile::exists(path)) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            before = f.readAll();
        }
        Database db;
        QVERIFY(!db.open(path, key()));
        QVERIFY(!db.isOpen());
        QVERIFY(!db.exec(QStringLiteral("SELECT 1")));
        // A failed open must not create the missing file, nor alter a file that exists.
        if (kind == QLatin1String("missing")) {
            QVERIFY(!QFile::exists(path));
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            QCOMPARE(f.readAll(), before);
        }
    }

    void missingMainFileShowsTheMessage() {
        QTemporaryDir dir;
        TrainingContext ctx;
        // Without a db folder, DbPath cannot exist, so OpenMainDatabase must report it missing
        // rather than make it.
        ctx.startUp(dir.path()); // no db folder at all
        ScriptedDialogs dialogs;
        Database db;
        QVERIFY(!OpenMainDatabase(ctx, db, dialogs));
        QCOMPARE(dialogs.shown.size(), 1);
        // The message is the full DbPath followed by fixed text; the next check shows DbPath is
        // db/StCkDb.vmk under the program folder.
        QCOMPARE(dialogs.shown[0].text, ctx.DbPath + QStringLiteral("找不到初始化数据库"));
        QVERIFY(dialogs.shown[0].text.startsWith(dir.path() + QStringLiteral("/db/StCkDb.vmk找不到")));
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("错误"));
        QCOMPARE(dialogs.shown[0].icon, MsgIcon::Warning);
        QVERIFY(!db.isOpen());
        QVERIFY(!QFile::exists(ctx.DbPath)); // never created by the program
    }

    void mainFileWithoutTheTablesIsRefused() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("db"));
        TrainingContext ctx;
        ctx.startUp(dir.path());
        {
            Database partial;
            // The block ends before OpenMainDatabase runs, so this connection is gone. The file
            // opens with the right password but lacks the main tables.
            QVERIFY(partial.create(ctx.DbPath, ctx.DbPassword));
            QVERIFY(partial.exec(QStringLiteral("CREATE TABLE 用户 (姓名 TEXT)")));
        }
        ScriptedDialogs dialogs;
        Database db;
        // A file that opens but lacks the expected tables is refused with one error dialog.
        QVERIFY(!OpenMainDatabase(ctx, db, dialogs));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("错误"));
        QVERIFY(!db.isOpen());
    }

    // What start-up tells about a main database it cannot use as it is; nothing is written to it.
    void startUpTellsWhyTheDatabaseCannotBeUsed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<bool>("opened");
        QTest::addRow("locked by another program")
            << "lock" << "数据库正被另一个程序使用，请关闭后再试" << "错误" << MsgIcon::Error << false;
        QTest::addRow("damaged") << "damaged" << "数据库已损坏，无法打开" << "错误" << MsgIcon::Error << false;
        QTest::addRow("read-only") << "read-only" << "数据库文件只读，训练成绩将无法保存" << "警告" << MsgIcon::Warning
                                   << true;
    }
    void startUpTellsWhyTheDatabaseCannotBeUsed() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(MsgIcon, icon);
        QFETCH(bool, opened);
        TempDatabase temp;
        TrainingContext ctx;
        ctx.startUp(temp.programFolder());
        Database db;
        // A short busy timeout makes the lock case fail quickly instead of waiting the default.
        db.setBusyTimeout(200);
        // The lock case keeps temp.db open with an exclusive lock. The other cases close it, so
        // only the injected fault on db decides the outcome.
        if (kind == QLatin1String("lock"))
            QVERIFY(temp.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        else
            temp.db.close();
        if (kind == QLatin1String("damaged"))
            db.injectFault({DatabaseFault::Step::Read, 11 /* SQLITE_CORRUPT */});
        if (kind == QLatin1String("read-only"))
            db.injectFault({DatabaseFault::Step::Open, 8 /* SQLITE_READONLY */});
        QFile file(temp.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        ScriptedDialogs dialogs;
        // Only the read-only case opens, with a warning instead of an error; the two failing cases
        // leave the connection closed.
        QCOMPARE(OpenMainDatabase(ctx, db, dialogs), opened);
        QCOMPARE(db.isOpen(), opened);
        QCOMPARE(dialogs.messageTexts(), QStringList{text});
        QCOMPARE(dialogs.shown[0].title, title);
        QCOMPARE(dialogs.shown[0].icon, icon);
        // Both connections are closed before the file is reread, so the comparison sees the file
        // as it stands afterwards.
        db.close();
        temp.db.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The connection opened ahead has waited for the lock already: the message comes at once.
    void lockMetAheadIsToldWithoutWaitingAgain() {
        TempDatabase temp;
        QVERIFY(temp.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        TrainingContext ctx;
        ctx.startUp(temp.programFolder());
        Database ahead;
        // This connection has already waited up to 1000 ms and failed on the lock; it is then
        // handed to OpenMainDatabase.
        ahead.setBusyTimeout(1000);
        QVERIFY(!ahead.open(ctx.DbPath, ctx.DbPassword));
        ScriptedDialogs dialogs;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!OpenMainDatabase(ctx, ahead, dialogs));
        // Under 500 ms, when a fresh wait would take 1000, shows that OpenMainDatabase reports the
        // earlier failure instead of opening again.
        QVERIFY(timer.elapsed() < 500);
        QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("数据库正被另一个程序使用，请关闭后再试")});
    }

    void mainFileOpens() {
        TempDatabase temp;
        temp.db.close();
        TrainingContext ctx;
        ctx.startUp(temp.programFolder());
        ScriptedDialogs dialogs;
        Database db;
        QVERIFY(OpenMainDatabase(ctx, db, dialogs));
        // A good main file opens with no dialog at all.
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(db.isOpen());
    }

    void secondConnectionAnnouncesItself() {
        TempDatabase source;
        source.db.close();
        TrainingContext ctx;
        ctx.startUp(source.programFolder());
        ScriptedDialogs dialogs;
        Database second;
        QVERIFY(OpenDatabaseFile(ctx, second, source.path(), dialogs));
        // OpenDatabaseFile shows one message before connecting and a second only once the
        // connection succeeds.
        QCOMPARE(dialogs.messageTexts(), (QStringList{QStringLiteral("准备连接数据库"), QStringLiteral("连接完毕")}));

        dialogs.clear();
        Database failing;
        // The .none path does not exist, so the open fails after the first message and the second
        // never appears.
        QVERIFY(!OpenDatabaseFile(ctx, failing, source.path() + QStringLiteral(".none"), dialogs));
        QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("准备连接数据库")});
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
