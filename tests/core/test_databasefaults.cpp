// The database wrapper under failures of the file layer: what each failure is called, that a
// failed write changes nothing and leaves a sound file, that the connection waits for another
// program's lock, and that a damaged file is recognised.
#include "core/Database.h"
#include "core/Schema.h"
#include "core/UserStore.h"

#include "TempDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <sqlite3.h>
#include <thread>

using Step = DatabaseFault::Step;

namespace {
// OtherProgram opens TempDatabase files with this key, so it must be the key they are made with.
const QString Key = QStringLiteral("pravelumondski");

int userCount(Database& db) {
    // Stays -1 when the query fails and delivers no row; the lock test relies on this.
    int n = -1;
    db.each(QStringLiteral("SELECT count(*) FROM 用户"), {}, [&](const RowView& row) {
        n = int(row.value(0).toInt());
        return false;
    });
    return n;
}

bool addUser(Database& db, const QString& name) {
    // Returns UserStore::add's result; the empty second field and the fixed class keep users apart
    // by name alone.
    return UserStore::add(db, {name, QString(), QStringLiteral("1班")});
}

// A second connection, as another copy of the program would hold it.
struct OtherProgram {
    Database db;
    explicit OtherProgram(const QString& path) {
        // qFatal ends the whole test process, since a constructor has no test result to fail.
        if (!db.open(path, Key))
            qFatal("cannot open the second connection");
    }
};
} // namespace

class TestDatabaseFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codesAreClassified_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<DbFailure>("failure");
        QTest::addColumn<QString>("reason");
        // classify maps each SQLite result code, extended ones included, to a DbFailure, and
        // reason gives that failure's text.
        QTest::addRow("full") << SQLITE_FULL << true << DbFailure::DiskFull << "磁盘已满";
        QTest::addRow("read-only file") << SQLITE_READONLY << true << DbFailure::ReadOnly << "数据库文件只读";
        QTest::addRow("read-only, extended")
            << int(SQLITE_READONLY_DBMOVED) << true << DbFailure::ReadOnly << "数据库文件只读";
        // SQLITE_CANTOPEN depends on the folder: if it cannot be written, no journal can be made
        // there, so the failure counts as ReadOnly; otherwise it is an I/O error.
        QTest::addRow("no journal in a read-only folder")
            << SQLITE_CANTOPEN << false << DbFailure::ReadOnly << "数据库文件只读";
        QTest::addRow("cannot open, folder writable") << SQLITE_CANTOPEN << true << DbFailure::IoError << "读写错误";
        QTest::addRow("busy") << SQLITE_BUSY << true << DbFailure::Busy << "数据库正被另一个程序使用";
        QTest::addRow("busy, extended") << int(SQLITE_BUSY_SNAPSHOT) << true << DbFailure::Busy
                                        << "数据库正被另一个程序使用";
        QTest::addRow("locked") << SQLITE_LOCKED << true << DbFailure::Busy << "数据库正被另一个程序使用";
        QTest::addRow("write error") << int(SQLITE_IOERR_WRITE) << true << DbFailure::IoError << "读写错误";
        QTest::addRow("sync error") << int(SQLITE_IOERR_FSYNC) << true << DbFailure::IoError << "读写错误";
        // Damaged shares the I/O error text, as does None.
        QTest::addRow("corrupt") << SQLITE_CORRUPT << true << DbFailure::Damaged << "读写错误";
        QTest::addRow("not a database") << SQLITE_NOTADB << true << DbFailure::Damaged << "读写错误";
        // SQLITE_DONE is not a failure and classifies as None.
        QTest::addRow("done") << SQLITE_DONE << true << DbFailure::None << "读写错误";
    }
    void codesAreClassified() {
        QFETCH(int, code);
        QFETCH(bool, folderWritable);
        QFETCH(DbFailure, failure);
        QFETCH(QString, reason);
        QCOMPARE(DatabaseFailure::classify(code, folderWritable), failure);
        QCOMPARE(DatabaseFailure::reason(failure), reason);
    }

    void messagesNameTheReason() {
        QCOMPARE(DatabaseFailure::changeFailedText(DbFailure::DiskFull),
                 QStringLiteral("操作失败（磁盘已满），数据没有改变。"));
        // The save text names the reason and then, after CR LF, offers the yes and no choices the
        // prompt expects.
        QCOMPARE(
            DatabaseFailure::saveFailedText(DbFailure::Busy),
            QStringLiteral("本次成绩没有保存到数据库（数据库正被另一个程序使用）。\r\n是——重试，否——放弃本次成绩"));
    }

    // Every fault fails the write with its own failure, changes nothing, leaves a sound file, and
    // the same write succeeds once the fault has passed.
    void failedWriteChangesNothing_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<DbFailure>("failure");
        QTest::addRow("disk full on a write") << Step::Write << SQLITE_FULL << DbFailure::DiskFull;
        QTest::addRow("I/O error on a write") << Step::Write << int(SQLITE_IOERR_WRITE) << DbFailure::IoError;
        QTest::addRow("I/O error on a sync") << Step::Sync << int(SQLITE_IOERR_FSYNC) << DbFailure::IoError;
        QTest::addRow("disk full on a sync") << Step::Sync << SQLITE_FULL << DbFailure::DiskFull;
        QTest::addRow("read-only on a write") << Step::Write << SQLITE_READONLY << DbFailure::ReadOnly;
        QTest::addRow("busy lock") << Step::Lock << SQLITE_BUSY << DbFailure::Busy;
        QTest::addRow("corrupt page read") << Step::Read << SQLITE_CORRUPT << DbFailure::Damaged;
    }
    void failedWriteChangesNothing() {
        QFETCH(Step, step);
        QFETCH(int, code);
        QFETCH(DbFailure, failure);
        TempDatabase temp;
        // 50 ms keeps the busy-lock case from waiting long before it fails.
        temp.db.setBusyTimeout(50);
        QVERIFY(addUser(temp.db, QStringLiteral("张三")));
        // Pages read before the fault is armed would be served from the cache.
        temp.db.close();
        QVERIFY(temp.db.open(temp.path(), Key));
        temp.db.setBusyTimeout(50);

        // No count is given, so the fault is cleared explicitly below before the file is checked.
        temp.db.injectFault({step, code});
        QVERIFY(!addUser(temp.db, QStringLiteral("李四")));
        QCOMPARE(temp.db.lastFailure(), failure);
        temp.db.clearFaults();

        // Still one user: the failed insert was rolled back entirely.
        QCOMPARE(userCount(temp.db), 1);
        // The file must pass quickCheck after the fault, and the same insert must then succeed.
        QCOMPARE(temp.db.quickCheck(), DbFailure::None);
        QVERIFY(addUser(temp.db, QStringLiteral("李四")));
        QCOMPARE(userCount(temp.db), 2);

        // The file as another program sees it afterwards.
        OtherProgram other(temp.path());
        // A fresh connection sees both users and a sound file, so the result holds on disk and not
        // just in this connection.
        QCOMPARE(userCount(other.db), 2);
        QCOMPARE(other.db.quickCheck(), DbFailure::None);
    }

    void faultThatPassesLetsTheNextTrySucceed() {
        TempDatabase temp;
        // A count of 1 fails only the first write; the next attempt succeeds and clears
        // lastFailure back to None.
        temp.db.injectFault({Step::Write, SQLITE_FULL, 1});
        QVERIFY(!addUser(temp.db, QStringLiteral("张三")));
        QCOMPARE(temp.db.lastFailure(), DbFailure::DiskFull);
        QVERIFY(addUser(temp.db, QStringLiteral("张三")));
        QCOMPARE(temp.db.lastFailure(), DbFailure::None);
        QCOMPARE(userCount(temp.db), 1);
    }

    void faultsStayWithTheirConnection() {
        TempDatabase temp;
        OtherProgram other(temp.path());
        temp.db.injectFault({Step::Write, SQLITE_FULL});
        // Both connections open the same file, but only the connection the fault was injected into
        // is affected.
        QVERIFY(addUser(other.db, QStringLiteral("张三")));
        QVERIFY(!addUser(temp.db, QStringLiteral("李四")));
    }

    void openFaults_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<DbFailure>("failure");
        QTest::addRow("I/O error") << int(SQLITE_IOERR_READ) << DbFailure::IoError;
        QTest::addRow("busy") << SQLITE_BUSY << DbFailure::Busy;
        QTest::addRow("corrupt") << SQLITE_CORRUPT << DbFailure::Damaged;
    }
    void openFaults() {
        QFETCH(int, code);
        QFETCH(DbFailure, failure);
        TempDatabase temp;
        temp.db.close();
        // The count of 1 fails only this open, so the following open of the same file succeeds.
        temp.db.injectFault({Step::Open, code, 1});
        QVERIFY(!temp.db.open(temp.path(), Key));
        QVERIFY(!temp.db.isOpen());
        QCOMPARE(temp.db.lastFailure(), failure);
        QVERIFY(temp.db.open(temp.path(), Key));
    }

    void readOnlyFileOpensButTakesNoWrite() {
        TempDatabase temp;
        QVERIFY(!temp.db.isReadOnly());
        temp.db.close();
        temp.db.injectFault({Step::Open, SQLITE_READONLY});
        // A read-only result from the open step does not fail the open; it marks the connection
        // read-only, reads still work, and writes fail with ReadOnly.
        QVERIFY(temp.db.open(temp.path(), Key));
        QVERIFY(temp.db.isReadOnly());
        QCOMPARE(userCount(temp.db), 0);
        QVERIFY(!addUser(temp.db, QStringLiteral("张三")));
        QCOMPARE(temp.db.lastFailure(), DbFailure::ReadOnly);
    }

    // Another program reads or writes for a while: this connection waits instead of failing.
    void waitsForAnotherProgramsLock() {
        TempDatabase temp;
        // The default busy timeout is 5000 ms, much longer than the 600 ms the other connection
        // holds its lock.
        QCOMPARE(temp.db.busyTimeout(), 5000);
        OtherProgram other(temp.path());
        QVERIFY(other.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            other.db.exec(QStringLiteral("COMMIT"));
        });
        QElapsedTimer waited;
        waited.start();
        const bool added = addUser(temp.db, QStringLiteral("张三"));
        // The thread is joined before any check, since a failing QVERIFY would return and destroy
        // other while the thread still uses it.
        release.join();
        QVERIFY2(added, qPrintable(temp.db.lastError()));
        // 500 rather than 600 allows for timer slack while still showing that the insert waited
        // for the lock.
        QVERIFY(waited.elapsed() >= 500);
        QCOMPARE(userCount(temp.db), 1);
    }

    void lockHeldBeyondTheTimeoutIsBusy() {
        TempDatabase temp;
        temp.db.setBusyTimeout(300);
        OtherProgram other(temp.path());
        QVERIFY(other.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!addUser(temp.db, QStringLiteral("张三")));
        // 250 against a 300 ms timeout allows for timer slack while showing the connection waited
        // before it gave up.
        QVERIFY(waited.elapsed() >= 250);
        QCOMPARE(temp.db.lastFailure(), DbFailure::Busy);
        // Under an exclusive lock reads wait and fail too, so userCount keeps its -1.
        QCOMPARE(userCount(temp.db), -1); // reading waits for the lock too
        QCOMPARE(temp.db.lastFailure(), DbFailure::Busy);
        QVERIFY(other.db.exec(QStringLiteral("COMMIT")));
        QVERIFY(addUser(temp.db, QStringLiteral("张三")));
    }

    void busyLockThatClearsIsRetried() {
        TempDatabase temp;
        // Three busy results on the lock step are absorbed by waiting within the busy timeout, so
        // the insert still succeeds.
        temp.db.injectFault({Step::Lock, SQLITE_BUSY, 3});
        QVERIFY2(addUser(temp.db, QStringLiteral("张三")), qPrintable(temp.db.lastError()));
    }

    void damagedPageIsRecognised() {
        TempDatabase temp;
        // 200 padded users in one transaction give the table many pages before the last one is
        // damaged.
        QVERIFY(temp.db.transaction([&] {
            for (int i = 0; i < 200; ++i)
                if (!addUser(temp.db, QStringLiteral("用户%1").arg(i) + QString(200, QLatin1Char('x'))))
                    return false;
            return true;
        }));
        QCOMPARE(temp.db.quickCheck(), DbFailure::None);
        temp.damageLastPage();
        std::vector<UserEntry> users;
        // Reading over the damaged page fails, and both lastFailure and quickCheck report Damaged.
        QVERIFY(!UserStore::list(temp.db, users));
        QCOMPARE(temp.db.lastFailure(), DbFailure::Damaged);
        QCOMPARE(temp.db.quickCheck(), DbFailure::Damaged);
    }

    void damagedDatabaseIsClosedForGood() {
        TempDatabase temp;
        int ended = 0;
        temp.db.setDamageHandler([&] { ++ended; });
        // Declaring damage twice runs the handler only once.
        temp.db.declareDamaged();
        temp.db.declareDamaged();
        QCOMPARE(ended, 1);
        QVERIFY(temp.db.isDamaged());
        // Once declared damaged, the connection refuses writes with Damaged until it is reopened.
        QVERIFY(!addUser(temp.db, QStringLiteral("张三")));
        QCOMPARE(temp.db.lastFailure(), DbFailure::Damaged);
        // Reopening (the set-up tool, a test) starts afresh.
        QVERIFY(temp.db.open(temp.path(), Key));
        QVERIFY(!temp.db.isDamaged());
    }
};

QTEST_GUILESS_MAIN(TestDatabaseFaults)
#include "test_databasefaults.moc"
