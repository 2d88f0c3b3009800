/*
 * Drives DataPanelController for one BookKind at a time, with a fresh TestServices for each test.
 * Each test queues answers on the scripted dialogs before calling the panel, because the panel
 * takes them in order as it shows input boxes, file dialogs and message boxes. The test then
 * checks the recorded `shown` list, the rows in BookStore, and the panel's titles, ids, selection
 * and signals. Text imports read files written to a temporary folder. Database imports open a
 * second database file built by writeOtherDatabase.
 */
#include "TestServices.h"
#include "core/Schema.h"
#include "vouchers/BookGenerator.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookStore.h"
#include "vouchers/DataPanelController.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Separator the panel puts between a book title and a result text when both go into one message,
// as in title + CrLf + the success text.
const QString CrLf = QStringLiteral("\r\n");
// Question the panel shows when the chosen title is already stored for its kind. Answering Yes
// overwrites that row and No refuses it, in generate, text import and database import alike.
const QString Exists = QStringLiteral("该标题已经存在，要覆盖原来数据吗？");

QByteArray numbers(int count, const char* separator = " ") {
    QByteArray text;
    for (int k = 1; k <= count; ++k)
        text += QByteArray::number(1000 + k) + ".25" + separator;
    return text;
}

// Remembers the folder the file dialog starts in, which the scripted dialogs do not keep.
class FolderDialogs : public ScriptedDialogs {
public:
    // Records the starting folder, then hands off to the base class so the queued file answer is
    // still consumed in order.
    QString openFile(const QString& title, const QString& directory, const QList<FileFilter>& filters) override {
        folder = directory;
        return ScriptedDialogs::openFile(title, directory, filters);
    }
    QString folder;
};
} // namespace

// Each slot gets its own TestServices through init and cleanup, so dialogs, database, clock and
// random counters never carry over between tests. Temporary files, however, live in one folder for
// the whole run.
class TestDataPanel : public QObject {
    Q_OBJECT
private:
    // Recreated in init and reset in cleanup, so each test starts with an empty queue of dialog
    // answers and empty stores.
    std::unique_ptr<TestServices> m_ts;
    // One folder for all tests. Helpers write by fixed names, so a later test overwrites an
    // earlier test's file of the same name.
    QTemporaryDir m_files;

    TestServices& ts() { return *m_ts; }
    ScriptedDialogs& dialogs() { return m_ts->dialogs; }
    // Builds a new BookStore over the test database each call, so every check reads what is stored
    // at that moment.
    BookStore store(const BookKind& kind) { return BookStore(m_ts->database.db, kind); }

    // Aborts the whole run with qFatal if the bytes cannot all be written, so no test goes on with
    // a partial file.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Another database file of the program holding books of several kinds.
    QString writeOtherDatabase(const QString& name, const QString& key) {
        const QString path = m_files.filePath(name);
        // Removes any file left at this path by an earlier call, so the rows below are the only
        // ones in it.
        QFile::remove(path);
        Database other;
        // The key is a parameter so that unusableDatabaseFile can build a file with a key other
        // than the program's DbPassword.
        if (!other.create(path, key) || !Schema::createMainTables(other, QStringLiteral("x")))
            qFatal("cannot create %s", qPrintable(path));
        // Columns are type text, title, data and creation time. The two 百张五排 rows are what
        // databaseImport expects a five-row panel to bring over. The rows of other types let it
        // check that they stay out.
        const char* const rows[][4] = {
            {"百张五排", "乙本", "1 2 3 ", "2020-01-02 03:04:05"},
            {"百张五排", "甲本", "4 5 6 ", "2021-01-02 03:04:05"},
            {"dere", "九位本", "7 ", "2022-01-02 03:04:05"},
            {"百张对角", "对角本", "8 ", "2023-01-02 03:04:05"},
            {"练习", "数字", "9 ", "2024-01-02 03:04:05"},
        };
        // The 密码 column is filled with "pw-" plus the title, so a test can tell a password copied
        // from the source apart from a local one, as with pw-甲本.
        for (const auto& r : rows)
            other.exec(QStringLiteral("INSERT INTO 数据块 (类型, 标题, 数据块, 生成时间, 密码) VALUES (?, ?, ?, ?, ?)"),
                       {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                        QString::fromUtf8(r[3]), QStringLiteral("pw-") + QString::fromUtf8(r[1])});
        return path;
    }

private slots:
    void init() {
        m_ts = std::make_unique<TestServices>();
        QVERIFY(m_files.isValid());
    }
    void cleanup() { m_ts.reset(); }

    // Stores b and a as five-row books and c as a diagonal book. reload must list only the two
    // five-row titles sorted as a, b, emit reloaded once and set RecordCount to 2.
    void loadListsTheKindInTitleOrder() {
        store(BookKind::fiveRow()).add(QStringLiteral("b"), QStringLiteral("1 "), QString());
        store(BookKind::fiveRow()).add(QStringLiteral("a"), QStringLiteral("1 "), QString());
        store(BookKind::diagonal()).add(QStringLiteral("c"), QStringLiteral("1 "), QString());
        DataPanelController panel(ts().services, BookKind::fiveRow());
        QSignalSpy reloaded(&panel, &DataPanelController::reloaded);
        QVERIFY(panel.reload());
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(panel.titles(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(panel.ids().size(), 2);
        // ids() runs parallel to titles(): ids()[0] is the row whose title is "a".
        QCOMPARE(store(BookKind::fiveRow()).byId(panel.ids()[0])->title, QStringLiteral("a"));
        QCOMPARE(ts().context().RecordCount, 2);
    }

    // offered is the default text of the name box, a kind prefix followed by the test clock's
    // date. Only the nine-digit kind emits newBookChosen as soon as a book is generated.
    void generate_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("chosenAtOnce");
        QTest::newRow("dere") << int(BookKindId::NineDigit) << "dere2026/3/14" << true;
        QTest::newRow("百张五排") << int(BookKindId::FiveRow) << "百张五排2026/3/14" << false;
        QTest::newRow("百张对角") << int(BookKindId::Diagonal) << "百张对角2026/3/14" << false;
    }
    // The answer carries padding spaces and a quoted word. The stored title is the trimmed text
    // with its quotes kept.
    void generate() {
        QFETCH(int, kind);
        QFETCH(QString, offered);
        QFETCH(bool, chosenAtOnce);
        const BookKind& k = BookKind::of(BookKindId(kind));
        DataPanelController panel(ts().services, k);
        panel.reload();
        QSignalSpy inserted(&panel, &DataPanelController::inserted);
        QSignalSpy chosen(&panel, &DataPanelController::newBookChosen);
        dialogs().answerInput(QStringLiteral("  我的 '书'  "));
        QVERIFY(panel.generate());

        QCOMPARE(dialogs().shown.size(), 1);
        const auto& asked = dialogs().shown[0];
        QCOMPARE(asked.kind, ScriptedDialogs::Shown::Input);
        QCOMPARE(asked.text, QStringLiteral("请给数据块取个名字"));
        QCOMPARE(asked.title, QStringLiteral("传票名"));
        QCOMPARE(asked.defaultText, offered);

        const QString title = QStringLiteral("我的 '书'");
        const DataBlock row = *store(k).fetch(title);
        QCOMPARE(row.type, k.typeText);
        // Stored data ends with a separator, so it is trimmed before splitting. Otherwise the
        // count would include one empty item.
        QCOMPARE(row.data.trimmed().split(u' ').size(), k.count);
        QCOMPARE(row.created, BookGenerator::generatedStamp(ts().clock.wallTime()));
        QCOMPARE(panel.titles(), QStringList{title});
        QCOMPARE(panel.ids(), QList<qint64>{row.id});
        QCOMPARE(inserted.count(), 1);
        // Index 0 of the inserted signal means the new book is placed at the top of the list.
        QCOMPARE(inserted[0][0].toInt(), 0);
        QCOMPARE(chosen.count(), chosenAtOnce ? 1 : 0);
        QVERIFY(panel.listsChanged());
        // The random source is reseeded once per generated number, so reseeds equals the kind's
        // count.
        QCOMPARE(ts().random.reseeds, k.count);
    }

    void generateAsksAgainForAnEmptyTitle_data() {
        QTest::addColumn<bool>("again");
        QTest::newRow("Yes asks again") << true;
        QTest::newRow("No gives up") << false;
    }
    // A title of only spaces brings up a Yes/No warning. Yes asks again and uses the second
    // answer. No makes generate return false without storing anything, and the queued second
    // answer is left unused.
    void generateAsksAgainForAnEmptyTitle() {
        QFETCH(bool, again);
        DataPanelController panel(ts().services, BookKind::diagonal());
        dialogs().answerInput(QStringLiteral("   "));
        dialogs().answerMessage(again ? MsgResult::Yes : MsgResult::No);
        dialogs().answerInput(QStringLiteral("第二次"));
        QCOMPARE(panel.generate(), again);
        // shown[0] is the first input box, so the warning is the second thing shown.
        const auto& question = dialogs().shown[1];
        QCOMPARE(question.text, QStringLiteral("名字不规范，继续取名——是，放弃——否"));
        QCOMPARE(question.title, QStringLiteral("警告"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(store(BookKind::diagonal()).list().size(), again ? 1 : 0);
        QCOMPARE(panel.size(), again ? 1 : 0);
    }

    // A 256-character answer gets an error message and a second input box, with no Yes/No step.
    // The CR LF typed in the second answer is removed, so "第二\r\n次" is stored as 第二次.
    void generateAsksAgainForATooLongTitle() {
        DataPanelController panel(ts().services, BookKind::diagonal());
        dialogs().answerInput(QString(256, QLatin1Char('x')));
        dialogs().answerInput(QStringLiteral("第二\r\n次"));
        QVERIFY(panel.generate());
        // messageTexts holds only message boxes: the two input boxes shown here are not in it.
        QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("输入内容太长（最多255个字）")});
        QCOMPARE(panel.titles(), QStringList{QStringLiteral("第二次")});
        QVERIFY(store(BookKind::diagonal()).exists(QStringLiteral("第二次")));
    }

    void generateCancelledWritesNothing() {
        DataPanelController panel(ts().services, BookKind::fiveRow());
        // A cancelled name box stores nothing and leaves listsChanged false.
        QVERIFY(!panel.generate()); // no answer queued: the input box is cancelled
        QCOMPARE(dialogs().shown.size(), 1);
        QCOMPARE(store(BookKind::fiveRow()).list().size(), 0);
        QVERIFY(!panel.listsChanged());
    }

    void generateOverExistingTitle_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // The existing row keeps id and password pw in both cases. Yes replaces its data with 500
    // fresh numbers and shows no further message. No shows a failure message and leaves data "1 2
    // " untouched.
    void generateOverExistingTitle() {
        QFETCH(bool, overwrite);
        BookStore books = store(BookKind::fiveRow());
        const qint64 id =
            *books.add(QStringLiteral("旧书"), QStringLiteral("1 2 "), QStringLiteral("t"), QStringLiteral("pw"));
        DataPanelController panel(ts().services, BookKind::fiveRow());
        panel.reload();
        dialogs().answerInput(QStringLiteral("旧书"));
        dialogs().answerMessage(overwrite ? MsgResult::Yes : MsgResult::No);
        QCOMPARE(panel.generate(), overwrite);

        const auto& question = dialogs().shown[1];
        QCOMPARE(question.text, Exists);
        QCOMPARE(question.icon, MsgIcon::Error);
        QCOMPARE(question.title, QString());
        const DataBlock row = *books.byId(id);
        QCOMPARE(books.list().size(), 1);
        QCOMPARE(row.password, QStringLiteral("pw"));
        if (overwrite) {
            QCOMPARE(dialogs().shown.size(), 2);
            QCOMPARE(row.data.trimmed().split(u' ').size(), 500);
            // The old entry keeps its place and the book is listed again at the top.
            QCOMPARE(panel.ids(), (QList<qint64>{id, id}));
        } else {
            QCOMPARE(dialogs().lastMessage()->text, QStringLiteral("导入失败"));
            QCOMPARE(dialogs().lastMessage()->title, QStringLiteral("失败"));
            QCOMPARE(dialogs().lastMessage()->icon, MsgIcon::Error);
            QCOMPARE(row.data, QStringLiteral("1 2 "));
            QCOMPARE(panel.ids(), QList<qint64>{id});
        }
    }

    // Uses FolderDialogs in a separate Services so the starting folder can be read back. With no
    // file queued, openFile returns nothing and the panel warns that no file was chosen.
    // importFile then returns false.
    void fileDialog() {
        FolderDialogs folderDialogs;
        // Same services as the fixture except for the dialogs, which must record the folder.
        Services services{ts().context(), ts().database.db, folderDialogs, ts().sound, ts().clock, ts().random};
        DataPanelController panel(services, BookKind::fiveRow());
        QVERIFY(!panel.importFile());
        QCOMPARE(folderDialogs.shown.size(), 2);
        const auto& dialog = folderDialogs.shown[0];
        QCOMPARE(dialog.kind, ScriptedDialogs::Shown::OpenFile);
        QCOMPARE(dialog.title, QStringLiteral("打开文件"));
        // The open dialog starts in the program folder taken from the context.
        QCOMPARE(folderDialogs.folder, ts().context().ProgramFolder);
        QCOMPARE(dialog.filters.size(), 3);
        QCOMPARE(dialog.filters[0].label, QStringLiteral("所有文件*.vmk,*.txt)"));
        QCOMPARE(dialog.filters[0].patterns, QStringLiteral("*.vmk;*.txt"));
        QCOMPARE(dialog.filters[1].label, QStringLiteral("数据库文件*.vmk)"));
        QCOMPARE(dialog.filters[1].patterns, QStringLiteral("*.vmk"));
        QCOMPARE(dialog.filters[2].label, QStringLiteral("文本文件(*.txt)"));
        QCOMPARE(dialog.filters[2].patterns, QStringLiteral("*.txt"));
        // Nothing chosen.
        QCOMPARE(folderDialogs.shown[1].text, QStringLiteral("没有选择文件"));
        QCOMPARE(folderDialogs.shown[1].title, QStringLiteral("警告"));
        QCOMPARE(folderDialogs.shown[1].icon, MsgIcon::Error);
    }

    // An empty title column marks a refused import: then nothing is stored and the message is the
    // failure text.
    void textImport_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");   // empty when nothing is written
        QTest::addColumn<QString>("numbers"); // as stored
        const int five = int(BookKindId::FiveRow);
        const QString failure = QStringLiteral("失败");
        // 50 copies of one CJK character: 50 characters but 150 UTF-8 bytes. Since this row
        // succeeds and the 51-character row fails, the title limit counts characters.
        const QByteArray title50 = QString(50, u'题').toUtf8();
        const QByteArray book500 = numbers(500);
        // Stored data is the numbers with the final separator trimmed off.
        const QString stored500 = QString::fromLatin1(book500).trimmed();

        QTest::newRow("title of 50 characters")
            << five << title50 + "\r\n\r\n" + book500 << QString::fromUtf8(title50) + CrLf + QStringLiteral("导入成功")
            << QString::fromUtf8(title50) << stored500;
        QTest::newRow("title of 51 characters")
            << five << title50 + "x\r\n\r\n" + book500 << QStringLiteral("文本文件第一行标题不规范，导入失败")
            << QString() << QString();
        // For the nine-digit kind, the bad-title message carries a second line after CrLf, so the
        // expected text differs by kind.
        QTest::newRow("empty file, nine-digit")
            << int(BookKindId::NineDigit) << QByteArray()
            << QStringLiteral("文本文件第一行标题不规范，导入失败\r\n爱丁九位传票 2011年8月 ") << QString()
            << QString();
        // The short second line "2011年8月" is dropped, and all 500 numbers on the third line are
        // kept.
        QTest::newRow("short second line skipped")
            << five << QByteArray("五排本\r\n2011年8月\r\n") + book500 << QStringLiteral("五排本\r\n导入成功")
            << QStringLiteral("五排本") << stored500;
        // The first line of 250 numbers has no trailing space, so its last number joins the first
        // number of the next line. 250 + 250 items therefore count as 499.
        QTest::newRow("lines without trailing spaces")
            << five << QByteArray("T\r\n\r\n") + numbers(250).trimmed() + "\r\n" + numbers(250) + "\r\n"
            << QStringLiteral("本模块要求500个数据,实际数据499个。\r\n\r\n与要求不符，导入失败，请检查。") << QString()
            << QString();
        // Five spaces after 1.5 leave one empty item, so 1.5, the empty item and 499 numbers count
        // as 501.
        QTest::newRow("five spaces") << five << QByteArray("T\r\n\r\n1.5     ") + numbers(499)
                                     << QStringLiteral(
                                            "本模块要求500个数据,实际数据501个。\r\n\r\n与要求不符，导入失败，请检查。")
                                     << QString() << QString();
        QTest::newRow("499 numbers") << five << QByteArray("T\r\n\r\n") + numbers(499)
                                     << QStringLiteral(
                                            "本模块要求500个数据,实际数据499个。\r\n\r\n与要求不符，导入失败，请检查。")
                                     << QString() << QString();
        QTest::newRow("2000 wanted")
            << int(BookKindId::NineDigit) << QByteArray("T\r\n\r\n") + numbers(1999)
            << QStringLiteral("本模块要求2000个数据,实际数据1999个。\r\n\r\n与要求不符，导入失败，请检查。")
            << QString() << QString();
        // The diagonal kind wants 200 numbers and uses its own wording for the count message.
        QTest::newRow("200 wanted")
            << int(BookKindId::Diagonal) << QByteArray("T\r\n\r\n") + numbers(201)
            << QStringLiteral("本模块要求200个数据，当前实际数据201个,与要求不符\r\n\r\n导入失败，请仔细检查")
            << QString() << QString();
        // The title is given as GBK bytes and the numbers come one per line ending in " \r\n". The
        // stored data still joins them with single spaces.
        QTest::newRow("GBK diagonal, numbers over many lines")
            << int(BookKindId::Diagonal) << QByteArray::fromHex("b4abc6b1") + "\r\n\r\n" + numbers(200, " \r\n")
            << QStringLiteral("传票 导入成功") << QStringLiteral("传票") << QString::fromLatin1(numbers(200)).trimmed();
        QTest::newRow("UTF-8 nine-digit")
            << int(BookKindId::NineDigit) << QByteArray("九位 \"本\"\r\n\r\n") + numbers(2000)
            << QStringLiteral("九位 \"本\"\r\n导入成功") << QStringLiteral("九位 \"本\"")
            << QString::fromLatin1(numbers(2000)).trimmed();
    }
    // importFile returns true only when a row is written. In every case exactly one message
    // appears: 成功 with an information icon on success, or 失败 with an error icon on failure.
    void textImport() {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, numbers);
        const BookKind& k = BookKind::of(BookKindId(kind));
        DataPanelController panel(ts().services, k);
        dialogs().answerFile(writeFile(QStringLiteral("book.txt"), file));
        QCOMPARE(panel.importFile(), !title.isEmpty());

        const auto* shown = dialogs().lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->text, message);
        QCOMPARE(shown->title, title.isEmpty() ? QStringLiteral("失败") : QStringLiteral("成功"));
        QCOMPARE(shown->icon, title.isEmpty() ? MsgIcon::Error : MsgIcon::Information);
        QCOMPARE(dialogs().messageTexts().size(), 1);
        // listsChanged is set whether or not the import wrote a row.
        QVERIFY(panel.listsChanged());
        if (title.isEmpty()) {
            QCOMPARE(store(k).list().size(), 0);
            QCOMPARE(panel.size(), 0);
            return;
        }
        const DataBlock row = *store(k).fetch(title);
        QCOMPARE(row.data, numbers);
        QCOMPARE(row.password, QString());
        // A text import stores an empty 密码 and a creation time from importedStamp rather than
        // generatedStamp.
        QCOMPARE(row.created, BookGenerator::importedStamp(ts().clock.wallTime()));
        QCOMPARE(panel.titles(), QStringList{title});
        // After a text import nothing is selected, unlike a database import, which selects the
        // first entry.
        QCOMPARE(panel.selected(), -1);
    }

    // Files no one should import: each is refused with one failure message and writes nothing.
    void hostileTextFiles_data() {
        // content is a key telling hostileTextFiles how to build the file, not the file's text.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        const QString badTitle = QStringLiteral("文本文件第一行标题不规范，导入失败");
        QTest::newRow("binary garbage") << "garbage" << badTitle;
        QTest::newRow("first line of 10000") << "longtitle" << badTitle;
        QTest::newRow("50 MB of numbers") << "huge" << QStringLiteral("文本文件内容过长，导入失败");
        QTest::newRow("invalid GBK among the numbers")
            << "gbk" << QStringLiteral("本模块要求500个数据,实际数据501个。\r\n\r\n与要求不符，导入失败，请检查。");
    }
    void hostileTextFiles() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        const QString path = m_files.filePath(QStringLiteral("hostile.txt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (content == QLatin1String("garbage")) {
                QByteArray bytes(1 << 20, Qt::Uninitialized);
                // A fixed seed makes every run write the same 1 MiB.
                quint32 x = 2463534242u;
                for (char& c : bytes) {
                    // A xorshift step. The modulo keeps each byte between 1 and 254, and CR or LF
                    // are then swapped for 'x' so the whole file is one overlong first line.
                    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                    c = char(x % 254 + 1); // no line break in the first line either
                    if (c == '\r' || c == '\n')
                        c = 'x';
                }
                f.write(bytes);
            } else if (content == QLatin1String("longtitle")) {
                // A valid body does not save a 10000-character title.
                f.write(QByteArray(10000, 'T') + "\r\n\r\n" + numbers(500));
            } else if (content == QLatin1String("huge")) {
                f.write("big\r\n\r\n");
                // Each line holds 1000 numbers. Lines are appended until the file reaches
                // 50,000,000 bytes, which the panel refuses as too long.
                const QByteArray line = numbers(1000) + "\r\n";
                while (f.size() < 50'000'000)
                    f.write(line);
            } else {
                // The file is not valid UTF-8, so it is read as GBK. The undecodable bytes form
                // one extra item before the 500 numbers, which makes the count 501.
                f.write("T\r\n\r\n\x80\xFF\xFE " + numbers(500));
            }
        }
        DataPanelController panel(ts().services, BookKind::fiveRow());
        dialogs().answerFile(path);
        QVERIFY(!panel.importFile());
        QCOMPARE(dialogs().messageTexts(), QStringList{message});
        QCOMPARE(dialogs().lastMessage()->title, QStringLiteral("失败"));
        QCOMPARE(store(BookKind::fiveRow()).list().size(), 0);
        QCOMPARE(panel.size(), 0);
    }

    void textImportOverExistingTitle_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // The title contains an apostrophe, and the file name ends in upper-case .TXT, which is still
    // read as text. Yes overwrites the old row and lists a second entry. No keeps "old" and the
    // password pw.
    void textImportOverExistingTitle() {
        QFETCH(bool, overwrite);
        BookStore books = store(BookKind::diagonal());
        const qint64 id =
            *books.add(QStringLiteral("O'Neil"), QStringLiteral("old"), QStringLiteral("t"), QStringLiteral("pw"));
        DataPanelController panel(ts().services, BookKind::diagonal());
        panel.reload();
        dialogs().answerFile(writeFile(QStringLiteral("b.TXT"), QByteArray("O'Neil\r\n\r\n") + numbers(200)));
        dialogs().answerMessage(overwrite ? MsgResult::Yes : MsgResult::No);
        QCOMPARE(panel.importFile(), overwrite);
        // Unlike the database import, the text import shows the question without the title in
        // front of it.
        QCOMPARE(dialogs().messageTexts()[0], Exists);
        QCOMPARE(dialogs().lastMessage()->text,
                 overwrite ? QStringLiteral("O'Neil 导入成功") : QStringLiteral("导入失败"));
        QCOMPARE(books.list().size(), 1);
        QCOMPARE(books.byId(id)->data == QStringLiteral("old"), !overwrite);
        // A text import leaves 密码 empty, even over an old row.
        QCOMPARE(books.byId(id)->password, overwrite ? QString() : QStringLiteral("pw"));
        QCOMPARE(panel.size(), overwrite ? 2 : 1);
    }

    void databaseImport_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("existing title: No") << false;
        QTest::newRow("existing title: Yes") << true;
    }
    // Answers are queued in the order the panel asks: file, two Ok notices, then Yes or No for the
    // 乙本 conflict. importFile returns true in both cases because 甲本 is still written.
    void databaseImport() {
        QFETCH(bool, overwrite);
        BookStore books = store(BookKind::fiveRow());
        const qint64 old =
            *books.add(QStringLiteral("乙本"), QStringLiteral("old"), QStringLiteral("t"), QStringLiteral("mine"));
        // A diagonal book with the title of a five-row source row is no conflict.
        store(BookKind::diagonal()).add(QStringLiteral("甲本"), QStringLiteral("d"), QStringLiteral("t"));
        DataPanelController panel(ts().services, BookKind::fiveRow());
        panel.reload();
        // The source file uses the program's own DbPassword, so the panel can open it.
        dialogs().answerFile(writeOtherDatabase(QStringLiteral("other.vmk"), ts().context().DbPassword));
        dialogs().answerMessage(MsgResult::Ok); // 准备连接数据库
        dialogs().answerMessage(MsgResult::Ok); // 连接完毕
        dialogs().answerMessage(overwrite ? MsgResult::Yes : MsgResult::No);
        QCOMPARE(panel.importFile(), true);

        // Source rows are handled 乙本 first, then 甲本. A refused row reports "title 导入失败" with a
        // space, while a success joins title and text with CrLf.
        QStringList expected{QStringLiteral("准备连接数据库"), QStringLiteral("连接完毕"),
                             QStringLiteral("乙本") + CrLf + Exists};
        if (overwrite)
            expected << QStringLiteral("乙本\r\n导入成功");
        else
            expected << QStringLiteral("乙本 导入失败");
        expected << QStringLiteral("甲本\r\n导入成功");
        QCOMPARE(dialogs().messageTexts(), expected);
        // shown[0] is the file dialog and shown[1] and shown[2] are the two notices, so shown[3]
        // is the conflict question.
        QCOMPARE(dialogs().shown[3].icon, MsgIcon::Error);
        QCOMPARE(dialogs().shown[3].buttons, MsgButtons::YesNo);
        QCOMPARE(dialogs().shown.last().title, QStringLiteral("成功"));

        // Only the five-row books came over, with their own 密码 and 生成时间.
        const QList<BookEntry> entries = books.list();
        QCOMPARE(entries.size(), 2);
        const DataBlock jia = *books.fetch(QStringLiteral("甲本"));
        QCOMPARE(jia.data, QStringLiteral("4 5 6 "));
        QCOMPARE(jia.password, QStringLiteral("pw-甲本"));
        QCOMPARE(jia.created, QStringLiteral("2021-01-02 03:04:05"));
        // An overwrite takes both data and 密码 from the source row, whereas a text import clears
        // 密码.
        QCOMPARE(books.byId(old)->data, overwrite ? QStringLiteral("1 2 3 ") : QStringLiteral("old"));
        QCOMPARE(books.byId(old)->password, overwrite ? QStringLiteral("pw-乙本") : QStringLiteral("mine"));
        // The source's 九位本 and 对角本 rows are not imported into the five-row panel. The one diagonal
        // row is the local 甲本.
        QCOMPARE(store(BookKind::nineDigit()).list().size(), 0);
        QCOMPARE(store(BookKind::diagonal()).list().size(), 1);

        // New entries go to the top in the order they were imported; the first one is then chosen.
        QStringList titles{QStringLiteral("甲本")};
        if (overwrite)
            titles << QStringLiteral("乙本");
        titles << QStringLiteral("乙本");
        // Each imported entry is inserted at index 0. With Yes, 乙本 goes in first and 甲本 then
        // pushes it down, giving 甲本, 乙本, 乙本. With No, only 甲本 lands above the old 乙本.
        QCOMPARE(panel.titles(), titles);
        // Selecting index 0 is also what enables delete.
        QCOMPARE(panel.selected(), 0);
        QVERIFY(panel.deleteEnabled());
    }

    // The text, empty and wrong-key files fail before the connected notice. A proper database
    // lacking table 数据块 fails after it.
    void unusableDatabaseFile_data() {
        QTest::addColumn<QString>("kindOfFile");
        QTest::addColumn<QStringList>("messages");
        const QString unusable = QStringLiteral("该文件不是本系统的数据库文件，导入失败");
        QTest::newRow("text file") << "text" << QStringList{QStringLiteral("准备连接数据库"), unusable};
        QTest::newRow("empty file") << "empty" << QStringList{QStringLiteral("准备连接数据库"), unusable};
        QTest::newRow("wrong key") << "key" << QStringList{QStringLiteral("准备连接数据库"), unusable};
        QTest::newRow("no table 数据块") << "table"
                                         << QStringList{QStringLiteral("准备连接数据库"), QStringLiteral("连接完毕"),
                                                        unusable};
    }
    void unusableDatabaseFile() {
        QFETCH(QString, kindOfFile);
        QFETCH(QStringList, messages);
        QString path;
        if (kindOfFile == QLatin1String("text")) {
            path = writeFile(QStringLiteral("fake.vmk"), QByteArray("标题\r\n1 2 3\r\n"));
        } else if (kindOfFile == QLatin1String("empty")) {
            path = writeFile(QStringLiteral("empty.vmk"), QByteArray());
        } else if (kindOfFile == QLatin1String("key")) {
            path = writeOtherDatabase(QStringLiteral("key.vmk"), QStringLiteral("another key"));
        } else {
            // A database with the right key holding only an unrelated table.
            path = m_files.filePath(QStringLiteral("notable.vmk"));
            QFile::remove(path);
            Database other;
            QVERIFY(other.create(path, ts().context().DbPassword));
            QVERIFY(other.exec(QStringLiteral("CREATE TABLE 用户 (姓名 TEXT)")));
        }
        // This book must survive every failed import, both in the store and in the panel.
        store(BookKind::fiveRow()).add(QStringLiteral("keep"), QStringLiteral("1 "), QString());
        DataPanelController panel(ts().services, BookKind::fiveRow());
        panel.reload();
        dialogs().answerFile(path);
        QVERIFY(!panel.importFile());
        QCOMPARE(dialogs().messageTexts(), messages);
        QCOMPARE(dialogs().lastMessage()->title, QStringLiteral("失败"));
        QCOMPARE(dialogs().lastMessage()->icon, MsgIcon::Error);
        QCOMPARE(store(BookKind::fiveRow()).list().size(), 1);
        QCOMPARE(panel.size(), 1);
    }

    // A .csv file is neither read nor reported: no message, no new row. listsChanged is still set,
    // and the selection stays at index 0.
    void otherExtensionImportsNothing() {
        store(BookKind::fiveRow()).add(QStringLiteral("keep"), QStringLiteral("1 "), QString());
        DataPanelController panel(ts().services, BookKind::fiveRow());
        panel.reload();
        panel.opened();
        dialogs().answerFile(writeFile(QStringLiteral("book.csv"), QByteArray("T\r\n\r\n") + numbers(500)));
        QVERIFY(!panel.importFile());
        QCOMPARE(dialogs().messageTexts(), QStringList());
        QCOMPARE(store(BookKind::fiveRow()).list().size(), 1);
        QCOMPARE(panel.selected(), 0);
        QVERIFY(panel.listsChanged());
    }

    // The rows show the rules: at least 4 characters after trimming, line breaks and tabs removed,
    // quotes kept, and at most 255 characters. "  a c  " trims to 3 characters and is refused,
    // while " 新名字本 " trims to 4 and is kept.
    void rename_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("three characters") << "abc"
                                          << "原来的名字";
        QTest::newRow("three after trimming") << "  a c  "
                                              << "原来的名字";
        QTest::newRow("four characters") << " 新名字本 "
                                         << "新名字本";
        QTest::newRow("quotes") << "It's \"新\""
                                << "It's \"新\"";
        QTest::newRow("line breaks and a tab") << "新\r\n名字\t本\n"
                                               << "新名字本";
        QTest::newRow("255 characters") << QString(255, QChar(0x5b57)) << QString(255, QChar(0x5b57));
        QTest::newRow("256 characters") << QString(256, QLatin1Char('x')) << "原来的名字";
    }
    // renameSelected with nothing chosen shows no dialog. After select(0), it asks with the
    // current title as the default text.
    void rename() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        const qint64 id =
            *store(BookKind::nineDigit()).add(QStringLiteral("原来的名字"), QStringLiteral("1 "), QString());
        DataPanelController panel(ts().services, BookKind::nineDigit());
        panel.reload();
        QSignalSpy renamed(&panel, &DataPanelController::renamed);
        panel.renameSelected(); // nothing chosen: nothing asked
        QCOMPARE(dialogs().shown.size(), 0);

        panel.select(0);
        QVERIFY(panel.renameEnabled());
        dialogs().answerInput(answer);
        panel.renameSelected();
        QCOMPARE(dialogs().shown[0].text, QStringLiteral("请输入新名字，至少4个字符"));
        QCOMPARE(dialogs().shown[0].title, QStringLiteral("改名"));
        QCOMPARE(dialogs().shown[0].defaultText, QStringLiteral("原来的名字"));
        QCOMPARE(store(BookKind::nineDigit()).byId(id)->title, stored);
        QCOMPARE(panel.titles(), QStringList{stored});
        // A refused rename leaves the stored title unchanged, so comparing with the old name tells
        // the outcomes apart.
        const bool refused = stored == QStringLiteral("原来的名字");
        QCOMPARE(renamed.count(), refused ? 0 : 1);
        // An overlong answer gets the length message, while any other refusal gets the bad-name
        // failure titled 失败.
        if (refused && answer.size() > 255) {
            QCOMPARE(dialogs().lastMessage()->text, QStringLiteral("输入内容太长（最多255个字）"));
        } else if (refused) {
            QCOMPARE(dialogs().lastMessage()->text, QStringLiteral("名字不规范，改名失败"));
            QCOMPARE(dialogs().lastMessage()->title, QStringLiteral("失败"));
        } else {
            QCOMPARE(dialogs().messageTexts(), QStringList());
        }
    }

    // Deleting needs a selection and asks for no confirmation. After it, the selection is cleared
    // so delete is disabled again. close() returns true only once after a generated book.
    void deleteAndClose() {
        BookStore books = store(BookKind::fiveRow());
        books.add(QStringLiteral("a"), QStringLiteral("1 "), QString());
        const qint64 b = *books.add(QStringLiteral("b"), QStringLiteral("1 "), QString());
        books.add(QStringLiteral("c"), QStringLiteral("1 "), QString());
        DataPanelController panel(ts().services, BookKind::fiveRow());
        panel.reload();
        panel.opened();
        QSignalSpy removed(&panel, &DataPanelController::removed);

        panel.deleteSelected(); // nothing chosen
        QCOMPARE(removed.count(), 0);
        QVERIFY(!panel.deleteEnabled());

        panel.select(1);
        QVERIFY(panel.deleteEnabled());
        panel.deleteSelected();
        QCOMPARE(removed.count(), 1);
        // The removed signal carries the list row, 1, not the database id.
        QCOMPARE(removed[0][0].toInt(), 1);
        QVERIFY(!books.byId(b));
        QCOMPARE(panel.titles(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(panel.ids().size(), 2);
        QVERIFY(!panel.deleteEnabled());
        QCOMPARE(dialogs().shown.size(), 0); // no confirmation

        // Deleting alone does not make Close choose the first book; a generated one does, once.
        QVERIFY(!panel.close());
        dialogs().answerInput(QStringLiteral("new"));
        QVERIFY(panel.generate());
        // Once that generated book has been chosen by close, a second close chooses nothing.
        QVERIFY(panel.close());
        QVERIFY(!panel.close());
    }
};

// Runs without a GUI application: every dialog goes through the scripted services.
QTEST_GUILESS_MAIN(TestDataPanel)
#include "test_datapanel.moc"
