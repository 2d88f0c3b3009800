/*
 * Exercises DataPanel inside a bare 800×600 host window, with a QComboBox standing in as the
 * trainer's book selector. Each test starts from three five-row books added in init(), opens the
 * panel for one book kind, then clicks titles and the five buttons while the test dialogs supply
 * answers to input prompts. checkInStep is called after each change to confirm that the titles
 * list, the selector and the controller's titles agree, and that the id list matches the
 * controller's ids.
 */
#include "TestServices.h"
#include "platform/ui/Fonts.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookStore.h"
#include "vouchers/ui/DataPanel.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Item texts in display order, so list widgets and the combo box compare as plain QStringLists.
QStringList itemsOf(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
QStringList itemsOf(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

class TestDataPanelWidget : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestServices> m_ts;
    std::unique_ptr<QWidget> m_window;
    QComboBox* m_selector = nullptr;
    DataPanel* m_panel = nullptr;

    // Builds a fresh host on each call. reload() must succeed before the window is shown, and the
    // panel stays hidden until showPanel().
    void open(const BookKind& kind) {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        m_selector = new QComboBox(m_window.get());
        m_selector->setObjectName(QStringLiteral("ComFw"));
        m_panel = new DataPanel(m_ts->services, kind, m_window.get());
        m_panel->setBookSelector(m_selector);
        QVERIFY(m_panel->reload());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QListWidget* titles() { return requireChild<QListWidget>(m_panel, QStringLiteral("List1")); }
    QListWidget* ids() { return requireChild<QListWidget>(m_panel, QStringLiteral("List2")); }
    QPushButton* button(int i) { return requireChild<QPushButton>(m_panel, QStringLiteral("CmdDat_%1").arg(i)); }
    // Clicks the centre of the row's rectangle on the viewport, so selection goes through the
    // list's own mouse handling.
    void clickTitle(int row) {
        QListWidget* list = titles();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Ids appear as decimal text in the second list, one per title, in the controller's order.
    void checkInStep() {
        QCOMPARE(itemsOf(titles()), itemsOf(m_selector));
        QCOMPARE(itemsOf(titles()), m_panel->controller().titles());
        QStringList numbers;
        for (qint64 id : m_panel->controller().ids())
            numbers << QString::number(id);
        QCOMPARE(itemsOf(ids()), numbers);
    }

private slots:
    void initTestCase() { installChineseFonts(); }
    void init() {
        m_ts = std::make_unique<TestServices>();
        BookStore books(m_ts->database.db, BookKind::fiveRow());
        for (const char* title : {"乙本", "甲本", "丙本"})
            books.add(QString::fromUtf8(title), QStringLiteral("1 "), QString());
    }
    // The window, with the panel built on m_ts->services, is destroyed before the services.
    void cleanup() {
        m_window.reset();
        m_ts.reset();
    }

    void controlsAndLoad() {
        open(BookKind::fiveRow());
        QCOMPARE(m_panel->objectName(), QStringLiteral("PicDat"));
        // Buttons 0–4 are generate, import, delete, rename and close; the tests below click 0, 2,
        // 3 and 4.
        const char* const captions[] = {"产生", "导入", "删除", "改名", "关闭"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(button(i)->text(), QString::fromUtf8(captions[i]));
        QVERIFY(!m_panel->isVisible());
        checkInStep();
        QCOMPARE(titles()->count(), 3);

        m_panel->showPanel();
        QVERIFY(m_panel->isVisible());
        // Delete and rename stay disabled until a title is selected.
        QVERIFY(!button(2)->isEnabled());
        QVERIFY(!button(3)->isEnabled());
        // The panel lies inside the trainer's window.
        QVERIFY(m_window->rect().contains(m_panel->geometry()));
        // When the environment variable is set, its value is the path where a screenshot of the
        // host window is saved.
        if (qEnvironmentVariableIsSet("TALLVEX_SHOT"))
            m_window->grab().save(qEnvironmentVariable("TALLVEX_SHOT"));
    }

    void clickingATitleEnablesDeleteAndRename() {
        open(BookKind::fiveRow());
        m_panel->showPanel();
        clickTitle(2);
        QVERIFY(button(2)->isEnabled());
        QVERIFY(button(3)->isEnabled());
        QCOMPARE(ids()->currentRow(), 2);
        QCOMPARE(m_panel->controller().selected(), 2);
    }

    // The selector is set to index 1 before generating. Nine-digit has only the two books added
    // below and switches to the new top book, index 0. Five-row has three and keeps its choice,
    // which the new top item pushes from index 1 to 2.
    void generateRenameDeleteKeepTheSelectorInStep_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("choiceAfterGenerate");
        // The nine-digit trainer takes a new book at once; the others keep their choice until Close.
        QTest::newRow("dere") << int(BookKindId::NineDigit) << 0;
        QTest::newRow("百张五排") << int(BookKindId::FiveRow) << 2;
    }
    void generateRenameDeleteKeepTheSelectorInStep() {
        QFETCH(int, kind);
        QFETCH(int, choiceAfterGenerate);
        const BookKind& k = BookKind::of(BookKindId(kind));
        // These two books give the nine-digit kind its own list; the three five-row books from
        // init() do not appear in it.
        BookStore(m_ts->database.db, BookKind::nineDigit())
            .add(QStringLiteral("九位一"), QStringLiteral("1 "), QString());
        BookStore(m_ts->database.db, BookKind::nineDigit())
            .add(QStringLiteral("九位二"), QStringLiteral("1 "), QString());
        open(k);
        m_selector->setCurrentIndex(1);
        m_panel->showPanel();
        QSignalSpy closed(m_panel, &DataPanel::closed);

        // answerInput queues the name that the generate prompt will receive, and the new book
        // appears first in the selector.
        m_ts->dialogs.answerInput(QStringLiteral("新书"));
        QTest::mouseClick(button(0), Qt::LeftButton);
        QCOMPARE(m_selector->itemText(0), QStringLiteral("新书"));
        QCOMPARE(m_selector->currentIndex(), choiceAfterGenerate);
        checkInStep();

        clickTitle(0);
        m_ts->dialogs.answerInput(QStringLiteral("改过的名字"));
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(m_selector->itemText(0), QStringLiteral("改过的名字"));
        checkInStep();

        // Deleting the selected row shortens every list by one and clears the selection, so delete
        // is disabled again.
        const int before = titles()->count();
        clickTitle(1);
        QTest::mouseClick(button(2), Qt::LeftButton);
        QCOMPARE(titles()->count(), before - 1);
        QVERIFY(!button(2)->isEnabled());
        checkInStep();

        // A different choice is made just before Close, to show that Close replaces it after
        // changes; closeWithoutChangesKeepsTheChoice shows the other case.
        m_selector->setCurrentIndex(1);
        QTest::mouseClick(button(4), Qt::LeftButton);
        QVERIFY(!m_panel->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m_selector->currentIndex(), 0); // a book was added while the panel was open
        QCOMPARE(m_panel->idAt(0), m_panel->controller().ids().value(0));
    }

    void closeWithoutChangesKeepsTheChoice() {
        open(BookKind::fiveRow());
        m_selector->setCurrentIndex(2);
        m_panel->showPanel();
        QTest::mouseClick(button(4), Qt::LeftButton);
        QCOMPARE(m_selector->currentIndex(), 2);
    }
};

QTEST_MAIN(TestDataPanelWidget)
#include "test_datapanel.moc"
