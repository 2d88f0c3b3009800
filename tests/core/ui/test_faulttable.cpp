// Every change the program makes to its database, under every failure the file layer can report:
// the user is told (a finished run is offered again until it is stored), the database is left as
// it was and sound, and the change goes through once the cause has passed. A damaged file ends the
// program without writing anything.
#include "core/HistoryRecords.h"
#include "core/ui/FrmFm.h"
#include "core/ui/FrmLsJl.h"
#include "vouchers/BookKind.h"
#include "vouchers/DataPanelController.h"

#include "TestServices.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using Step = DatabaseFault::Step;

namespace {
// These are the five operations that change the database, and each one is run under each fault.
enum class Op { HistoryRow, Register, Remove, Clear, BookImport };

// Each member holds the row count of one table, and −1 stays if the count query yields no row.
struct Counts {
    int users = -1;
    int history = -1;
    int books = -1;
    bool operator==(const Counts& o) const { return users == o.users && history == o.history && books == o.books; }
};

// What the database holds, as another program reading the file sees it.
Counts countsIn(const QString& path) {
    Database other;
    // A file that cannot be opened ends the test binary, since no count could be trusted.
    if (!other.open(path, QStringLiteral("pravelumondski")))
        qFatal("cannot open the database file afterwards");
    Counts c;
    const auto count = [&](const char* table) {
        // The callback keeps the first row's value and returns false, since count(*) yields a
        // single row.
        int n = -1;
        other.each(QStringLiteral("SELECT count(*) FROM ") + QString::fromUtf8(table), {}, [&](const RowView& row) {
            n = row.value(0).toInt();
            return false;
        });
        return n;
    };
    c.users = count("用户");
    c.history = count("历史记录");
    c.books = count("数据块");
    // Every count taken also checks the file, so any row that leaves it unsound is fatal.
    if (other.quickCheck() != DbFailure::None)
        qFatal("the database file is no longer sound");
    return c;
}

// The book is a title line, an empty line, then 200 numbers from 1001.25 to 1200.25 separated by
// spaces, with CRLF line ends.
QByteArray diagonalBook() {
    QByteArray text = "对角练习\r\n\r\n";
    for (int i = 1; i <= 200; ++i)
        text += QByteArray::number(1000 + i) + ".25 ";
    return text;
}
} // namespace

class TestFaultTable : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> m_t;
    // m_menu is built from m_t's services, so cleanup resets it first.
    std::unique_ptr<FrmFm> m_menu;
    QTemporaryDir m_files;

    ScriptedDialogs& dialogs() { return m_t->dialogs; }
    Database& db() { return m_t->database.db; }
    template <typename T = QWidget> T* menuChild(const char* name) {
        return requireChild<T>(m_menu.get(), QString::fromLatin1(name));
    }

    // The file is rewritten on every call, so the run after the faults clear imports the same
    // content.
    QString importFile() {
        const QString path = m_files.filePath(QStringLiteral("book.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(diagonalBook()) < 0)
            qFatal("cannot write the import file");
        return path;
    }

    // Runs the operation once, as the user starts it.
    void run(Op op) {
        switch (op) {
        case Op::HistoryRow: {
            TrainingContext& ctx = m_t->context();
            ctx.UserName = QStringLiteral("张三");
            ctx.ModuleName = QStringLiteral("台帐录入");
            ctx.RightCount = 12;
            ctx.Score = 12;
            SaveHistoryRecord(m_t->services);
            break;
        }
        case Op::Register:
            QTest::mouseClick(menuChild<QPushButton>("CmdLx_1"), Qt::LeftButton);
            // The name is filled only when the field is empty, so a second run keeps whatever the
            // first left there.
            if (menuChild<QLineEdit>("TxtXm")->text().isEmpty())
                menuChild<QLineEdit>("TxtXm")->setText(QStringLiteral("李四"));
            QTest::mouseClick(menuChild<QPushButton>("CmdZc_0"), Qt::LeftButton);
            break;
        case Op::Remove: {
            auto* list = menuChild<QListWidget>("List1");
            // Row 0 is selected before the click, so the first listed entry is the one removed.
            list->setCurrentRow(0);
            QTest::mouseClick(menuChild<QPushButton>("CmdLx_2"), Qt::LeftButton);
            break;
        }
        case Op::Clear: {
            FrmLsJl viewer(m_t->services);
            // If the viewer's own read fails, as it can under the damaged fault, no clear is
            // attempted.
            if (viewer.readFailed())
                break;
            QTest::keyClick(&viewer, Qt::Key_F1);
            auto* box = requireChild<QLineEdit>(&viewer, QStringLiteral("TxtPsd"));
            box->setText(QStringLiteral("secret"));
            QTest::mouseClick(requireChild<QPushButton>(&viewer, QStringLiteral("CmdPsd_0")), Qt::LeftButton);
            break;
        }
        case Op::BookImport: {
            DataPanelController panel(m_t->services, BookKind::diagonal());
            // The file answer is queued before the import, so the dialog the panel asks for
            // returns the written path.
            dialogs().answerFile(importFile());
            panel.importFile();
            break;
        }
        }
    }

    // What the operation changes when it goes through.
    static Counts after(Op op, Counts c) {
        switch (op) {
        case Op::HistoryRow:
            ++c.history;
            break;
        case Op::Register:
            ++c.users;
            break;
        case Op::Remove:
            --c.users;
            break;
        case Op::Clear:
            // Clear empties the history table instead of removing one row.
            c.history = 0;
            break;
        case Op::BookImport:
            ++c.books;
            break;
        }
        return c;
    }

private Q_SLOTS:
    void init() {
        m_t = std::make_unique<TestServices>();
        // One user and one history row are seeded so that Remove and Clear have something to
        // remove.
        QVERIFY(db().exec(QStringLiteral("INSERT INTO 用户 (姓名, 学号, 班级) VALUES ('张三', '01', '1班')")));
        QVERIFY(
            db().exec(QStringLiteral("INSERT INTO 历史记录 (记录时间, 姓名, 成绩) VALUES ('2026-03-01', '张三', 5)")));
        // Any wait on a busy lock is kept to 100 ms.
        db().setBusyTimeout(100);
        // The menu opens the database afresh, as at start-up.
        m_menu = std::make_unique<FrmFm>(m_t->services, [](int) { return nullptr; });
        QVERIFY(m_menu->load());
    }
    void cleanup() {
        m_menu.reset();
        m_t.reset();
    }

    void everyChangeUnderEveryFault_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason"); // empty: the file is damaged
        // Each fault pairs the step it strikes with an SQLite result code and the reason the
        // message must quote.
        const struct {
            const char* name;
            Step step;
            int code;
            const char* reason;
        } faults[] = {
            {"disk full", Step::Write, SQLITE_FULL, "磁盘已满"},
            {"write error", Step::Write, SQLITE_IOERR_WRITE, "读写错误"},
            {"sync error", Step::Sync, SQLITE_IOERR_FSYNC, "读写错误"},
            {"read-only", Step::Write, SQLITE_READONLY, "数据库文件只读"},
            {"locked by another program", Step::Lock, SQLITE_BUSY, "数据库正被另一个程序使用"},
            {"damaged page", Step::Read, SQLITE_CORRUPT, ""},
        };
        const struct {
            const char* name;
            Op op;
        } ops[] = {{"history row", Op::HistoryRow},
                   {"register", Op::Register},
                   {"remove", Op::Remove},
                   {"clear", Op::Clear},
                   {"book import", Op::BookImport}};
        // Six faults times five operations give 30 rows, each named operation then fault.
        for (const auto& f : faults)
            for (const auto& o : ops)
                QTest::addRow("%s: %s", o.name, f.name) << int(o.op) << f.step << f.code << QString::fromUtf8(f.reason);
    }
    void everyChangeUnderEveryFault() {
        QFETCH(int, op);
        QFETCH(Step, step);
        QFETCH(int, code);
        QFETCH(QString, reason);
        const Op operation = Op(op);
        const bool damaged = reason.isEmpty();
        QSignalSpy ended(m_menu.get(), &FrmFm::endProgram);
        // The counts are taken before the fault is injected, as the baseline for both outcomes.
        const Counts before = countsIn(m_t->database.path());

        db().injectFault({step, code});
        // Only the history save under a fault that does not damage the file asks to retry, so only
        // that case is scripted.
        if (operation == Op::HistoryRow && !damaged) {
            // The student frees the disk (closes the other program …) while the question is up,
            // then answers 是.
            dialogs().whileShown([this](const ScriptedDialogs::Shown& s) {
                // The faults are cleared while the 保存失败 question is up, so the 是 answer's retry
                // succeeds.
                if (s.title == QStringLiteral("保存失败"))
                    db().clearFaults();
                // More than six shown dialogs means the retry loop does not end, and the binary is
                // stopped.
                if (dialogs().shown.size() > 6)
                    qFatal("the save question keeps coming back");
            });
            dialogs().answerMessage(MsgResult::Yes);
        }
        run(operation);
        // Removing the handler keeps the second run from clearing faults again.
        dialogs().whileShown(nullptr);

        // Only the first message counts, and other shown kinds are skipped.
        const auto message = std::find_if(dialogs().shown.cbegin(), dialogs().shown.cend(),
                                          [](const ScriptedDialogs::Shown& s) { return s.kind == s.Message; });
        QVERIFY(message != dialogs().shown.cend());
        const ScriptedDialogs::Shown& told = *message;
        if (damaged) {
            // A damaged file yields exactly this one message, one endProgram signal and unchanged
            // counts.
            QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("数据库已损坏，无法打开")});
            QCOMPARE(told.title, QStringLiteral("错误"));
            QCOMPARE(told.icon, MsgIcon::Error);
            QCOMPARE(ended.count(), 1);
            QVERIFY(countsIn(m_t->database.path()) == before);
            // Nothing more is written, and nothing more is said.
            db().clearFaults();
            dialogs().clear();
            // Even with the faults cleared, a repeat run changes nothing and shows nothing.
            run(operation);
            QVERIFY(countsIn(m_t->database.path()) == before);
            QCOMPARE(dialogs().messageTexts(), QStringList());
            return;
        }
        QCOMPARE(ended.count(), 0);
        if (operation == Op::HistoryRow) {
            QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("本次成绩没有保存到数据库（") + reason +
                                                           QStringLiteral("）。\r\n是——重试，否——放弃本次成绩")});
            QCOMPARE(told.title, QStringLiteral("保存失败"));
            QCOMPARE(told.icon, MsgIcon::Warning);
            QCOMPARE(told.buttons, MsgButtons::YesNo);
            // The row went in once through the retry, so history grew by one.
            QVERIFY(countsIn(m_t->database.path()) == after(operation, before));
            return;
        }
        // Every other operation reports the reason, says nothing changed, and leaves the counts as
        // before.
        QCOMPARE(told.text, QStringLiteral("操作失败（") + reason + QStringLiteral("），数据没有改变。"));
        QCOMPARE(told.title, QStringLiteral("失败"));
        QCOMPARE(told.icon, MsgIcon::Warning);
        QVERIFY(countsIn(m_t->database.path()) == before);

        // The cause has passed: the same operation goes through.
        db().clearFaults();
        dialogs().clear();
        run(operation);
        // With the cause gone, a single rerun changes the counts by exactly that operation.
        QVERIFY(countsIn(m_t->database.path()) == after(operation, before));
    }
};

QTEST_MAIN(TestFaultTable)
#include "test_faulttable.moc"
