/*
 * Exercises the FrmCjFx results window from end to end. Each test seeds the 历史记录 table through
 * insertRun, opens the history viewer FrmLsJl and reaches the results window with F2 or its
 * button. It then reads the window only through named child widgets, the grid model, the summary
 * label and the chart. Filters are changed by picking combo entries, and the grid, summary and
 * chart are compared right after, with no wait. Dialogs never reach the screen: TestServices
 * scripts them and logs each one in dialogs.shown, so the size of that list pins down exactly
 * which messages a step raised.
 */
#include "core/ui/FrmCjFx.h"
#include "core/ui/FrmLsJl.h"
#include "core/ui/ResultsModel.h"

#include "TestServices.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Adds one history row in which only the date, class, name, form, duration, right, wrong and score
// vary; the other columns are fixed literals. The expected speeds below read "2:0" as two minutes,
// so 30 right plus 10 wrong over "2:0" gives 20.0 per minute.
void insertRun(Database& db, const QString& date, const QString& className, const QString& name, const QString& form,
               const QString& duration, int right, int wrong, double score) {
    // QVERIFY inside a void helper records the failure and returns from the helper only, so the
    // calling test goes on.
    QVERIFY(db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, ?, ?, ?, '练习', '随机', '', '和120满160', ?, ?, ?, ?)"),
        {date, className, name, form, duration, right, wrong, score}));
}
} // namespace

// One TestServices per test function, built in init and dropped in cleanup, so each test starts
// from fresh services, a fresh database and an empty dialog log.
class TestFrmCjFx : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> m_t;
    // QPointer reads null once a window has deleted itself on close instead of dangling, which the
    // Esc and close checks rely on through isNull().
    QPointer<FrmLsJl> m_viewer;
    QPointer<FrmCjFx> m_results;

    void openViewer() {
        m_viewer = new FrmLsJl(m_t->services);
        // Self-deletion on close is what lets the tests watch these pointers go null.
        m_viewer->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(WindowTesting::showActive(m_viewer));
    }
    // The results window as F2 on the history viewer opens it.
    void openResults() {
        openViewer();
        QTest::keyClick(m_viewer, Qt::Key_F2);
        // The results window is looked up as a child of the viewer, so F2 must parent it there.
        m_results = m_viewer->findChild<FrmCjFx*>();
        QVERIFY(m_results);
        // Waits until the window is exposed, so header geometry used by clickHeader is real.
        QVERIFY(QTest::qWaitForWindowExposed(m_results));
    }
    // Every lookup goes through requireChild on the results window by object name; the helpers
    // below fetch each widget again on every call.
    template <typename T = QWidget> T* child(const QString& name) { return requireChild<T>(m_results.data(), name); }
    QTableView* grid() { return child<QTableView>(QStringLiteral("MsFG")); }
    QComboBox* list(const char* name) { return child<QComboBox>(QString::fromLatin1(name)); }
    // Returns every entry of the named combo in order, the leading 全部 included.
    QStringList items(const char* name) {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i)
            out.append(list(name)->itemText(i));
        return out;
    }
    // Fails the test, naming the text, when no entry has it; setCurrentIndex emits the same index
    // change as a user pick, so the window filters again.
    void choose(const char* name, const QString& text) {
        const int index = list(name)->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        list(name)->setCurrentIndex(index);
    }
    // Reads one column as display text in the view's model order, which follows header sorting.
    QStringList column(int column) {
        QStringList out;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            out.append(grid()->model()->index(row, column).data().toString());
        return out;
    }
    QString summary() { return child<QLabel>(QStringLiteral("LbHz"))->text(); }
    // The text the chart shows in place of a chart; empty while it draws one.
    QString chartNote() {
        auto* note = child<QLabel>(QStringLiteral("LbJdTs"));
        return note->isVisible() ? note->text() : QString();
    }
    // Empty while the chart view is hidden, which is when the note label stands in. Series 0
    // carries the scores and series 1 the speeds, and both are cast to QLineSeries.
    QList<QPointF> chartSeries(int index) {
        auto* view = child<QChartView>(QStringLiteral("ChtJdView"));
        if (!view->isVisible())
            return {};
        return static_cast<QLineSeries*>(view->chart()->series().at(index))->points();
    }
    QString chartSeriesName(int index) {
        return child<QChartView>(QStringLiteral("ChtJdView"))->chart()->series().at(index)->name();
    }
    // Clicks the middle of a header section in viewport coordinates, the way a user sorts;
    // sectionViewportPosition takes scrolling into account.
    void clickHeader(int column) {
        QHeaderView* header = grid()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }
    // Five runs over two classes and two forms, inserted oldest first, so the grid's newest-first
    // order is its own doing. Totals used below: scores 60+90+40+30+85.5 = 305.5, mean 61.1; right
    // 225, wrong 35, accuracy 225/260 = 86.5%.
    void addClassroom() {
        Database& db = m_t->database.db;
        insertRun(db, "2026-03-02", "会计1", "李四", "台帐录入", "2:0", 30, 10, 60);
        insertRun(db, "2026-03-05", "会计1", "王五", "台帐录入", "1:0", 50, 0, 90);
        insertRun(db, "2026-03-09", "会计1", "李四", "打地鼠", "1:0", 80, 0, 40);
        insertRun(db, "2026-03-12", "会计2", "张三", "台帐录入", "1:0", 20, 20, 30);
        insertRun(db, "2026-03-14", "会计1", "李四", "台帐录入", "1:0", 45, 5, 85.5);
    }

private Q_SLOTS:
    void init() { m_t = std::make_unique<TestServices>(); }
    // delete on a null QPointer does nothing, so this holds whichever windows are still open; the
    // services go last, after every window built on them.
    void cleanup() {
        delete m_results.data();
        delete m_viewer.data();
        m_t.reset();
    }

    void opensFromTheHistoryViewer() {
        addClassroom();
        openViewer();
        // The viewer's ImgCmd_2 button, labelled F2分析, opens the window here, while openResults
        // uses the key.
        auto* button = requireChild<QAbstractButton>(m_viewer.data(), QStringLiteral("ImgCmd_2"));
        QCOMPARE(button->text(), QStringLiteral("F2分析"));
        QTest::mouseClick(button, Qt::LeftButton);
        m_results = m_viewer->findChild<FrmCjFx*>();
        QVERIFY(m_results);
        QVERIFY(QTest::qWaitForWindowExposed(m_results));
        QCOMPARE(m_results->windowTitle(), QStringLiteral("成绩分析"));
        // Application-modal, so the viewer underneath takes no input while the results window is
        // open.
        QCOMPARE(m_results->windowModality(), Qt::ApplicationModal);
        // Every filter starts on 全部: all rows, newest first, with speed and accuracy.
        for (const char* name : {"CmbBj", "CmbXm", "CmbXs", "CmbRq"})
            QCOMPARE(list(name)->currentText(), QStringLiteral("全部"));
        // The date boxes stay disabled while the date filter is 全部.
        QVERIFY(!child<QDateEdit>(QStringLiteral("DtpKs"))->isEnabled());
        // Each value appears only once after 全部, though four rows carry 会计1.
        QCOMPARE(items("CmbBj"), (QStringList{"全部", "会计1", "会计2"}));
        QCOMPARE(items("CmbXs"), (QStringList{"全部", "打地鼠", "台帐录入"}));
        QCOMPARE(column(HistoryTable::Name), (QStringList{"李四", "张三", "李四", "王五", "李四"}));
        // Speed is (right + wrong) per minute, with the unit in each cell because the forms
        // differ. Newest first: 45+5 over 1:0 is 50.0 笔/分, 20+20 over 1:0 is 40.0, 80 over 1:0 is
        // 80.0 击/分, and 30+10 over 2:0 is 20.0.
        QCOMPARE(column(ResultsTable::Speed),
                 (QStringList{"50.0 笔/分", "40.0 笔/分", "80.0 击/分", "50.0 笔/分", "20.0 笔/分"}));
        // Accuracy is right / (right + wrong) per run, e.g. 45/50 = 90.0% and 30/40 = 75.0%.
        QCOMPARE(column(ResultsTable::Accuracy), (QStringList{"90.0%", "50.0%", "100.0%", "100.0%", "75.0%"}));
        // No average speed while the forms are mixed; compare the one-form summary further down.
        QCOMPARE(summary(), QStringLiteral("共 5 次　平均成绩 61.1　最高成绩 90　对 225　错 35　正确率 86.5%"));
        // Esc closes the results window and leaves the viewer.
        QTest::keyClick(m_results, Qt::Key_Escape);
        // QTRY because deletion on close is deferred to the event loop.
        QTRY_VERIFY(m_results.isNull());
        QVERIFY(m_viewer);
        // Opening, filtering and closing raised no message box.
        QVERIFY(m_t->dialogs.shown.isEmpty());
    }

    void filtersAndSorts() {
        addClassroom();
        openResults();
        // A class narrows the name list to its students.
        choose("CmbBj", QStringLiteral("会计1"));
        // 李四 appears once though three rows carry the name, and 张三 of 会计2 is gone.
        QCOMPARE(items("CmbXm"), (QStringList{"全部", "李四", "王五"}));
        QCOMPARE(column(HistoryTable::Name), (QStringList{"李四", "李四", "王五", "李四"}));
        choose("CmbXs", QStringLiteral("台帐录入"));
        // With one form chosen, the unit moves into the column header and the cells hold bare
        // numbers.
        QCOMPARE(grid()->model()->headerData(ResultsTable::Speed, Qt::Horizontal).toString(),
                 QStringLiteral("速度(笔/分)"));
        QCOMPARE(column(ResultsTable::Speed), (QStringList{"50.0", "50.0", "20.0"}));
        // Worked: the 会计1 台帐录入 rows score 60, 90 and 85.5 (mean 78.5); right 125, wrong 15,
        // 125/140 = 89.3%. The average speed is the mean of the per-run speeds, (50+50+20)/3 =
        // 40.0, not 140 items over 4 minutes, which would give 35.0.
        QCOMPARE(summary(), QStringLiteral("共 3 次　平均成绩 78.5　最高成绩 90　对 125　错 15　正确率 89.3%　"
                                           "平均速度 40.0 笔/分"));
        // The chart needs one student as well as one form; with the name still 全部 it shows this
        // note.
        QCOMPARE(chartNote(), QStringLiteral("选择一名学生和一种形式，这里画出每次的成绩和速度"));
        // The name list is a keyboard list too: Down moves from 全部 to the first student.
        list("CmbXm")->setFocus();
        // A real key press rather than setCurrentIndex, so the combo's own keyboard handling must
        // trigger the new filter.
        QTest::keyClick(list("CmbXm"), Qt::Key_Down);
        QCOMPARE(list("CmbXm")->currentText(), QStringLiteral("李四"));
        // Only 李四's two 台帐录入 runs remain, newest first.
        QCOMPARE(column(HistoryTable::Date), (QStringList{"2026-03-14", "2026-03-02"}));
        // One student in one module: the chart draws the runs in the order they were made.
        QCOMPARE(chartNote(), QString());
        // Chart x is the run's place in date order, oldest first, the reverse of the grid: 03-02
        // scores 60 at speed 20, and 03-14 scores 85.5 at speed 50.
        QCOMPARE(chartSeries(0), (QList<QPointF>{{1, 60}, {2, 85.5}}));
        QCOMPARE(chartSeries(1), (QList<QPointF>{{1, 20}, {2, 50}}));
        QCOMPARE(chartSeriesName(1), QStringLiteral("速度(笔/分)"));

        // A click on 成绩 orders by score, a second click the other way.
        clickHeader(HistoryTable::Score);
        // The first click sorts ascending.
        QCOMPARE(column(HistoryTable::Score), (QStringList{"60", "85.5"}));
        clickHeader(HistoryTable::Score);
        QCOMPARE(column(HistoryTable::Score), (QStringList{"85.5", "60"}));
        // 序号 numbers the rows as displayed, so after the reversal it still reads 1, 2.
        QCOMPARE(column(HistoryTable::Number), (QStringList{"1", "2"}));

        // Date range: the bounds count, the class goes back to 全部 and keeps the name.
        choose("CmbBj", QStringLiteral("全部"));
        // Widening the class keeps a chosen name that is still in the wider list.
        QCOMPARE(list("CmbXm")->currentText(), QStringLiteral("李四"));
        choose("CmbRq", QStringLiteral("指定日期"));
        child<QDateEdit>(QStringLiteral("DtpKs"))->setDate(QDate(2026, 3, 3));
        child<QDateEdit>(QStringLiteral("DtpJs"))->setDate(QDate(2026, 3, 14));
        // Both bounds count: 03-14 stays at the end date, while 03-02 falls before the start.
        QCOMPARE(column(HistoryTable::Date), (QStringList{"2026-03-14"}));
        choose("CmbXs", QStringLiteral("全部"));
        // With the forms mixed again, 李四's 打地鼠 run on 03-09 joins, and the chart falls back to its
        // note.
        QCOMPARE(column(HistoryTable::Date), (QStringList{"2026-03-14", "2026-03-09"}));
        QVERIFY(!chartNote().isEmpty());
        QVERIFY(m_t->dialogs.shown.isEmpty());

        // F3 exports what the grid shows, in its order, to the file the save dialog returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("李四.csv"));
        // Set before F3, so the save dialog that F3 raises returns this path.
        m_t->dialogs.answerSaveFile(path);
        QTest::keyClick(m_results, Qt::Key_F3);
        // Two entries, the save dialog and then the success message, with nothing in between.
        QCOMPARE(m_t->dialogs.shown.size(), 2);
        const ScriptedDialogs::Shown& save = m_t->dialogs.shown[0];
        QCOMPARE(save.kind, ScriptedDialogs::Shown::SaveFile);
        QCOMPARE(save.title, QStringLiteral("导出成绩"));
        // The default name is 成绩_ plus the ISO date of the test clock, not of the real one.
        QCOMPARE(QFileInfo(save.defaultText).fileName(),
                 QStringLiteral("成绩_") + m_t->clock.wallTime().date().toString(Qt::ISODate) + ".csv");
        QCOMPARE(save.filters.size(), 1);
        QCOMPARE(save.filters[0].patterns, QStringLiteral("*.csv"));
        QCOMPARE(m_t->dialogs.shown[1].title, QStringLiteral("成功"));
        // The count is the grid's rows, 2, and the path is shown with native separators.
        QCOMPARE(m_t->dialogs.shown[1].text, QStringLiteral("已导出 2 条成绩到 ") + QDir::toNativeSeparators(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Split on LF only, so each line keeps its CR; the startsWith checks do not reach it.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // header, two rows, nothing after the last CR LF
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBF序号,记录时间,"));
        // Rows come out in the grid's order, 序号 first, with the newest run on top.
        QVERIFY(lines[1].startsWith("1,2026-03-14,会计1,李四,台帐录入,"));
        QVERIFY(lines[2].startsWith("2,2026-03-09,会计1,李四,打地鼠,"));
        QCOMPARE(lines[3], QByteArray());

        // One student and one module without runs in the dates: nothing to draw, and it says so.
        choose("CmbXs", QStringLiteral("打地鼠"));
        // Only 李四's 03-09 打地鼠 run remains; a single run is enough to draw.
        QCOMPARE(chartSeries(0), (QList<QPointF>{{1, 40}}));
        child<QDateEdit>(QStringLiteral("DtpKs"))->setDate(QDate(2026, 3, 10));
        // A start of 03-10 drops that run and leaves no rows.
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(chartNote(), QStringLiteral("没有可画的成绩"));
    }

    void exportRefusals() {
        addClassroom();
        openResults();
        // Cancelled: nothing written, nothing said.
        QTest::mouseClick(child<QAbstractButton>(QStringLiteral("ImgCmd_0")), Qt::LeftButton);
        // The button is ImgCmd_0, labelled F3导出; with no scripted answer the save dialog comes
        // back cancelled, so it is the only entry logged.
        QCOMPARE(child<QAbstractButton>(QStringLiteral("ImgCmd_0"))->text(), QStringLiteral("F3导出"));
        QCOMPARE(m_t->dialogs.shown.size(), 1);
        QCOMPARE(m_t->dialogs.shown[0].kind, ScriptedDialogs::Shown::SaveFile);
        // A folder that does not exist: the user is told, nothing passes for exported.
        QTemporaryDir dir;
        // The 没有 folder is never created in the temporary dir, so the file cannot be opened.
        const QString path = dir.filePath(QStringLiteral("没有/成绩.csv"));
        m_t->dialogs.answerSaveFile(path);
        QTest::keyClick(m_results, Qt::Key_F3);
        // Three entries: the cancelled save, this save, and the warning.
        QCOMPARE(m_t->dialogs.shown.size(), 3);
        QCOMPARE(m_t->dialogs.shown[2].text,
                 QStringLiteral("无法写入文件，成绩没有导出：") + QDir::toNativeSeparators(path));
        QCOMPARE(m_t->dialogs.shown[2].title, QStringLiteral("失败"));
        QCOMPARE(m_t->dialogs.shown[2].icon, MsgIcon::Warning);
        // No file is left at the path.
        QVERIFY(!QFileInfo::exists(path));
        // No rows: there is nothing to ask a file for.
        choose("CmbRq", QStringLiteral("指定日期"));
        // Dates far past the seeded runs leave the grid empty.
        child<QDateEdit>(QStringLiteral("DtpKs"))->setDate(QDate(2030, 1, 1));
        child<QDateEdit>(QStringLiteral("DtpJs"))->setDate(QDate(2030, 1, 2));
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(summary(), QStringLiteral("没有符合条件的成绩"));
        QTest::keyClick(m_results, Qt::Key_F3);
        // Only one new entry, the message, with no save dialog before it.
        QCOMPARE(m_t->dialogs.shown.size(), 4);
        QCOMPARE(m_t->dialogs.shown[3].text, QStringLiteral("没有可导出的成绩"));
    }

    void failedReadsAreReported() {
        addClassroom();
        openResults();
        // All five seeded runs are shown before the table is renamed.
        QCOMPARE(grid()->model()->rowCount(), 5);
        // The history goes away under the open window: the next filter cannot be read.
        QVERIFY(m_t->database.db.exec(QStringLiteral("ALTER TABLE 历史记录 RENAME TO 旧记录")));
        // The new filter runs the failing read: one error box, an emptied grid and the failure
        // text in the summary instead of stale rows.
        choose("CmbXs", QStringLiteral("打地鼠"));
        QCOMPARE(m_t->dialogs.shown.size(), 1);
        QCOMPARE(m_t->dialogs.shown[0].text, QStringLiteral("读取数据库失败"));
        QCOMPARE(m_t->dialogs.shown[0].title, QStringLiteral("错误"));
        QCOMPARE(m_t->dialogs.shown[0].icon, MsgIcon::Error);
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(summary(), QStringLiteral("读取数据库失败"));
        // Readable again: the next choice shows rows.
        QVERIFY(m_t->database.db.exec(QStringLiteral("ALTER TABLE 旧记录 RENAME TO 历史记录")));
        choose("CmbXs", QStringLiteral("台帐录入"));
        // Four 台帐录入 runs exist, and the dialog count staying at 1 shows that recovery raises no
        // message.
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(m_t->dialogs.shown.size(), 1);

        // F2 on a history that cannot be read says so and opens nothing.
        m_results->close();
        QTRY_VERIFY(m_results.isNull());
        QVERIFY(m_t->database.db.exec(QStringLiteral("ALTER TABLE 历史记录 RENAME TO 旧记录")));
        // F2 reads before it opens: the read fails, the error is shown, and no FrmCjFx child is
        // created.
        QTest::keyClick(m_viewer, Qt::Key_F2);
        QCOMPARE(m_t->dialogs.shown.size(), 2);
        QCOMPARE(m_t->dialogs.shown[1].text, QStringLiteral("读取数据库失败"));
        QVERIFY(!m_viewer->findChild<FrmCjFx*>());
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestFrmCjFx)
#include "test_frmcjfx.moc"
