/*
 * Exercises BookStore, which keeps books of one kind as rows of the 数据块 table, against a fresh
 * temporary database. It covers listing and lookup by title, exact title matching, and changes
 * addressed by 序号 that touch only rows of the store's own kind. It also checks the NULL 密码 of a
 * row added without a password.
 */
#include "TempDatabase.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookStore.h"

#include <QTest>

class TestBookStore : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempDatabase> m_temp;
    Database& db() { return m_temp->db; }

private slots:
    // init and cleanup run around every test slot, so ids and titles never carry over between
    // tests.
    void init() { m_temp = std::make_unique<TempDatabase>(); }
    void cleanup() { m_temp.reset(); }

    void listsOneKindInTitleOrder() {
        BookStore five(db(), BookKind::fiveRow());
        BookStore nine(db(), BookKind::nineDigit());
        // add returns an optional 序号; dereferencing it assumes the insert succeeded.
        const qint64 c = *five.add(QStringLiteral("c"), QStringLiteral("1 "), QStringLiteral("t"));
        const qint64 a = *five.add(QStringLiteral("a"), QStringLiteral("1 "), QStringLiteral("t"));
        nine.add(QStringLiteral("b"), QStringLiteral("1 "), QStringLiteral("t"));
        const qint64 a2 = *five.add(QStringLiteral("a"), QStringLiteral("2 "), QStringLiteral("t"));
        // A free number set with the same title belongs to no voucher kind.
        QVERIFY(db().exec(QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块) VALUES ('练习', 'a', '9')")));

        bool ok = false;
        const QList<BookEntry> entries = five.list(&ok);
        QVERIFY(ok);
        // Three five-row books come back in title order, with the two titled a in insert order (a
        // before a2). The 练习 row and the nine-digit row are left out.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].title, QStringLiteral("a"));
        QCOMPARE(entries[0].id, a);
        QCOMPARE(entries[1].id, a2);
        QCOMPARE(entries[2].id, c);
        QCOMPARE(nine.list().size(), 1);

        // The first row with the title is the one fetched.
        QCOMPARE(five.fetch(QStringLiteral("a"))->data, QStringLiteral("1 "));
        // find also yields the first matching 序号.
        QCOMPARE(*five.find(QStringLiteral("a")), a);
        // exists is scoped to the store's kind as well.
        QVERIFY(!five.exists(QStringLiteral("b")));
        QVERIFY(nine.exists(QStringLiteral("b")));
    }

    void titlesAreMatchedExactly_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("other");
        // Each row stores a near miss beside the title. Lookups must return the title's own row,
        // so quotes are taken literally and trailing spaces and letter case count.
        QTest::newRow("apostrophe") << "O'Brien's 账"
                                    << "O''Brien's 账";
        QTest::newRow("quote") << "\"书\" 1"
                               << "书 1";
        QTest::newRow("injection") << "x' OR '1'='1"
                                   << "x";
        QTest::newRow("trailing space") << "abc "
                                        << "abc";
        QTest::newRow("case") << "Dere"
                              << "dere";
    }
    void titlesAreMatchedExactly() {
        QFETCH(QString, title);
        QFETCH(QString, other);
        BookStore store(db(), BookKind::diagonal());
        store.add(other, QStringLiteral("other"), QStringLiteral("t"));
        const qint64 id = *store.add(title, QStringLiteral("mine"), QStringLiteral("t"));
        QCOMPARE(store.fetch(title)->data, QStringLiteral("mine"));
        QCOMPARE(store.fetch(title)->title, title);
        QCOMPARE(*store.find(title), id);
        // Both rows are kept, so neither title replaced the other.
        QCOMPARE(store.list().size(), 2);
    }

    void changesByNumberStayWithinTheKind() {
        BookStore five(db(), BookKind::fiveRow());
        BookStore diag(db(), BookKind::diagonal());
        const qint64 id =
            *five.add(QStringLiteral("book"), QStringLiteral("1 2 "), QStringLiteral("t0"), QStringLiteral("pw"));
        const qint64 otherKind = *diag.add(QStringLiteral("diag"), QStringLiteral("3 "), QStringLiteral("t0"));

        // Overwrite without a password keeps 密码 and 序号; with one it replaces it.
        QVERIFY(five.overwrite(id, QStringLiteral("book"), QStringLiteral("5 6 "), QStringLiteral("t1")));
        // byId returns an optional row. created holds the stamp passed to overwrite, and 类型 stays
        // the kind's type text.
        DataBlock row = *five.byId(id);
        QCOMPARE(row.data, QStringLiteral("5 6 "));
        QCOMPARE(row.created, QStringLiteral("t1"));
        QCOMPARE(row.password, QStringLiteral("pw"));
        QCOMPARE(row.type, QStringLiteral("百张五排"));
        // Passing an explicit empty password as the fifth argument replaces the stored one.
        QVERIFY(five.overwrite(id, QStringLiteral("book"), QStringLiteral("7 "), QStringLiteral("t2"), QString()));
        QCOMPARE(five.byId(id)->password, QString());

        // rename changes only the title, which may contain quotes; the data is kept as it was.
        QVERIFY(five.rename(id, QStringLiteral("renamed 'x'")));
        QCOMPARE(five.byId(id)->title, QStringLiteral("renamed 'x'"));
        QCOMPARE(five.byId(id)->data, QStringLiteral("7 "));

        // A 序号 of another kind is not touched.
        QVERIFY(!five.rename(otherKind, QStringLiteral("nope")));
        // rename, overwrite and remove each report false for it, and the row stays as it was.
        QVERIFY(!five.overwrite(otherKind, QStringLiteral("nope"), QString(), QString()));
        QVERIFY(!five.remove(otherKind));
        QCOMPARE(diag.byId(otherKind)->title, QStringLiteral("diag"));

        QVERIFY(five.remove(id));
        QVERIFY(!five.byId(id));
        // Removing the same 序号 again finds nothing and returns false, while the diagonal row
        // survives.
        QVERIFY(!five.remove(id));
        QCOMPARE(diag.list().size(), 1);
    }

    void generatedRowHasNoPassword() {
        BookStore nine(db(), BookKind::nineDigit());
        const qint64 id = *nine.add(QStringLiteral("g"), QStringLiteral("1 "), QStringLiteral("t"));
        bool isNull = false;
        // 密码 is read straight from the table, where SQL NULL comes back as an invalid QVariant.
        // The callback returns false after the one row.
        db().each(QStringLiteral("SELECT 密码 FROM 数据块 WHERE 序号=?"), {id}, [&](const RowView& row) {
            isNull = !row.value(QStringLiteral("密码")).isValid();
            return false;
        });
        QVERIFY(isNull);
    }
};

QTEST_GUILESS_MAIN(TestBookStore)
#include "test_bookstore.moc"
