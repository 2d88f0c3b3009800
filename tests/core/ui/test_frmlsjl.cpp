/*
 * Tests the FrmLsJl history viewer against a database supplied by TestServices. Rows are put in
 * with insertRow, the viewer is opened as a real active window, and its grid model, row colours,
 * password panel and close controls are checked through children looked up by object name. Dialogs
 * the viewer raises are recorded in the scripted dialog list for the test to inspect, and database
 * faults are injected to reach the error paths. Each test builds fresh services in init, and
 * cleanup deletes any viewer still open before those services are released.
 */
#include "core/HistoryRecords.h"
#include "core/ui/FrmLsJl.h"
#include "core/ui/HistoryModel.h"

#include "TestServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {
// Every column but the date, name and score is fixed, so tests vary only these three; a null
// QVariant date stores a row whose 记录时间 is NULL. A failing QVERIFY here returns from this helper
// only, so the calling test keeps going.
void insertRow(Database& db, const QVariant& date, const QString& name, const QVariant& score) {
    QVERIFY(db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, '会计1班', ?, '打地鼠', '练习', '147', "
                       "'整数随机,小数0,3关', '和120满160', '2:5', 30, 1, ?)"),
        {date, name, score}));
}
} // namespace

class TestFrmLsJl : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> m_t;
    // QPointer turns null once the viewer deletes itself after closing (WA_DeleteOnClose), which
    // the QTRY_VERIFY(m_viewer.isNull()) checks depend on.
    QPointer<FrmLsJl> m_viewer;

    // Waits for the window to be both exposed and active, because the later key clicks and focus
    // checks need the viewer to be the active window.
    void openViewer() {
        m_viewer = new FrmLsJl(m_t->services);
        m_viewer->setAttribute(Qt::WA_DeleteOnClose);
        m_viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
        m_viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_viewer));
    }
    template <typename T = QWidget> T* child(const QString& name) { return requireChild<T>(m_viewer.data(), name); }
    QTableView* grid() { return child<QTableView>(QStringLiteral("MsFG")); }
    QWidget* panel() { return child<QWidget>(QStringLiteral("FraPsd")); }
    QLineEdit* box() { return child<QLineEdit>(QStringLiteral("TxtPsd")); }
    // Reads the display text; a cell with no data gives an empty QString, which the blank-row
    // check compares against.
    QString cell(int row, int column) { return grid()->model()->index(row, column).data().toString(); }
    QColor background(int row, int column) {
        return grid()->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    void typePassword(const QString& text) {
        box()->clear();
        QTest::keyClicks(box(), text);
    }

private Q_SLOTS:
    void init() { m_t = std::make_unique<TestServices>(); }
    void cleanup() {
        // Deleting a null pointer does nothing, so tests that already closed the viewer pass
        // through; the viewer goes before the services it was built on.
        delete m_viewer.data();
        m_t.reset();
    }

    // With no rows the grid still has all 13 headers, each column has a width, and the password
    // panel starts hidden.
    void emptyHistoryShowsOnlyTheHeader() {
        openViewer();
        QCOMPARE(m_viewer->windowTitle(), QStringLiteral("历史记录查询"));
        QCOMPARE(grid()->model()->rowCount(), 0);
        const QStringList headers{"",     "序号",     "记录时间", "班级", "姓名", "形式", "模块",
                                  "范围", "考试难度", "持续时间", "√",    "×",    "成绩"};
        QCOMPARE(grid()->model()->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(grid()->model()->headerData(c, Qt::Horizontal).toString(), headers.at(c));
            QVERIFY(grid()->columnWidth(c) > 0);
        }
        QVERIFY(grid()->columnWidth(7) > grid()->columnWidth(6)); // "     范围      " is wider than "模块"
        QVERIFY(!panel()->isVisible());
        QCOMPARE(child<QLabel>(QStringLiteral("LabClose"))->text(), QStringLiteral("×"));
        QCOMPARE(child<QAbstractButton>(QStringLiteral("ImgCmd_0"))->text(), QStringLiteral("F1清空"));
        QCOMPARE(child<QAbstractButton>(QStringLiteral("ImgCmd_1"))->text(), QStringLiteral("ESC返回"));
    }

    // Rows go in as A, undated, B, C and come out as C, B, the undated row, then A. The undated
    // row is blank in every column, 序号 included, yet it keeps its place, so A is numbered 3.
    // Scores keep no trailing zeros: 0.5, 1 and 85.5 read back as "0.5", "1" and "85.5".
    void rowsNewestFirstWithBlankRowsAndScoreTexts() {
        insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 0.5);
        insertRow(m_t->database.db, QVariant(), QStringLiteral("X"), 99);
        insertRow(m_t->database.db, QStringLiteral("2026-03-02"), QStringLiteral("B"), 1);
        insertRow(m_t->database.db, QStringLiteral("2026-03-03"), QStringLiteral("C"), 85.5);
        openViewer();
        QCOMPARE(grid()->model()->rowCount(), 4);
        // The inserted 评分标准 value has no column in the grid, so 持续时间 comes straight after 考试难度.
        const QStringList first{"",     "1",   "2026-03-03",         "会计1班", "C",  "打地鼠",
                                "练习", "147", "整数随机,小数0,3关", "2:5",     "30", "1",
                                "85.5"};
        for (int c = 0; c < first.size(); ++c) {
            QCOMPARE(cell(0, c), first.at(c));
            // Every cell of the row is centred, the empty column 0 included.
            QCOMPARE(grid()->model()->index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        }
        QCOMPARE(cell(1, 4), QStringLiteral("B"));
        QCOMPARE(cell(1, 1), QStringLiteral("2"));
        QCOMPARE(cell(1, 12), QStringLiteral("1"));
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(cell(2, c), QString());
        QCOMPARE(cell(3, 4), QStringLiteral("A"));
        QCOMPARE(cell(3, 1), QStringLiteral("3"));
        QCOMPARE(cell(3, 12), QStringLiteral("0.5"));
    }

    // Clicking a cell paints columns 1 to 12 of its row RGB(192, 255, 255) and leaves the other
    // rows white; clicking column 0 clears the highlight, so highlightedRow becomes -1.
    void currentRowIsLightCyan() {
        for (const char* name : {"A", "B", "C"})
            insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QString::fromLatin1(name), 60);
        openViewer();
        const QColor cyan(192, 255, 255);
        QTableView* view = grid();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 4)).center());
        for (int c = 1; c < 13; ++c) {
            QCOMPARE(background(1, c), cyan);
            QCOMPARE(background(0, c), QColor(Qt::white));
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 9)).center());
        // Clicking another row moves the highlight: the earlier row turns white again, so only one
        // row is highlighted at a time.
        QCOMPARE(background(2, 3), cyan);
        QCOMPARE(background(1, 3), QColor(Qt::white));
        // The fixed column highlights nothing.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
        QCOMPARE(background(0, 5), QColor(Qt::white));
        QCOMPARE(background(2, 5), QColor(Qt::white));
        QCOMPARE(m_viewer->model()->highlightedRow(), -1);
    }

    // Only the exact password is accepted, with spaces before and after ignored; an inner space,
    // another letter case, an empty box and a quoted string are all refused as wrong.
    void password_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("exact") << "secret" << true;
        QTest::addRow("spaces before and after") << "  secret   " << true;
        QTest::addRow("wrong") << "secrets" << false;
        QTest::addRow("inner space") << "sec ret" << false;
        QTest::addRow("other case") << "Secret" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("quote") << "' OR '1'='1" << false;
    }
    // Accepting deletes every stored row, not just the grid's, and hides the panel with no dialog.
    // Refusing shows one error dialog, keeps both rows, and puts the focus back in the box with
    // its text selected, so the next typing replaces it.
    void password() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 60);
        insertRow(m_t->database.db, QStringLiteral("2026-03-02"), QStringLiteral("B"), 70);
        openViewer();
        QTest::mouseClick(child<QAbstractButton>(QStringLiteral("ImgCmd_0")), Qt::LeftButton);
        QVERIFY(panel()->isVisible());
        QCOMPARE(box()->echoMode(), QLineEdit::Password);
        typePassword(typed);
        // One '*' is echoed per character typed, spaces included.
        QCOMPARE(box()->displayText(), QString(typed.size(), QLatin1Char('*')));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("CmdPsd_0")), Qt::LeftButton);
        // Counted straight from the table, so the check does not depend on the viewer's model.
        const int stored = m_t->database.db.query(QStringLiteral("SELECT * FROM 历史记录")).count();
        if (accepted) {
            QVERIFY(m_t->dialogs.shown.isEmpty());
            QVERIFY(!panel()->isVisible());
            QCOMPARE(grid()->model()->rowCount(), 0);
            QCOMPARE(stored, 0);
            // Reopened, the viewer is empty too.
            m_viewer->close();
            // WA_DeleteOnClose deletes the widget later through the event loop, so the pointer is
            // waited on instead of checked at once.
            QTRY_VERIFY(m_viewer.isNull());
            openViewer();
            QCOMPARE(grid()->model()->rowCount(), 0);
            return;
        }
        QCOMPARE(m_t->dialogs.shown.size(), 1);
        QCOMPARE(m_t->dialogs.shown[0].text, QStringLiteral("密码不正确，请重新输入"));
        QCOMPARE(m_t->dialogs.shown[0].icon, MsgIcon::Error);
        QVERIFY(panel()->isVisible());
        QCOMPARE(stored, 2);
        QCOMPARE(grid()->model()->rowCount(), 2);
        // The focus is waited for because it returns to the box only after the error dialog.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box()));
        QCOMPARE(box()->selectedText(), typed);
        // The panel stays: the right password still works, typed over the selection.
        QTest::keyClicks(box(), QStringLiteral("secret"));
        // Return in the box confirms, like CmdPsd_0.
        QTest::keyClick(box(), Qt::Key_Return);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(grid()->model()->rowCount(), 0);
    }

    // A history that cannot be read is said to be so, not shown as empty.
    void unreadableHistoryIsTold() {
        insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 60);
        // The fault is injected before the viewer is built, so the read done in its constructor
        // fails; the viewer is never shown, and readFailed is already set when construction
        // finishes.
        m_t->database.db.injectFault({DatabaseFault::Step::Read, 266 /* SQLITE_IOERR_READ */});
        FrmLsJl viewer(m_t->services);
        QVERIFY(viewer.readFailed());
        QCOMPARE(m_t->dialogs.messageTexts(), QStringList{QStringLiteral("读取数据库失败")});
        QCOMPARE(m_t->dialogs.shown[0].title, QStringLiteral("错误"));
        QCOMPARE(m_t->dialogs.shown[0].icon, MsgIcon::Error);
        // A failed read leaves the database marked as not damaged.
        QVERIFY(!m_t->database.db.isDamaged());
    }

    // The password cannot be checked: that is not a wrong password, and nothing is cleared.
    void unreadablePasswordIsNotCalledWrong() {
        insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 60);
        openViewer();
        QTest::keyClick(m_viewer, Qt::Key_F1);
        typePassword(QStringLiteral("secret"));
        // The fault goes in after typing and before confirming, so the password check's own read
        // fails; faults are cleared at once so the later count and model reads work.
        m_t->database.db.injectFault({DatabaseFault::Step::Read, 266 /* SQLITE_IOERR_READ */});
        QTest::mouseClick(child<QPushButton>(QStringLiteral("CmdPsd_0")), Qt::LeftButton);
        m_t->database.db.clearFaults();
        QCOMPARE(m_t->dialogs.messageTexts(), QStringList{QStringLiteral("读取数据库失败")});
        QVERIFY(panel()->isVisible());
        QCOMPARE(HistoryStore::count(m_t->database.db), 1);
        QCOMPARE(grid()->model()->rowCount(), 1);
    }

    // CmdPsd_1 hides the panel with nothing deleted and no dialog shown, and the box is empty when
    // F1 opens the panel again.
    void abandonAndF1() {
        insertRow(m_t->database.db, QStringLiteral("2026-03-01"), QStringLiteral("A"), 60);
        openViewer();
        QTest::keyClick(m_viewer, Qt::Key_F1);
        QVERIFY(panel()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box()));
        typePassword(QStringLiteral("secret"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("CmdPsd_1")), Qt::LeftButton);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(grid()->model()->rowCount(), 1);
        QVERIFY(m_t->dialogs.shown.isEmpty());
        // Reopened, the box starts empty; Esc first leaves the panel, then the viewer.
        QTest::keyClick(m_viewer, Qt::Key_F1);
        QCOMPARE(box()->text(), QString());
        // Esc with the box focused closes only the panel; a second Esc on the viewer closes the
        // viewer.
        QTest::keyClick(box(), Qt::Key_Escape);
        QVERIFY(!panel()->isVisible());
        QVERIFY(m_viewer);
        QTest::keyClick(m_viewer, Qt::Key_Escape);
        QTRY_VERIFY(m_viewer.isNull());
    }

    // Both the ESC返回 button and the × label close the viewer.
    void closing_data() {
        QTest::addColumn<QString>("control");
        QTest::addRow("ESC返回") << "ImgCmd_1";
        QTest::addRow("×") << "LabClose";
    }
    void closing() {
        QFETCH(QString, control);
        openViewer();
        QTest::mouseClick(child<QWidget>(control), Qt::LeftButton);
        QTRY_VERIFY(m_viewer.isNull());
    }
};

QTEST_MAIN(TestFrmLsJl)
#include "test_frmlsjl.moc"
