/*
 * Drives the nine-digit voucher trainer window through Qt Test: each test gets a fresh
 * TestServices, stores books through BookStore, opens the window, then plays it with keys, mouse
 * clicks and a clock the test advances by hand. Books come from placedBook, whose every number
 * encodes its own face, row and page. valueAt therefore gives the right answer for any place, so a
 * test can type right or wrong entries without reading the screen. Checks go through label texts,
 * the window's state machine, the recorded dialogs and rows read back from the history table. init
 * builds the services before each test and cleanup deletes the window before releasing them, so no
 * test sees another's books, clock or dialogs.
 */
#include "ScrollBarClicks.h"
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookReader.h"
#include "vouchers/BookStore.h"
#include "vouchers/VoucherVariant.h"
#include "vouchers/ui/frmHltCp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// A nine-digit book whose numbers name their place: face A row 3 page 21 holds 103021.25.
QString placedBook(int count = 2000) {
    QString text;
    for (int k = 1; k <= count; ++k) {
        // The k-th number's place comes from BookReader::placeOf for the nine-digit kind, so the
        // text follows the order in which the book is read; count only sets how many numbers are
        // written, 2000 by default.
        const BookReader::Place p = BookReader::placeOf(BookKind::nineDigit(), k);
        // Each number is followed by a space; for example face 1, row 3, page 41 gives 100000 +
        // 3000 + 41 = 103041, written as 103041.25.
        text += QString::number(p.face * 100000 + p.row * 1000 + p.page) + QStringLiteral(".25 ");
    }
    return text;
}

// Uses the same formula as placedBook for a single place, so a test types exactly what the book
// holds there, with no thousands separators.
QString valueAt(int face, int row, int page) {
    return QString::number(face * 100000 + row * 1000 + page) + QStringLiteral(".25");
}

} // namespace

// Each slot is a Qt Test case; a slot ending in _data feeds its rows to the slot of the same name
// without the suffix.
class TestFrmHltCp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadFindsOrMakesBooks_data();
    void loadFindsOrMakesBooks();
    void declinedBookLeavesTrainerIdle();
    void damagedBookRefusedBeforeStart();
    void runTypedThroughToFarewell();
    void pauseHidesPagePanel();
    void cancelPutsSettingsBack();
    void tabWalksTheSettingsRowsInOrder();
    void eightyGroupsEndTheRun();
    void timeUpEndsTheRun();
    void stopScoresTheFinalCounts_data();
    void stopScoresTheFinalCounts();
    void startBarsStepTheWayTheyPoint_data();
    void startBarsStepTheWayTheyPoint();
    void closedSettingsTakeNoKeys_data();
    void closedSettingsTakeNoKeys();

private:
    frmHltCp* open();
    void startFixed(const QString& row, const QString& page, bool showData);
    // Reads a label's text by object name; most screen checks below compare these strings.
    QString text(const QString& name) { return requireChild<QLabel>(m_window, name)->text(); }
    QLineEdit* entry() { return requireChild<QLineEdit>(m_window, QStringLiteral("TxtSr")); }
    // Types the digits on the keypad, then the closing key: Plus enters one number and Enter
    // closes the group, as the run test shows.
    void type(const QString& number, Qt::Key key) {
        QTest::keyClicks(entry(), number, Qt::KeypadModifier);
        QTest::keyClick(entry(), key, Qt::KeypadModifier);
    }
    // The end panel's first four lines, LabGg_0 to LabGg_3, which after a run hold range, score,
    // counts and time.
    QStringList announcementLines() {
        QStringList lines;
        for (int i = 0; i < 4; ++i)
            lines << text(QStringLiteral("LabGg_%1").arg(i));
        return lines;
    }

    // Holds the services the window is built from; init recreates them for every test.
    std::unique_ptr<TestServices> m_ts;
    // Kept as a raw pointer and deleted in cleanup, which is why open turns off delete-on-close.
    frmHltCp* m_window = nullptr;
};

void TestFrmHltCp::init() {
    m_ts = std::make_unique<TestServices>();
    // ModuleName is the text that the title label and the history row's form field are later
    // compared with.
    m_ts->context().UserClass = QStringLiteral("3");
    m_ts->context().UserName = QStringLiteral("李明");
    m_ts->context().ModuleName = QStringLiteral("翰林提传票");
}

void TestFrmHltCp::cleanup() {
    // The window was built from m_ts->services, so it is deleted before they are reset.
    delete m_window;
    m_window = nullptr;
    m_ts.reset();
}

frmHltCp* TestFrmHltCp::open() {
    m_window = new frmHltCp(m_ts->services);
    // Without this, closing the window could delete it behind m_window, and cleanup would then
    // delete it a second time.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    m_window->activateWindow();
    // A window that is never exposed only produces a warning here; the test goes on regardless.
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("window not exposed");
    return m_window;
}

void TestFrmHltCp::startFixed(const QString& row, const QString& page, bool showData) {
    // ChkWz turns on a fixed start place read from TxtWz_0 for the row and TxtWz_1 for the page;
    // the face stays at whatever its bar holds.
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->setChecked(true);
    requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_0"))->setText(row);
    requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_1"))->setText(page);
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkXs"))->setChecked(showData);
    // Enter on the first settings panel confirms it and starts a run at once.
    QTest::keyClick(m_window, Qt::Key_Return);
}

void TestFrmHltCp::loadFindsOrMakesBooks_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("expectedBooks");
    QTest::addColumn<QStringList>("dialogs");
    // dialogs lists the texts expected from the recorded dialogs, in the order they were shown.
    const QString none = QStringLiteral("数据库中没有内容，系统将自动产生");
    QTest::newRow("stored book listed") << true << QStringList{"练习本"} << QStringList{};
    QTest::newRow("none stored: one generated")
        << false << QStringList{"新传票"} << QStringList{none, "请给数据块取个名字"};
}

void TestFrmHltCp::loadFindsOrMakesBooks() {
    QFETCH(bool, stored);
    QFETCH(QStringList, expectedBooks);
    QFETCH(QStringList, dialogs);
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    if (stored)
        QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    // A book of another kind is not offered here.
    QVERIFY(BookStore(m_ts->database.db, BookKind::fiveRow())
                .add(QStringLiteral("五排本"), placedBook(500), QStringLiteral("2026-03-14 09:00:00")));
    // The answer has spaces around it, but the book appears as 新传票, so the name is trimmed; with a
    // stored book no dialog is shown and this answer goes unused.
    m_ts->dialogs.answerInput(QStringLiteral(" 新传票 "));
    open();

    QStringList prompts;
    for (const auto& s : m_ts->dialogs.shown)
        prompts << s.text;
    QCOMPARE(prompts, dialogs);
    auto* selector = requireChild<QComboBox>(m_window, QStringLiteral("ComFw"));
    QStringList books;
    for (int i = 0; i < selector->count(); ++i)
        books << selector->itemText(i);
    // Only the nine-digit book is listed; the five-row book added above is filtered out by its
    // kind.
    QCOMPARE(books, expectedBooks);
    // RecordCount is 1 in both rows: either the stored book or the one generated at open.
    QCOMPARE(int(m_ts->context().RecordCount), 1);
    QCOMPARE(text(QStringLiteral("labBt")), QStringLiteral("翰林提传票"));
    // The description shows its own lines, whole and in order, and all of them fit the label.
    auto* description = requireChild<QLabel>(m_window, QStringLiteral("LbTs"));
    QStringList shownLines = description->text().split(QLatin1Char('\n'));
    // Trailing empty lines are dropped, because the label text may end in newlines while the
    // source description, split on CRLF, does not.
    while (!shownLines.isEmpty() && shownLines.last().isEmpty())
        shownLines.removeLast();
    QCOMPARE(shownLines, VoucherVariant::nineDigit().description.split(QStringLiteral("\r\n")));
    // The 100000-pixel height only leaves room to wrap, so the bounding rect reports the height
    // the wrapped text needs at the label's width.
    const QRect needed = description->fontMetrics().boundingRect(QRect(0, 0, description->width(), 100000),
                                                                 Qt::TextWordWrap | Qt::AlignLeft, description->text());
    QVERIFY2(needed.height() <= description->height(),
             qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed.height()).arg(description->height())));
    QVERIFY(!requireChild<QCheckBox>(m_window, QStringLiteral("ChkXs"))->isChecked());
    // The data panel keeps the same books behind the selector's button.
    QTest::mouseClick(requireChild<QPushButton>(m_window, QStringLiteral("CmdSjk")), Qt::LeftButton);
    auto* dataPanel = requireChild<QFrame>(m_window, QStringLiteral("PicDat"));
    QVERIFY(dataPanel->isVisible());
    // One book in the list, matching the selector.
    QCOMPARE(requireChild<QListWidget>(dataPanel, QStringLiteral("List1"))->count(), 1);
    // Enter there starts nothing; Esc closes the data panel and leaves the settings open.
    QTest::keyClick(dataPanel, Qt::Key_Return);
    QVERIFY(m_window->machine().settingsOpen());
    QTest::keyClick(dataPanel, Qt::Key_Escape);
    QVERIFY(!dataPanel->isVisible());
    QVERIFY(m_window->machine().settingsOpen());
}

void TestFrmHltCp::declinedBookLeavesTrainerIdle() {
    const QStringList declined{"数据库中没有内容，系统将自动产生", "请给数据块取个名字",
                               "没有可用的传票数据，请先在“数据管理”中产生或导入传票。"};
    // Returns the dialog texts shown since the last call and then clears the record, so each
    // comparison sees only the prompts of one step.
    const auto prompts = [this] {
        QStringList texts;
        for (const auto& s : m_ts->dialogs.shown)
            texts << s.text;
        m_ts->dialogs.clear();
        return texts;
    };
    open(); // the name is not given: no book
    // Opening with no input answer makes no book, so the three prompts end with the no-data
    // message and the selector stays empty.
    QCOMPARE(prompts(), declined);
    QCOMPARE(requireChild<QComboBox>(m_window, QStringLiteral("ComFw"))->count(), 0);
    // Return tries to start a run, which shows the same three prompts again instead of running.
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(prompts(), declined);
    QCOMPARE(m_window->machine().state(), RunState::Idle);
    QVERIFY(!m_window->trainingArea()->isVisible());
    // After the refusal the frame is left as before: idle, with the training area hidden and Start
    // still available.
    QVERIFY(m_window->machine().enabled(FrameCommand::Start));
}

void TestFrmHltCp::damagedBookRefusedBeforeStart() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    // A 300-number book, against 2000 in the other tests, is stored without complaint but refused
    // when a run starts.
    QVERIFY(store.add(QStringLiteral("残本"), placedBook(300), QStringLiteral("2026-03-14 09:00:00")));
    open();
    // Return on the settings panel starts a run, which here ends in an error message titled by
    // BookReader instead.
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(m_ts->dialogs.lastMessage());
    QCOMPARE(m_ts->dialogs.lastMessage()->title, BookReader::errorTitle());
    QCOMPARE(m_ts->dialogs.lastMessage()->icon, MsgIcon::Error);
    QCOMPARE(m_window->machine().state(), RunState::Idle);
    QVERIFY(!m_window->trainingArea()->isVisible());
}

void TestFrmHltCp::runTypedThroughToFarewell() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    // Row 3, page 21, with data shown; the face is left on its bar, which the labels show as A.
    startFixed(QStringLiteral("3"), QStringLiteral("21"), true);

    const auto* message = m_ts->dialogs.lastMessage();
    QVERIFY(message);
    QCOMPARE(message->text, QStringLiteral("请翻到传票本对应页，确定后开始"));
    QCOMPARE(message->title, QStringLiteral("提示"));
    QCOMPARE(message->icon, MsgIcon::Information);
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QVERIFY(entry()->isVisible());
    QCOMPARE(text(QStringLiteral("LblBt")), QStringLiteral("练习本"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("A面21页3行"));
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("A面[21—40]页3行"));
    QCOMPARE(text(QStringLiteral("LabZS")), QStringLiteral("第1组"));
    // Lby_0 to Lby_19 show the group's 20 values, pages 21 to 40, with thousands separators:
    // 103021.25 becomes 103,021.25.
    QCOMPARE(text(QStringLiteral("Lby_0")), QStringLiteral("103,021.25"));
    QCOMPARE(text(QStringLiteral("Lby_19")), QStringLiteral("103,040.25"));
    // Settings are locked during a run, while Review stays available.
    QVERIFY(!m_window->machine().enabled(FrameCommand::Settings));
    QVERIFY(m_window->machine().enabled(FrameCommand::Review));

    // Right with "+", a slip corrected with "-", then a wrong number closed with Enter.
    type(valueAt(1, 3, 21), Qt::Key_Plus);
    // A right entry marks slot 0 with √, echoes the typed value in Label1_0 and Label1_20, and
    // moves the prompt on to page 22.
    QCOMPARE(text(QStringLiteral("LbDc_0")), QStringLiteral("√"));
    QCOMPARE(text(QStringLiteral("Label1_0")), QStringLiteral("103,021.25"));
    QCOMPARE(text(QStringLiteral("Label1_20")), QStringLiteral("103,021.25"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("A面22页3行"));
    QTest::keyClicks(entry(), QStringLiteral("1030229"), Qt::KeypadModifier);
    // Minus drops the stray last digit, so 1030229 becomes 103022.
    QTest::keyClick(entry(), Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(entry(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QCOMPARE(entry()->text(), QStringLiteral("103022"));
    // 103022 lacks the .25, so it is wrong and slot 1 gets no mark.
    QTest::keyClick(entry(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(text(QStringLiteral("LbDc_1")), QString());
    // Enter closes the group early: the counter moves to group 2, the group counts as wrong, and
    // the prompt jumps to page 41, the first page of the next 20.
    type(QStringLiteral("99"), Qt::Key_Enter);
    QCOMPARE(text(QStringLiteral("LabZS")), QStringLiteral("第2组"));
    QCOMPARE(text(QStringLiteral("lbZq")), QStringLiteral("√0"));
    QCOMPARE(text(QStringLiteral("LbCw")), QStringLiteral("×1"));
    QCOMPARE(text(QStringLiteral("LbZQL")), QStringLiteral("正确率0"));
    QCOMPARE(text(QStringLiteral("LblTs")), QStringLiteral("A面41页3行"));
    QCOMPARE(entry()->text(), QString());

    // 65000 ms shows as 1:5, minutes then unpadded seconds, against the default limit of 5
    // minutes.
    m_ts->clock.advance(65'000);
    m_window->tick(m_ts->clock.nowMs());
    QCOMPARE(text(QStringLiteral("LbTim")), QStringLiteral("1:5"));
    QCOMPARE(text(QStringLiteral("LbTimZ")), QStringLiteral("/ 5"));

    type(valueAt(1, 3, 41), Qt::Key_Plus);
    type(valueAt(1, 3, 42), Qt::Key_Plus);
    // F4 ends the run. The score of 2 matches the two clean numbers of the unfinished second
    // group; the right number inside the failed first group adds nothing. The counts line shows 3
    // right numbers, and 1 failed group holding 1 wrong number.
    QTest::keyClick(m_window, Qt::Key_F4);
    QCOMPARE(m_window->machine().state(), RunState::Ended);
    QCOMPARE(announcementLines(), (QStringList{" 范围：练习本", "得分： 2分。", "√0组3个，×1组1个", "用时：1:5"}));
    QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("训练结束"));
    QVERIFY(!requireChild<QFrame>(m_window, QStringLiteral("PicZong"))->isVisible());

    // Return on the end panel closes it, goes back to Idle and writes one history row with the
    // same counts.
    QTest::keyClick(m_window, Qt::Key_Return); // 再见
    QCOMPARE(m_window->machine().state(), RunState::Idle);
    QList<HistoryEntry> rows;
    QVERIFY(HistoryStore::readNewestFirst(m_ts->database.db, [&](HistoryEntry&& e) { rows.append(e); }));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].form, QStringLiteral("翰林提传票"));
    QCOMPARE(rows[0].module, QStringLiteral("练习"));
    QCOMPARE(rows[0].range, QStringLiteral("练习本"));
    QCOMPARE(rows[0].right, QStringLiteral("3"));
    QCOMPARE(rows[0].wrong, QStringLiteral("1"));
    QCOMPARE(rows[0].score, QStringLiteral("2"));
    QCOMPARE(rows[0].duration, QStringLiteral("1:5"));
    QVERIFY(!entry()->isVisible());
    // Once the run is over, the book title label goes back to its idle text.
    QCOMPARE(text(QStringLiteral("LblBt")), QStringLiteral("zavudido"));

    // Review pages through the stored groups with plain numbers.
    QTest::keyClick(m_window, Qt::Key_F6);
    QVERIFY(requireChild<QFrame>(m_window, QStringLiteral("FraTm"))->isVisible());
    // The two stored groups give two review pages.
    QCOMPARE(text(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
    // Review shows plain values with no separators, unlike the running display.
    QCOMPARE(text(QStringLiteral("Lby_0")), valueAt(1, 3, 21));
    QCOMPARE(text(QStringLiteral("Label1_1")), QStringLiteral("103022"));
    // Slots that were never entered are marked × in review.
    QCOMPARE(text(QStringLiteral("LbDc_2")), QStringLiteral("×"));
    QCOMPARE(text(QStringLiteral("LbDc_20")), QStringLiteral("×"));
    // The back arrow ImgFy_0 is hidden on the first page, and the forward arrow ImgFy_1 is hidden
    // on the last.
    QVERIFY(!requireChild<QPushButton>(m_window, QStringLiteral("ImgFy_0"))->isVisible());
    QVERIFY(requireChild<QPushButton>(m_window, QStringLiteral("ImgFy_1"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(text(QStringLiteral("LabTs3")), QStringLiteral("第2页，共2页"));
    // The range label follows the page: group 2 covers pages 41 to 60.
    QCOMPARE(text(QStringLiteral("LabFw")), QStringLiteral("A面[41—60]页3行"));
    QVERIFY(requireChild<QPushButton>(m_window, QStringLiteral("ImgFy_0"))->isVisible());
    QVERIFY(!requireChild<QPushButton>(m_window, QStringLiteral("ImgFy_1"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_Left);
    QCOMPARE(text(QStringLiteral("LabTs3")), QStringLiteral("第1页，共2页"));
    // A second F6 leaves review and hides the training area.
    QTest::keyClick(m_window, Qt::Key_F6);
    QVERIFY(!m_window->trainingArea()->isVisible());
}

void TestFrmHltCp::pauseHidesPagePanel() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    startFixed(QStringLiteral("1"), QStringLiteral("1"), true);
    auto* pagePanel = requireChild<QFrame>(m_window, QStringLiteral("FraTm"));
    QVERIFY(pagePanel->isVisible());
    // Escape in the entry box pauses the run; the page panel stays hidden until Return resumes it.
    QTest::keyClick(entry(), Qt::Key_Escape);
    QCOMPARE(m_window->machine().state(), RunState::Paused);
    QVERIFY(!pagePanel->isVisible());
    QCOMPARE(text(QStringLiteral("LabGg_3")), QStringLiteral("\""));
    QTest::keyClick(m_window, Qt::Key_Return); // 继续玩
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QVERIFY(pagePanel->isVisible());
    // Keys go to the entry box even when the focus strayed.
    QTest::keyClick(m_window, Qt::Key_1, Qt::KeypadModifier);
    QCOMPARE(entry()->text(), QStringLiteral("1"));
    // F6 during a run toggles the page panel.
    QTest::keyClick(m_window, Qt::Key_F6);
    QVERIFY(!pagePanel->isVisible());
    QTest::keyClick(m_window, Qt::Key_F6);
    QVERIFY(pagePanel->isVisible());
}

// The start-position rows are added after the frame's own rows; Tab must still go down the panel.
void TestFrmHltCp::tabWalksTheSettingsRowsInOrder() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("甲本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    auto* selector = requireChild<QComboBox>(m_window, QStringLiteral("ComFw"));
    // Focus is set and awaited so the Tab walk starts from the selector.
    selector->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), selector);
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        // Each Tab goes to whatever holds focus, and the widget that gets focus next is recorded.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("ChkWz"), QStringLiteral("ChkTs"), QStringLiteral("ChkXs"),
                                   QStringLiteral("TxtSj")}));
}

void TestFrmHltCp::cancelPutsSettingsBack() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("甲本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    QVERIFY(store.add(QStringLiteral("乙本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    // ImgCs_0 closes the settings shown at open without starting a run, leaving the trainer Idle.
    QTest::mouseClick(requireChild<QPushButton>(m_window, QStringLiteral("ImgCs_0")), Qt::LeftButton);
    QCOMPARE(m_window->machine().state(), RunState::Idle);
    // Reopens the settings through the frame command, then changes every field.
    m_window->invoke(FrameCommand::Settings);
    auto* selector = requireChild<QComboBox>(m_window, QStringLiteral("ComFw"));
    auto* showData = requireChild<QCheckBox>(m_window, QStringLiteral("ChkXs"));
    auto* fullPrompt = requireChild<QCheckBox>(m_window, QStringLiteral("ChkTs"));
    auto* percent = requireChild<QCheckBox>(m_window, QStringLiteral("ChkBf"));
    auto* minutes = requireChild<QLineEdit>(m_window, QStringLiteral("TxtSj"));
    auto* startAt = requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"));
    selector->setCurrentIndex(1);
    showData->setChecked(true);
    fullPrompt->setChecked(true);
    percent->setChecked(true);
    minutes->setText(QStringLiteral("9"));
    startAt->setChecked(true);
    // Escape cancels: the selector goes back to index 0, the boxes are cleared and the minutes
    // return to 5.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!m_window->machine().settingsOpen());
    QCOMPARE(selector->currentIndex(), 0);
    QVERIFY(!showData->isChecked());
    QVERIFY(!fullPrompt->isChecked());
    QVERIFY(!percent->isChecked());
    QCOMPARE(minutes->text(), QStringLiteral("5"));
    QVERIFY(startAt->isChecked()); // the start position is not remembered

    // A start field left out of range is reported and keeps the focus.
    m_window->invoke(FrameCommand::Settings);
    auto* row = requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_0"));
    row->setFocus();
    // Row 6 is out of range; moving focus away runs the check.
    row->setText(QStringLiteral("6"));
    m_ts->dialogs.clear();
    fullPrompt->setFocus();
    QCOMPARE(m_ts->dialogs.messageTexts(), QStringList{"数据格式不对，请检查"});
    // QTRY_VERIFY polls, so the focus may come back only after the event loop has run.
    QTRY_VERIFY(row->hasFocus());
    auto* faceBar = requireChild<QScrollBar>(m_window, QStringLiteral("VSWz_2"));
    auto* face = requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_2"));
    // Face bar values map to letters: 1 is A, 2 is B, 3 is C.
    faceBar->setValue(3);
    QCOMPARE(face->text(), QStringLiteral("C"));
    // A face letter typed into the field moves the spinner that Start reads.
    row->setText(QStringLiteral("2"));
    face->setFocus();
    // Row 2 is in range, so leaving the face field shows no message, and B sets the bar to 2.
    face->setText(QStringLiteral("B"));
    m_ts->dialogs.clear();
    fullPrompt->setFocus();
    QVERIFY(m_ts->dialogs.shown.isEmpty());
    QCOMPARE(faceBar->value(), 2);
}

void TestFrmHltCp::eightyGroupsEndTheRun() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    startFixed(QStringLiteral("1"), QStringLiteral("1"), false);
    // 79 Enters close groups 1 to 79 with nothing typed; the run is still going at group 80.
    for (int g = 1; g < 80; ++g)
        QTest::keyClick(entry(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_window->machine().state(), RunState::Running);
    QCOMPARE(text(QStringLiteral("LabZS")), QStringLiteral("第80组"));
    // Closing the 80th group ends the run: 80 failed groups and no numbers.
    QTest::keyClick(entry(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_window->machine().state(), RunState::Ended);
    QCOMPARE(text(QStringLiteral("LabGg_2")), QStringLiteral("√0组0个，×80组0个"));
}

void TestFrmHltCp::timeUpEndsTheRun() {
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    // A one-minute run; with ChkBf on, the score uses the Txt60 and txt100 fields, and the 4 is
    // the figure used in the check below.
    requireChild<QLineEdit>(m_window, QStringLiteral("TxtSj"))->setText(QStringLiteral("1"));
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkBf"))->setChecked(true);
    requireChild<QLineEdit>(m_window, QStringLiteral("Txt60"))->setText(QStringLiteral("4"));
    requireChild<QLineEdit>(m_window, QStringLiteral("txt100"))->setText(QStringLiteral("8"));
    startFixed(QStringLiteral("2"), QStringLiteral("7"), false);
    for (int page = 7; page < 10; ++page)
        type(valueAt(requireChild<QScrollBar>(m_window, QStringLiteral("VSWz_2"))->value(), 2, page), Qt::Key_Plus);
    m_ts->clock.advance(30'000);
    m_window->tick(m_ts->clock.nowMs());
    // Halfway through, the running score still reads 0 with the group unfinished; the end below
    // scores it.
    QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("0分"));
    m_ts->clock.advance(30'000);
    // Another 30 s reaches the 1-minute limit, and the run ends.
    m_window->tick(m_ts->clock.nowMs());
    QCOMPARE(m_window->machine().state(), RunState::Ended);
    // Three clean numbers of an unfinished group on the 100-point scale: 3 × 60 / 4, unrounded.
    QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("得分： 45分。"));
    // 60000 ms shows as 1:0.
    QCOMPARE(text(QStringLiteral("LabGg_3")), QStringLiteral("用时：1:0"));
}

// The start-position bars step the way their arrows point: up raises the row, the page and the
// face letter.
void TestFrmHltCp::startBarsStepTheWayTheyPoint_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    // Each row first sets its bar to 3, so up shows 4 (or D for the face) and down shows 2 (or B).
    QTest::addRow("row up") << 0 << true << "4";
    QTest::addRow("row down") << 0 << false << "2";
    QTest::addRow("page up") << 1 << true << "4";
    QTest::addRow("page down") << 1 << false << "2";
    QTest::addRow("face up") << 2 << true << "D";
    QTest::addRow("face down") << 2 << false << "B";
}

void TestFrmHltCp::startBarsStepTheWayTheyPoint() {
    QFETCH(int, index);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    requireChild<QCheckBox>(m_window, QStringLiteral("ChkWz"))->setChecked(true);
    auto* bar = requireChild<QScrollBar>(m_window, QStringLiteral("VSWz_%1").arg(index));
    bar->setValue(3);
    // Clicks the arrow chosen by up; the linked field is then compared.
    clickScrollBarArrow(bar, up);
    QCOMPARE(requireChild<QLineEdit>(m_window, QStringLiteral("TxtWz_%1").arg(index))->text(), shown);
}

// The minutes field that had the cursor when the settings closed takes none of the keys typed
// afterwards, on the idle screen or under the end panel: no "57", no warning.
void TestFrmHltCp::closedSettingsTakeNoKeys_data() {
    QTest::addColumn<bool>("playFirst");
    QTest::addRow("idle screen") << false;
    QTest::addRow("under the end panel") << true;
}

void TestFrmHltCp::closedSettingsTakeNoKeys() {
    QFETCH(bool, playFirst);
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    auto* minutes = requireChild<QLineEdit>(m_window, QStringLiteral("TxtSj"));
    // The cursor is in the minutes field when the settings close.
    minutes->setFocus();
    if (playFirst) {
        // Return there confirms the settings and starts a run; F4 below ends it at once.
        QTest::keyClick(minutes, Qt::Key_Return); // confirms and starts
        QCOMPARE(m_window->machine().state(), RunState::Running);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("训练结束"));
    } else {
        QTest::mouseClick(requireChild<QPushButton>(m_window, QStringLiteral("ImgCs_0")), Qt::LeftButton);
        QCOMPARE(m_window->machine().state(), RunState::Idle);
    }
    m_ts->dialogs.clear();
    // 7 and then 3 go to whatever has focus, or to the window if nothing does.
    for (Qt::Key k : {Qt::Key_7, Qt::Key_3}) {
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        QTest::keyClick(focused, k, Qt::KeypadModifier);
    }
    // 5 is the untouched default: neither key reached the closed field.
    QCOMPARE(minutes->text(), QStringLiteral("5"));
    QVERIFY(m_ts->dialogs.shown.isEmpty());
}

// However the run stops, the numbers typed since the last tick count, nothing typed after the
// stop reaches the entry box, and panel, status strip and history row show the same score.
void TestFrmHltCp::stopScoresTheFinalCounts_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("F4") << "F4";
    QTest::addRow("停止") << "停止";
    QTest::addRow("不玩了") << "不玩了";
    QTest::addRow("time-up") << "time-up";
}

void TestFrmHltCp::stopScoresTheFinalCounts() {
    QFETCH(QString, how);
    BookStore store(m_ts->database.db, BookKind::nineDigit());
    QVERIFY(store.add(QStringLiteral("练习本"), placedBook(), QStringLiteral("2026-03-14 09:00:00")));
    open();
    startFixed(QStringLiteral("1"), QStringLiteral("1"), false);
    // The tick comes before the three entries, so all three are typed after the last tick.
    m_ts->clock.advance(1'000);
    m_window->tick(m_ts->clock.nowMs());
    for (int page = 1; page <= 3; ++page)
        type(valueAt(1, 1, page), Qt::Key_Plus);
    QTest::keyClicks(entry(), QStringLiteral("1010"), Qt::KeypadModifier); // not entered yet
    if (how == QStringLiteral("F4")) {
        QTest::keyClick(entry(), Qt::Key_F4);
    } else if (how == QStringLiteral("停止")) {
        // The 停止 row triggers the cz_3 action directly.
        requireChild<QAction>(m_window, QStringLiteral("cz_3"))->trigger();
    } else if (how == QStringLiteral("不玩了")) {
        // F3, then Escape on whatever has focus after it.
        QTest::keyClick(entry(), Qt::Key_F3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // 299000 ms plus the first 1000 makes 300000, the 5-minute default, so the run ends on
        // time.
        m_ts->clock.advance(299'000);
        m_window->tick(m_ts->clock.nowMs());
    }
    QCOMPARE(text(QStringLiteral("LabGg_6")), QStringLiteral("训练结束"));
    // Keys pressed after the end do not reach the entry box, which keeps the unentered 1010.
    QTest::keyClicks(entry(), QStringLiteral("44"), Qt::KeypadModifier);
    QTest::keyClick(entry(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(entry()->text(), QStringLiteral("1010"));
    // Three clean numbers of the unfinished group score 3 on the plain scale, and the panel, the
    // status strip LbFs and the history row all agree.
    QCOMPARE(text(QStringLiteral("LabGg_1")), QStringLiteral("得分： 3分。"));
    QCOMPARE(text(QStringLiteral("LabGg_2")), QStringLiteral("√0组3个，×0组0个"));
    QCOMPARE(text(QStringLiteral("LbFs")), QStringLiteral("3分"));
    QTest::keyClick(m_window, Qt::Key_Return); // 再见
    QList<HistoryEntry> rows;
    QVERIFY(HistoryStore::readNewestFirst(m_ts->database.db, [&](HistoryEntry&& e) { rows.append(e); }));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].right, QStringLiteral("3"));
    QCOMPARE(rows[0].wrong, QStringLiteral("0"));
    QCOMPARE(rows[0].score, QStringLiteral("3"));
}

QTEST_MAIN(TestFrmHltCp)
#include "test_frmhltcp.moc"
