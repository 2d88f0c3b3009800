/*
 * Exercises MenuUsers, which loads the 用户 table into a list of entries and shows each one as its
 * class, " _ " and its name, with the last stored row first. Each test seeds rows through the raw
 * insert helper, builds MenuUsers over the same Database, and calls load before any other member.
 * It then checks add and remove both in the list and in the table itself. The failure tests drop
 * the table after load, so the list and the database disagree; they show that a refused write
 * leaves the list unchanged.
 */
#include "core/MenuUsers.h"

#include "TempDatabase.h"

#include <QTest>

// Registers AddResult with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(MenuUsers::AddResult)

namespace {
// Writes straight to the table, bypassing MenuUsers, so tests can set up rows that add would never
// produce, such as a NULL class or one name in two classes. QVERIFY here only returns from the
// helper, so a failed insert is reported but the test body carries on.
void insert(Database& db, const QString& name, const QString& number, const QVariant& className) {
    QVERIFY(db.exec(QStringLiteral("INSERT INTO 用户 (姓名, 学号, 班级) VALUES (?, ?, ?)"), {name, number, className}));
}

// Counts rows of one name in the table itself, independent of what the list shows.
int rowsNamed(Database& db, const QString& name) {
    return db.query(QStringLiteral("SELECT * FROM 用户 WHERE 姓名=?"), {name}).count();
}
} // namespace

class TestMenuUsers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 王五 was inserted last and comes out at index 0. 李四's NULL class becomes an empty className,
    // so its text starts with a space before the underscore.
    void listShowsTableRowsInReverseOrder() {
        TempDatabase temp;
        insert(temp.db, QStringLiteral("张三"), QStringLiteral("01"), QStringLiteral("会计1班"));
        insert(temp.db, QStringLiteral("李四"), QString(), QVariant()); // a NULL class reads as empty
        insert(temp.db, QStringLiteral("王五"), QStringLiteral("03"), QStringLiteral("金融2班"));
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QCOMPARE(users.texts(), (QStringList{QStringLiteral("金融2班 _ 王五"), QStringLiteral(" _ 李四"),
                                             QStringLiteral("会计1班 _ 张三")}));
        QCOMPARE(users.at(1).className, QString());
        QCOMPARE(users.at(1).name, QStringLiteral("李四"));
    }

    void emptyTableGivesAnEmptyList() {
        TempDatabase temp;
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QCOMPARE(users.size(), 0);
    }

    // Every row runs against a table already holding 张三 in 会计1班 (see add). The entry column is the
    // expected top text, and it is left empty where add must refuse.
    void add_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("className");
        QTest::addColumn<MenuUsers::AddResult>("result");
        QTest::addColumn<QString>("entry");
        using R = MenuUsers::AddResult;
        QTest::addRow("two characters") << "李明"
                                        << ""
                                        << "" << R::Added << " _ 李明";
        // Each field is trimmed before storing, so the entry and the stored class carry no
        // surrounding spaces.
        QTest::addRow("spaces trimmed") << "  赵六 "
                                        << " 007 "
                                        << " 会计1班  " << R::Added << "会计1班 _ 赵六";
        QTest::addRow("one character") << "李"
                                       << "1"
                                       << "会计1班" << R::BadName << "";
        // Trimming happens before the length check: "  李  " counts as one character and is
        // refused.
        QTest::addRow("one character among spaces") << "  李  "
                                                    << ""
                                                    << "" << R::BadName << "";
        QTest::addRow("empty") << ""
                               << ""
                               << "" << R::BadName << "";
        // This one character is two UTF-16 units. The expected BadName shows that the name is
        // measured in characters, not by QString::size, which would give 2.
        QTest::addRow("one character outside the basic plane") << QString::fromUtf8("\U00020000") << ""
                                                               << "" << R::BadName << "";
        // Exists is returned although the class differs, so uniqueness is checked on the name
        // alone.
        QTest::addRow("name exists in another class") << "张三"
                                                      << "9"
                                                      << "金融2班" << R::Exists << "";
        // Quotes and SQL text are stored and shown verbatim, and the table still exists
        // afterwards, so the values travel as bound parameters.
        QTest::addRow("quotes and SQL") << "O'Brien\"; DROP TABLE 用户;--"
                                        << "1'2"
                                        << "会'计" << R::Added << "会'计 _ O'Brien\"; DROP TABLE 用户;--";
        // Underscores inside the name or class are kept, so an entry text alone cannot be split
        // back into its class and name.
        QTest::addRow("underscore marks") << "甲 _ 乙"
                                          << ""
                                          << "A _ B" << R::Added << "A _ B _ 甲 _ 乙";
    }
    // On a refusal both the list and the table must still hold one row. On success the stored
    // columns must equal the trimmed input, and a second MenuUsers built from the table must show
    // the same top entry. That proves the list's order matches a reload.
    void add() {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, className);
        QFETCH(MenuUsers::AddResult, result);
        QFETCH(QString, entry);
        TempDatabase temp;
        insert(temp.db, QStringLiteral("张三"), QStringLiteral("01"), QStringLiteral("会计1班"));
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QCOMPARE(users.add(name, number, className), result);
        if (result != MenuUsers::AddResult::Added) {
            QCOMPARE(users.size(), 1);
            QCOMPARE(temp.db.query(QStringLiteral("SELECT * FROM 用户")).count(), 1);
            return;
        }
        // On top of the list, stored exactly (trimmed), and found again after a reload.
        QCOMPARE(users.texts().first(), entry);
        const QueryResult rows = temp.db.query(QStringLiteral("SELECT * FROM 用户 WHERE 姓名=?"), {name.trimmed()});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.rows[0].text(QStringLiteral("学号")), number.trimmed());
        QCOMPARE(rows.rows[0].text(QStringLiteral("班级")), className.trimmed());
        MenuUsers again(temp.db);
        QVERIFY(again.load());
        QCOMPARE(again.texts().first(), entry);
        QCOMPARE(again.at(0).name, name.trimmed());
        QCOMPARE(again.at(0).className, className.trimmed());
    }

    // The table is dropped after load, so the INSERT fails; add must report Failed and not keep an
    // entry that the table lacks.
    void addFailsWhenTheDatabaseRefuses() {
        TempDatabase temp;
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QVERIFY(temp.db.exec(QStringLiteral("DROP TABLE 用户")));
        QCOMPARE(users.add(QStringLiteral("张三"), QString(), QString()), MenuUsers::AddResult::Failed);
        QCOMPARE(users.size(), 0);
    }

    // Removal matches on both the name and the class of the chosen entry. Deleting index 1 (金融2班
    // 张三) leaves the 会计1班 row of the same name in place.
    void removeDeletesOnlyThatNameInThatClass() {
        TempDatabase temp;
        // Two rows of one name in two classes can only come from outside the program.
        insert(temp.db, QStringLiteral("张三"), QStringLiteral("01"), QStringLiteral("会计1班"));
        insert(temp.db, QStringLiteral("张三"), QStringLiteral("02"), QStringLiteral("金融2班"));
        insert(temp.db, QStringLiteral("李四"), QString(), QVariant());
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QCOMPARE(users.texts().at(1), QStringLiteral("金融2班 _ 张三"));
        QVERIFY(users.remove(1));
        QCOMPARE(users.texts(), (QStringList{QStringLiteral(" _ 李四"), QStringLiteral("会计1班 _ 张三")}));
        const QueryResult left =
            temp.db.query(QStringLiteral("SELECT * FROM 用户 WHERE 姓名=?"), {QStringLiteral("张三")});
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.rows[0].text(QStringLiteral("班级")), QStringLiteral("会计1班"));
        // A NULL class is matched by the empty class the list shows.
        QVERIFY(users.remove(0));
        QCOMPARE(rowsNamed(temp.db, QStringLiteral("李四")), 0);
        // An index past the end returns false and leaves the single remaining entry.
        QVERIFY(!users.remove(5));
        QCOMPARE(users.size(), 1);
    }

    // When the DELETE fails, remove returns false and the entry stays in the list.
    void removeKeepsTheEntryWhenTheDatabaseRefuses() {
        TempDatabase temp;
        insert(temp.db, QStringLiteral("张三"), QString(), QStringLiteral("会计1班"));
        MenuUsers users(temp.db);
        QVERIFY(users.load());
        QVERIFY(temp.db.exec(QStringLiteral("DROP TABLE 用户")));
        QVERIFY(!users.remove(0));
        QCOMPARE(users.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMenuUsers)
#include "test_menuusers.moc"
