/*
 * Tests CipherKey's PBKDF2-HMAC-SHA1 derivation and its use in opening encrypted database files.
 * The derivation is checked three ways: against fixed vectors for both the Automatic and Portable
 * engines, the two engines against each other over many output lengths, and both against OpenSSL's
 * PKCS5_PBKDF2_HMAC_SHA1 for the key the database uses. The file tests make a one-row database
 * from the passphrase with Database::create. They then open it by the raw key that rawKeyFor
 * derives and again by passphrase, and expect the same row both times. setLibraryRounds changes a
 * setting that outlives the call, so the test that uses it restores the setting before any check
 * can end the test.
 */
#include "core/CipherKey.h"
#include "core/Database.h"
#include "core/DatabaseStore.h"
#include "core/TrainingContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <openssl/evp.h>

namespace {
// Used both to make the test files and to open them; the tests depend only on the two uses being
// equal.
const QString kPass = QStringLiteral("pravelumondski");

// Sets the round count the library uses for every connection opened after it.
bool setLibraryRounds(int rounds) {
    Database any;
    return any.create(QStringLiteral(":memory:"), QStringLiteral("any")) &&
           any.exec(QStringLiteral("PRAGMA cipher_default_kdf_iter = %1").arg(rounds));
}

// A database made the library's way, from the passphrase, holding one row.
bool makeFile(const QString& path, const QString& pass) {
    Database db;
    // Fails early if the file cannot be created; otherwise the single row it writes is what
    // readRow later expects to find.
    if (!db.create(path, pass))
        return false;
    return db.exec(QStringLiteral("CREATE TABLE t (v TEXT)")) &&
           db.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("一行")});
}

QString readRow(Database& db) {
    const QueryResult r = db.query(QStringLiteral("SELECT v FROM t"));
    // Gives an empty string when the query fails or does not return exactly one row, so a file
    // that did not open compares unequal to the expected text instead of crashing on rows[0].
    return r.ok && r.count() == 1 ? r.rows[0].text(QStringLiteral("v")) : QString();
}
} // namespace

class TestCipherKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void derivesTheStandardPbkdf2Sha1_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QByteArray>("expectedHex");
        // Published test vectors for PBKDF2-HMAC-SHA1.
        QTest::newRow("1 round") << QByteArray("password") << QByteArray("salt") << 1
                                 << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("2 rounds") << QByteArray("password") << QByteArray("salt") << 2
                                  << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096
                                     << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("25 bytes, long inputs")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        // The explicit lengths 9 and 5 keep the embedded NUL bytes; built from a char pointer
        // alone, QByteArray would stop at the first NUL.
        QTest::newRow("NUL bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                   << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    }
    void derivesTheStandardPbkdf2Sha1() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, rounds);
        QFETCH(QByteArray, expectedHex);
        // The output length is half the hex length. A 40-character vector asks for 20 bytes, one
        // SHA-1 block. The 50-character one asks for 25, a full block plus 5 bytes of a second.
        // The NUL case asks for 16.
        for (const auto engine : {CipherKey::Engine::Automatic, CipherKey::Engine::Portable})
            QCOMPARE(CipherKey::pbkdf2Sha1(password, salt, rounds, expectedHex.size() / 2, engine).toHex(),
                     expectedHex);
    }

    void everyOutputLengthAgreesBetweenTheEngines() {
        // One to five output blocks: a single block, pairs in step and an odd block after a pair
        // take different ways through the SHA-instruction engine.
        if (!CipherKey::hasShaInstructions())
            QSKIP("this processor has no SHA instructions: both engines are the library's");
        const QByteArray salt("saltSALTsalt");
        // The lengths sit on and around multiples of the 20-byte SHA-1 block. For example, 41
        // needs three blocks, the last giving only 1 byte, and 100 needs exactly five.
        for (int length : {1, 19, 20, 21, 32, 40, 41, 60, 61, 100}) {
            const QByteArray fast = CipherKey::pbkdf2Sha1("pw", salt, 300, length, CipherKey::Engine::Automatic);
            // The fast engine must truncate to the requested length and not return whole blocks.
            QCOMPARE(fast.size(), length);
            QCOMPARE(fast.toHex(), CipherKey::pbkdf2Sha1("pw", salt, 300, length, CipherKey::Engine::Portable).toHex());
        }
    }

    void agreesWithTheCryptoLibraryForTheDatabaseKeyShape() {
        // The database key: 32 bytes (two SHA-1 blocks) after the full round count, with a
        // password longer than one hash block among them.
        const QByteArray salt = QByteArray::fromHex("00ff10ef20df30cf40bf50af609f708f");
        // The three passwords are an ordinary one, an empty one, and 100 bytes, which is longer
        // than HMAC-SHA1's 64-byte block, so HMAC must hash the key first.
        for (const QByteArray& password : {QByteArray("pravelumondski"), QByteArray(""), QByteArray(100, 'k')}) {
            QByteArray expected(CipherKey::kKeyLength, '\0');
            // OpenSSL reports success with 1; its output is the reference both engines must match.
            QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), password.size(),
                                           reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                                           CipherKey::kRounds, expected.size(),
                                           reinterpret_cast<unsigned char*>(expected.data())) == 1);
            for (const auto engine : {CipherKey::Engine::Automatic, CipherKey::Engine::Portable})
                QCOMPARE(
                    CipherKey::pbkdf2Sha1(password, salt, CipherKey::kRounds, CipherKey::kKeyLength, engine).toHex(),
                    expected.toHex());
        }
    }

    void theDerivedKeyOpensAFileMadeFromThePassphrase() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.vmk"));
        QVERIFY(makeFile(path, kPass));

        const QByteArray raw = CipherKey::rawKeyFor(path, kPass);
        // The raw key comes as a literal of the form x'…': two opening characters, 64 hex digits
        // for the 32-byte key, and one closing quote, 67 in all.
        QVERIFY(raw.startsWith("x'") && raw.size() == 2 + 64 + 1);
        Database byKey;
        QVERIFY(byKey.open(path, QString::fromLatin1(raw)));
        QCOMPARE(readRow(byKey), QStringLiteral("一行"));
        // A write through the derived key stays readable the library's way.
        QVERIFY(byKey.exec(QStringLiteral("UPDATE t SET v = ?"), {QStringLiteral("改过")}));
        // The key connection is closed before the passphrase connection opens the same file, so
        // the second one is the only connection on it.
        byKey.close();

        Database byPassphrase;
        QVERIFY(byPassphrase.open(path, kPass));
        QCOMPARE(readRow(byPassphrase), QStringLiteral("改过"));

        // A wrong passphrase must fail both as a derived raw key and as a plain passphrase, and
        // the failed attempts must leave the connection closed.
        Database wrong;
        QVERIFY(!wrong.open(path, QString::fromLatin1(CipherKey::rawKeyFor(path, QStringLiteral("other")))));
        QVERIFY(!wrong.open(path, QStringLiteral("other")));
        QVERIFY(!wrong.isOpen());
    }

    void aFileMadeWithOtherKeySettingsStillOpens() {
        // Should the library be set to other rounds, its files do not open with our key; the
        // passphrase is then handed to the library, which knows its own settings.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("b.vmk"));
        // The library setting changes before makeFile, so this file is made with 4000 rounds, not
        // kRounds.
        QVERIFY(setLibraryRounds(4000));
        const bool made = makeFile(path, kPass);
        Database db;
        const bool opened = db.open(path, kPass);
        const QString row = readRow(db);
        // The setting is restored before any QVERIFY, since a failing check returns at once and
        // would leave every later connection using 4000 rounds.
        QVERIFY(setLibraryRounds(CipherKey::kRounds));
        QVERIFY(made);
        QVERIFY2(opened, qPrintable(db.lastError()));
        QCOMPARE(row, QStringLiteral("一行"));
        db.close();
        // The derived key always uses kRounds, so it cannot open a file made with 4000 rounds;
        // only the passphrase route works here.
        QVERIFY(!db.open(path, QString::fromLatin1(CipherKey::rawKeyFor(path, kPass))));
    }

    void filesWithoutSaltHaveNoDerivedKey() {
        QTemporaryDir dir;
        const QString shortFile = dir.filePath(QStringLiteral("short"));
        // Ten bytes is shorter than any salt, so fileSalt finds none and rawKeyFor returns empty
        // rather than a key.
        QFile f(shortFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        QVERIFY(CipherKey::fileSalt(shortFile).isEmpty());
        QVERIFY(CipherKey::rawKeyFor(shortFile, kPass).isEmpty());
        // A path with no file behaves the same as a file too short to hold a salt.
        QVERIFY(CipherKey::rawKeyFor(dir.filePath(QStringLiteral("missing")), kPass).isEmpty());
    }

    void theMainDatabaseOpensAheadAndIsTakenOver() {
        QTemporaryDir dir;
        // The main database lives under the db folder of the program folder, so makeFile below
        // needs that folder to exist.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("db")));
        TrainingContext context;
        context.startUp(dir.path());
        // With no file at DbPath, the returned future is not valid, meaning no background open was
        // started.
        QVERIFY(!OpenMainDatabaseAhead(context).valid()); // no file: nothing starts

        QVERIFY(makeFile(context.DbPath, context.DbPassword));
        std::future<Database> ahead = OpenMainDatabaseAhead(context);
        QVERIFY(ahead.valid());
        // get() waits for the background open and hands over the opened connection, which must
        // point at DbPath and read the row.
        Database connection = ahead.get();
        QVERIFY(connection.isOpen());
        QCOMPARE(connection.path(), context.DbPath);
        QCOMPARE(readRow(connection), QStringLiteral("一行"));
    }
};

QTEST_GUILESS_MAIN(TestCipherKey)
#include "test_cipherkey.moc"
