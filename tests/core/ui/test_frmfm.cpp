/*
 * Drives the FrmFm start-up menu against TestServices. openMenu builds the menu with a module
 * factory that only records the item number it is asked for and returns a named empty widget, and
 * a QSignalSpy counts endProgram. Tests seed the 用户 table with addUser or fill, call load, then
 * act through mouse clicks on named children and key presses sent to whatever has focus. Before
 * the first login the login panel is open and the menu ignores keys and item clicks; after a login
 * a keyboard selection moves over items 0 to 8, and the ImgLink marker shows the item in play.
 */
#include "core/MenuDescription.h"
#include "core/ui/FrmFm.h"
#include "core/ui/FrmLsJl.h"
#include "core/ui/MenuItemsPanel.h"

#include "TestServices.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Shown = ScriptedDialogs::Shown;

// Each test function gets fresh services from init, so the user table starts empty.
class TestFrmFm : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> m_t;
    std::unique_ptr<FrmFm> m_fm;
    // Created right after the menu and before load, so an endProgram emitted during load is
    // counted too.
    std::unique_ptr<QSignalSpy> m_ended;
    QList<int> m_opened; // items the module factory was asked for

    TrainingContext& ctx() { return m_t->context(); }
    ScriptedDialogs& dialogs() { return m_t->dialogs; }

    // A null QVariant class stores SQL NULL, which the list shows as an empty class before the
    // separator.
    void addUser(const QString& name, const QVariant& className) {
        QVERIFY(m_t->database.db.exec(QStringLiteral("INSERT INTO 用户 (姓名, 学号, 班级) VALUES (?, '', ?)"),
                                      {name, className}));
    }

    // Sixty rows of one table, enough for it to end the file with pages of its own.
    void fill(const QString& insertTwoValues) {
        Database& db = m_t->database.db;
        // The lambda stops at the first failed insert and reports false, so the QVERIFY fails
        // instead of passing with fewer rows.
        QVERIFY(db.transaction([&] {
            for (int i = 0; i < 60; ++i)
                if (!db.exec(insertTwoValues, {QStringLiteral("学生%1").arg(i), QString(40, QLatin1Char('x'))}))
                    return false;
            return true;
        }));
    }

    // The menu as the program shows it after start-up.
    void openMenu() {
        // The factory records the requested item and returns a plain widget named Module<n> for
        // the menu to show.
        m_fm = std::make_unique<FrmFm>(m_t->services, [this](int item) -> QWidget* {
            m_opened.append(item);
            auto* module = new QWidget;
            module->setObjectName(QStringLiteral("Module%1").arg(item));
            return module;
        });
        m_ended = std::make_unique<QSignalSpy>(m_fm.get(), &FrmFm::endProgram);
        // load must succeed here; tests of a failing load build their own FrmFm on the stack
        // instead.
        QVERIFY(m_fm->load());
        m_fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fm.get()));
    }

    template <typename T = QWidget> T* child(const QString& name) { return requireChild<T>(m_fm.get(), name); }
    QListWidget* list() { return child<QListWidget>(QStringLiteral("List1")); }
    QPushButton* button(const char* name) { return child<QPushButton>(QString::fromLatin1(name)); }
    QWidget* item(int index) { return child<QWidget>(QStringLiteral("CmdMl_%1").arg(index)); }
    // A panel counts as open when its group box, FraLx or FraZc, is visible.
    bool loginOpen() { return child<QGroupBox>(QStringLiteral("FraLx"))->isVisible(); }
    bool registerOpen() { return child<QGroupBox>(QStringLiteral("FraZc"))->isVisible(); }

    void clickEntry(int row) {
        QListWidget* l = list();
        // Clicks the centre of the entry's visual rect, which is a real user selection rather than
        // setCurrentRow.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    void logInAs(int row) {
        clickEntry(row);
        // Choosing an entry enables CmdLx_0, and clicking it logs in and must close the login
        // panel.
        QVERIFY(button("CmdLx_0")->isEnabled());
        QTest::mouseClick(button("CmdLx_0"), Qt::LeftButton);
        QVERIFY(!loginOpen());
    }

    void type(const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(QString::fromLatin1(box));
        edit->setFocus();
        // One press carries the whole string as its event text, which the line edit inserts at
        // once; no release follows.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to the focused widget, as a real key would, and fall back to the menu when
        // nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_fm.get();
        QTest::keyClick(target, Qt::Key(k), mods);
    }

    // Where the marker stands: the item whose left edge it touches at that item's top.
    int markerItem() {
        auto* marker = child<QLabel>(QStringLiteral("ImgLink"));
        if (!marker->isVisible())
            return -1;
        // Returns -1 while the marker is hidden and -2 when it is shown but next to none of items
        // 0 to 10. A match needs the marker's right edge on the item's left edge and equal tops.
        for (int i = 0; i < 11; ++i)
            if (item(i)->x() == marker->x() + marker->width() && item(i)->y() == marker->y())
                return i;
        return -2;
    }

private Q_SLOTS:
    void init() {
        m_t = std::make_unique<TestServices>();
        m_opened.clear();
    }
    void cleanup() {
        // The spy watches the menu, so it goes first, then the menu, then the services the menu
        // was built on.
        m_ended.reset();
        m_fm.reset();
        m_t.reset();
    }

    void loadingListsUsersNewestOnTopWithTheLoginPanelOpen() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        addUser(QStringLiteral("李四"), QVariant());
        openMenu();
        QCOMPARE(m_fm->windowTitle(), QStringLiteral("Tallvex"));
        QVERIFY(m_fm->windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect screen = m_fm->screen()->geometry();
        // Centred across and a quarter of the spare height down: on a 1920×1080 screen an 800×600
        // window lands at x = 560, y = 120.
        QCOMPARE(m_fm->x(), screen.left() + (screen.width() - m_fm->width()) / 2);
        QCOMPARE(m_fm->y(), screen.top() + (screen.height() - m_fm->height()) / 4);
        QCOMPARE(child<QLabel>(QStringLiteral("LabKz_0"))->text(), QStringLiteral("×"));
        QCOMPARE(child<QLabel>(QStringLiteral("LabKz_1"))->text(), QStringLiteral("_"));
        QCOMPARE(child<QLabel>(QStringLiteral("LbTshi"))->text(), MenuDescription::layout(MenuDescription::text()));
        QCOMPARE(list()->count(), 2);
        // Newest on top: 李四 was added second yet comes first. Entries read class, " _ ", name, and
        // a NULL class leaves only a leading space.
        QCOMPARE(list()->item(0)->text(), QStringLiteral(" _ 李四"));
        QCOMPARE(list()->item(1)->text(), QStringLiteral("会计1班 _ 张三"));
        // RecordCount follows the number of users loaded.
        QCOMPARE(ctx().RecordCount, 2);
        QVERIFY(loginOpen());
        QVERIFY(child<QLabel>(QStringLiteral("ImgKJ"))->isVisible());
        QVERIFY(!registerOpen());
        // Login (CmdLx_0) and remove (CmdLx_2) wait for a chosen entry, while CmdLx_1 and CmdLx_3
        // work at once.
        QVERIFY(!button("CmdLx_0")->isEnabled());
        QVERIFY(!button("CmdLx_2")->isEnabled());
        QVERIFY(button("CmdLx_1")->isEnabled());
        QVERIFY(button("CmdLx_3")->isEnabled());
        // No keyboard selection exists until the first login.
        QCOMPARE(m_fm->keyboardSelection(), -1);
        QVERIFY(dialogs().shown.isEmpty());
        for (int i = 0; i < 11; ++i)
            QVERIFY(item(i)->isVisible());
        clickEntry(1);
        QVERIFY(button("CmdLx_0")->isEnabled());
        QVERIFY(button("CmdLx_2")->isEnabled());
    }

    void missingDatabaseEndsTheProgramAfterTheMessage() {
        // The connection is closed before the file is removed, so nothing holds it open.
        m_t->database.db.close();
        QVERIFY(QFile::remove(ctx().DbPath));
        // Load fails before any module is asked for, so this factory can return nullptr.
        FrmFm fm(m_t->services, [](int) { return nullptr; });
        QSignalSpy ended(&fm, &FrmFm::endProgram);
        // load returns false and emits endProgram exactly once; the message is the path followed
        // by the text, with a Warning icon.
        QVERIFY(!fm.load());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(dialogs().shown.size(), 1);
        QCOMPARE(dialogs().shown[0].text, ctx().DbPath + QStringLiteral("找不到初始化数据库"));
        QCOMPARE(dialogs().shown[0].title, QStringLiteral("错误"));
        QCOMPARE(dialogs().shown[0].icon, MsgIcon::Warning);
    }

    // A damaged page under the user list: the list is not shown as empty, the program ends.
    void damagedUserListEndsTheProgram() {
        fill(QStringLiteral("INSERT INTO 用户 (姓名, 学号, 班级) VALUES (?, ?, '会计1班')"));
        m_t->database.damageLastPage();
        FrmFm fm(m_t->services, [](int) { return nullptr; });
        QSignalSpy ended(&fm, &FrmFm::endProgram);
        // Damage ends the program the same way as a missing file, but the message carries an Error
        // icon.
        QVERIFY(!fm.load());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("数据库已损坏，无法打开")});
        QCOMPARE(dialogs().shown[0].title, QStringLiteral("错误"));
        QCOMPARE(dialogs().shown[0].icon, MsgIcon::Error);
    }

    // After the menu shows, the whole file is checked in the background; a damaged history is
    // found there, before anyone trains on it.
    void backgroundCheckFindsDamage_data() {
        QTest::addColumn<bool>("damaged");
        QTest::addRow("sound file") << false;
        QTest::addRow("damaged history") << true;
    }
    void backgroundCheckFindsDamage() {
        QFETCH(bool, damaged);
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        // The sixty rows are history, and in both cases the user list still loads whole with no
        // message.
        fill(QStringLiteral("INSERT INTO 历史记录 (记录时间, 姓名, 考试范围) VALUES ('2026-03-01', ?, ?)"));
        if (damaged)
            m_t->database.damageLastPage();
        openMenu();
        QCOMPARE(list()->count(), 1); // the user list is whole
        QVERIFY(dialogs().shown.isEmpty());
        // The spy is attached only after checkDatabaseSoundness returns, so the check must report
        // finished later from the event loop, not within the call; wait gives it up to ten
        // seconds.
        m_fm->checkDatabaseSoundness();
        auto* check = m_fm->findChild<SoundnessCheck*>();
        QVERIFY(check);
        QSignalSpy finished(check, &SoundnessCheck::finished);
        QVERIFY(finished.wait(10000));
        if (!damaged) {
            QVERIFY(dialogs().shown.isEmpty());
            QCOMPARE(m_ended->count(), 0);
            return;
        }
        // Damage found in the background raises the same message as damage found in load, ends the
        // program once and leaves the database flagged as damaged.
        QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("数据库已损坏，无法打开")});
        QCOMPARE(m_ended->count(), 1);
        QVERIFY(m_t->database.db.isDamaged());
    }

    void loginSetsTheUserAndStartsTheKeyboard() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        addUser(QStringLiteral("乙"), QStringLiteral("A _ B")); // a class with the separator in it
        openMenu();
        logInAs(0);
        // 乙 was added last and so is row 0. Splitting its entry "A _ B _ 乙" at the first separator
        // would give class "A", which the expected values rule out.
        QCOMPARE(ctx().UserClass, QStringLiteral("A _ B"));
        QCOMPARE(ctx().UserName, QStringLiteral("乙"));
        // Logging in hides ImgKJ and starts the keyboard on item 0, with the marker beside it.
        QVERIFY(!child<QLabel>(QStringLiteral("ImgKJ"))->isVisible());
        QCOMPARE(m_fm->keyboardSelection(), 0);
        QCOMPARE(markerItem(), 0);
        QVERIFY(m_ended->isEmpty());

        // A second login keeps the keyboard where it was.
        key(Qt::Key_6, Qt::KeypadModifier);
        QTest::mouseClick(item(10), Qt::LeftButton);
        QVERIFY(loginOpen());
        QVERIFY(!button("CmdLx_0")->isEnabled());
        logInAs(1);
        QCOMPARE(ctx().UserClass, QStringLiteral("会计1班"));
        QCOMPARE(ctx().UserName, QStringLiteral("张三"));
        QCOMPARE(m_fm->keyboardSelection(), 6);
    }

    void cancel_data() {
        QTest::addColumn<bool>("loggedInBefore");
        QTest::addColumn<bool>("byKey");
        QTest::addRow("before the first login, clicked") << false << false;
        QTest::addRow("before the first login, Esc does nothing") << false << true;
        QTest::addRow("after a login, clicked") << true << false;
        QTest::addRow("after a login, Esc") << true << true;
    }
    void cancel() {
        QFETCH(bool, loggedInBefore);
        QFETCH(bool, byKey);
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        if (loggedInBefore) {
            logInAs(0);
            // After a login, item 10 reopens the login panel, and cancel is enabled there.
            QTest::mouseClick(item(10), Qt::LeftButton);
            QVERIFY(loginOpen());
            QVERIFY(button("CmdLx_3")->isEnabled());
        }
        if (byKey)
            key(Qt::Key_Escape);
        else
            QTest::mouseClick(button("CmdLx_3"), Qt::LeftButton);
        if (!loggedInBefore && !byKey) {
            QCOMPARE(m_ended->count(), 1); // nobody to return to: the program ends
            return;
        }
        // After a login, a click and Esc both close the panel and hide ImgKJ without ending
        // anything.
        QVERIFY(m_ended->isEmpty());
        QCOMPARE(loginOpen(), !loggedInBefore); // before any login every key is ignored
        QCOMPARE(child<QLabel>(QStringLiteral("ImgKJ"))->isVisible(), !loggedInBefore);
    }

    void registerUser_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("topEntry"); // empty when refused
        // An empty class is accepted and shows as a leading space before the separator.
        QTest::addRow("two-character name") << "李明"
                                            << ""
                                            << "用户注册成功"
                                            << "注册" << int(MsgIcon::Information) << " _ 李明";
        QTest::addRow("one-character name") << "李"
                                            << "会计1班"
                                            << "请填写规范的姓名"
                                            << "警告" << int(MsgIcon::Error) << "";
        // The name is trimmed before its length is checked, so "  李 " counts as one character and
        // is refused like "李".
        QTest::addRow("name padded to one character") << "  李 "
                                                      << ""
                                                      << "请填写规范的姓名"
                                                      << "警告" << int(MsgIcon::Error) << "";
        // A name is refused when it exists in any class; this refusal box has no title and no
        // icon.
        QTest::addRow("name exists in another class") << "张三"
                                                      << "金融2班"
                                                      << "该用户已经存在，请选择其他名字。"
                                                      << "" << int(MsgIcon::None) << "";
        // Quotes reach the table and the list unchanged.
        QTest::addRow("quotes") << "O'Neil \"Bo\""
                                << "会'计"
                                << "用户注册成功"
                                << "注册" << int(MsgIcon::Information) << "会'计 _ O'Neil \"Bo\"";
    }
    void registerUser() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, topEntry);
        // 张三 is always present, so every refused case still finds exactly one row.
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        QVERIFY(registerOpen());
        QVERIFY(!loginOpen());
        // The new-user panel takes the login panel's place, at the same x.
        QCOMPARE(child<QGroupBox>(QStringLiteral("FraZc"))->x(), child<QGroupBox>(QStringLiteral("FraLx"))->x());
        type("TxtXm", name);
        // The number box always gets a value, so only the name and class decide each case.
        type("TxtXh", QStringLiteral("2026001"));
        if (!className.isEmpty())
            type("TxtBj", className);
        QTest::mouseClick(button("CmdZc_0"), Qt::LeftButton);

        QCOMPARE(dialogs().shown.size(), 1);
        QTEST(dialogs().shown[0].text, "message");
        QTEST(dialogs().shown[0].title, "title");
        QTEST(int(dialogs().shown[0].icon), "icon");
        // Every outcome, success or refusal, is a single box with only an OK button.
        QCOMPARE(dialogs().shown[0].buttons, MsgButtons::Ok);
        const int rows = m_t->database.db.query(QStringLiteral("SELECT * FROM 用户")).count();
        // Refused: the panel stays open for correction, and neither the table nor the list
        // changes.
        if (topEntry.isEmpty()) {
            QVERIFY(registerOpen());
            QCOMPARE(rows, 1);
            QCOMPARE(list()->count(), 1);
            return;
        }
        QVERIFY(!registerOpen());
        QVERIFY(loginOpen());
        QCOMPARE(rows, 2);
        QCOMPARE(list()->count(), 2);
        // The new user is on top but not selected, so login stays disabled until an entry is
        // chosen.
        QCOMPARE(list()->item(0)->text(), topEntry);
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!button("CmdLx_0")->isEnabled());
        // The new user logs in with the class and name exactly as typed.
        logInAs(0);
        // Only the name is trimmed; the class keeps its quotes or stays empty.
        QCOMPARE(ctx().UserName, name.trimmed());
        QCOMPARE(ctx().UserClass, className);
    }

    // A box keeps to one line, and a text longer than its column is refused, never cut short.
    void registerBoxesTakeOneLineOfAtMost255Characters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");  // what the box holds after the paste
        QTest::addColumn<QString>("stored"); // the column of the new row; empty: refused
        const QString x255(255, QLatin1Char('x'));
        const QString ji255 = QString(255, QChar(0x5b57)); // 字
        // 255 is the longest length accepted, and 256 x's are refused.
        QTest::addRow("name of 255") << "TxtXm" << x255 << x255 << x255;
        QTest::addRow("name of 256") << "TxtXm" << x255 + "y" << x255 + "y" << "";
        // The limit counts characters, not bytes: 255 of 字 take 765 bytes in UTF-8 and still pass.
        QTest::addRow("number of 255 Chinese characters") << "TxtXh" << ji255 << ji255 << ji255;
        QTest::addRow("class of 300") << "TxtBj" << QString(300, QLatin1Char('c')) << QString(300, QLatin1Char('c'))
                                      << "";
        // A paste loses its line breaks and tabs, so "李\r\n明\n" becomes "李明" and is stored that
        // way.
        QTest::addRow("name with line breaks") << "TxtXm" << "李\r\n明\n" << "李明" << "李明";
        QTest::addRow("class with a tab") << "TxtBj" << "会计\t1班" << "会计1班" << "会计1班";
    }
    void registerBoxesTakeOneLineOfAtMost255Characters() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        openMenu();
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        // A valid name is filled in, so only the box under test can cause a refusal.
        if (box != QLatin1String("TxtXm"))
            type("TxtXm", QStringLiteral("王五"));
        auto* edit = child<QLineEdit>(box);
        edit->setFocus();
        edit->insert(pasted); // as a paste arrives
        QCOMPARE(edit->text(), shown);
        QTest::mouseClick(button("CmdZc_0"), Qt::LeftButton);
        const QueryResult rows = m_t->database.db.query(QStringLiteral("SELECT * FROM 用户"));
        // Maps the box to its column: TxtXm to 姓名, TxtXh to 学号, anything else to 班级.
        const char* column = box == QLatin1String("TxtXm") ? "姓名" : box == QLatin1String("TxtXh") ? "学号" : "班级";
        if (!stored.isEmpty()) {
            QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("用户注册成功")});
            QCOMPARE(rows.count(), 1);
            QCOMPARE(rows.rows[0].text(QString::fromUtf8(column)), stored);
            return;
        }
        // Too long: a Warning, no row, the panel still open with the text uncut.
        QCOMPARE(dialogs().messageTexts(), QStringList{QStringLiteral("输入内容太长（最多255个字）")});
        QCOMPARE(dialogs().shown[0].icon, MsgIcon::Warning);
        QCOMPARE(rows.count(), 0);
        QVERIFY(registerOpen());
        QCOMPARE(edit->text(), shown);
        // QTRY lets the event loop run, so focus can come back to the box after the message.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    }

    void registerCancelReturnsToTheLoginPanel() {
        openMenu();
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        type("TxtXm", QStringLiteral("王五"));
        // CmdZc_1 leaves the panel without storing anything or asking.
        QTest::mouseClick(button("CmdZc_1"), Qt::LeftButton);
        QVERIFY(!registerOpen());
        QVERIFY(loginOpen());
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(m_t->database.db.query(QStringLiteral("SELECT * FROM 用户")).count(), 0);
        QVERIFY(m_ended->isEmpty());
    }

    void removeDeletesTheSelectedUserWithoutAsking() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        addUser(QStringLiteral("张三"), QStringLiteral("金融2班"));
        openMenu();
        // Two users named 张三 in different classes. Row 0 is the newer 金融2班 one, and only that row
        // goes, so removal acts on the chosen entry, not on every row with the name.
        clickEntry(0);
        QTest::mouseClick(button("CmdLx_2"), Qt::LeftButton);
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(list()->count(), 1);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("会计1班 _ 张三"));
        // No entry is selected after removal, so login and remove are disabled again.
        QVERIFY(!button("CmdLx_0")->isEnabled());
        QVERIFY(!button("CmdLx_2")->isEnabled());
        const QueryResult rows = m_t->database.db.query(QStringLiteral("SELECT * FROM 用户"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.rows[0].text(QStringLiteral("班级")), QStringLiteral("会计1班"));
    }

    void keysAreIgnoredBeforeTheFirstLogin() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        m_fm->setFocus();
        for (int k : {int(Qt::Key_3), int(Qt::Key_Enter), int(Qt::Key_A), int(Qt::Key_Escape)})
            QTest::keyClick(m_fm.get(), Qt::Key(k), Qt::KeypadModifier);
        QVERIFY(m_opened.isEmpty());
        QVERIFY(m_ended->isEmpty());
        QCOMPARE(markerItem(), -1);
        // The menu ignores clicks as well while the login panel is open.
        QTest::mouseClick(item(3), Qt::LeftButton);
        QVERIFY(m_opened.isEmpty());
        QVERIFY(ctx().ModuleName.isEmpty());
    }

    void keyboardRing_data() {
        QTest::addColumn<QList<int>>("keys"); // negative: the same key from the keypad
        QTest::addColumn<int>("selection");
        // Qt key codes are positive, so a negated code marks a keypad press, and std::abs recovers
        // the key.
        const int kp = -1;
        QTest::addRow("starts on 0") << QList<int>{} << 0;
        QTest::addRow("Down three times") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 3;
        QTest::addRow("Up from 0 wraps to 8") << QList<int>{Qt::Key_Up} << 8;
        // Down moves one item on except from 5, where it stays; Up moves one item back, and 0
        // wraps to 8.
        QTest::addRow("Down from 4 reaches 5 and stays") << QList<int>{kp * Qt::Key_4, Qt::Key_Down, Qt::Key_Down} << 5;
        QTest::addRow("Up from 6 reaches 5") << QList<int>{kp * Qt::Key_6, Qt::Key_Up} << 5;
        QTest::addRow("keypad 5") << QList<int>{kp * Qt::Key_5} << 5;
        // Keypad digits 1 to 8 jump straight to their item: 7 then Down gives 8.
        QTest::addRow("keypad 7 then Down") << QList<int>{kp * Qt::Key_7, Qt::Key_Down} << 8;
        QTest::addRow("Down from 8 wraps to 0") << QList<int>{kp * Qt::Key_8, Qt::Key_Down} << 0;
        QTest::addRow("keypad 9 changes nothing") << QList<int>{kp * Qt::Key_2, kp * Qt::Key_9} << 2;
        // With Num Lock off, the keypad 1 key arrives as End with the keypad modifier, and it
        // still selects 1.
        QTest::addRow("keypad 1 with Num Lock off") << QList<int>{kp * Qt::Key_End} << 1;
    }
    void keyboardRing() {
        QFETCH(QList<int>, keys);
        QFETCH(int, selection);
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        logInAs(0);
        for (int k : keys)
            key(std::abs(k), k < 0 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(m_fm->keyboardSelection(), selection);
        // The marker follows the selection here, and moving never opens a module.
        QCOMPARE(markerItem(), selection);
        QVERIFY(m_opened.isEmpty());
    }

    void moduleOpensHidesTheMenuAndTheMenuReturnsWhenItCloses() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        logInAs(0);
        // Keypad 3, then keypad Enter, opens item 3. The factory is asked once, ModuleName is set,
        // the module deletes itself on close, and the menu hides while the module is shown.
        key(Qt::Key_3, Qt::KeypadModifier);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_opened, QList<int>{3});
        QCOMPARE(ctx().ModuleName, QStringLiteral("台帐录入"));
        QPointer<QWidget> module = m_fm->moduleWindow();
        QVERIFY(module);
        QVERIFY(module->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(module->isVisible());
        QVERIFY(!m_fm->isVisible());

        // One module window at a time.
        m_fm->chooseItem(4);
        QCOMPARE(m_opened, QList<int>{3});
        QCOMPARE(ctx().ModuleName, QStringLiteral("台帐录入"));

        // Closing the module brings the menu back with the selection and marker where they were.
        module->close();
        QTRY_VERIFY(module.isNull());
        QVERIFY(m_fm->isVisible());
        QCOMPARE(m_fm->keyboardSelection(), 3);
        QCOMPARE(markerItem(), 3);

        // A click opens a module as well, and leaves the keyboard selection where it was.
        QTest::mouseClick(item(7), Qt::LeftButton);
        QCOMPARE(m_opened, (QList<int>{3, 7}));
        QCOMPARE(ctx().ModuleName, QStringLiteral("百张五排传票"));
        QVERIFY(!m_fm->isVisible());
        m_fm->moduleWindow()->close();
        QTRY_VERIFY(m_fm->isVisible());
        QCOMPARE(m_fm->keyboardSelection(), 3);
        QCOMPARE(markerItem(), 7);
        key(Qt::Key_Down);
        QCOMPARE(markerItem(), 4);
        QVERIFY(m_ended->isEmpty());
    }

    void historyOpensModallyOverTheVisibleMenu() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        logInAs(0);
        // Item 9 opens the history viewer as an application-modal child of the menu. The menu
        // stays visible, the factory is not used, and the marker moves to 9.
        QTest::mouseClick(item(9), Qt::LeftButton);
        auto* viewer = m_fm->findChild<FrmLsJl*>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
        QVERIFY(m_fm->isVisible());
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(markerItem(), 9);
        QPointer<FrmLsJl> guard(viewer);
        QTest::keyClick(viewer, Qt::Key_Escape);
        // QTRY because a window closed by Esc is deleted later from the event loop.
        QTRY_VERIFY(guard.isNull());
        QVERIFY(m_fm->isVisible());
        QVERIFY(m_ended->isEmpty());
    }

    void letterAOpensTheLoginPanelAndEnterThereNeverChoosesAnItem() {
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        logInAs(0);
        key(Qt::Key_3, Qt::KeypadModifier);
        // A puts the marker on item 10 and opens the login panel while the selection stays at 3.
        // Return there with no entry chosen neither logs in nor opens item 3.
        key(Qt::Key_A);
        QVERIFY(loginOpen());
        QCOMPARE(markerItem(), 10);
        QCOMPARE(m_fm->keyboardSelection(), 3);
        key(Qt::Key_Return);
        QVERIFY(m_opened.isEmpty());
        QVERIFY(loginOpen());
        // Enter logs in once an entry is chosen.
        clickEntry(0);
        // Return now logs in, and a second Return acts on the menu and opens the selection, item
        // 3.
        key(Qt::Key_Return);
        QVERIFY(!loginOpen());
        QVERIFY(m_opened.isEmpty());
        key(Qt::Key_Return);
        QCOMPARE(m_opened, QList<int>{3});
    }

    void endingTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("item 0 by Enter") << "enter0";
        QTest::addRow("item 0 clicked") << "click0";
        QTest::addRow("Esc on the menu") << "esc";
        QTest::addRow("the × label") << "close";
        QTest::addRow("closed from outside") << "outside";
    }
    void endingTheProgram() {
        QFETCH(QString, how);
        addUser(QStringLiteral("张三"), QStringLiteral("会计1班"));
        openMenu();
        logInAs(0);
        // Right after a login the selection is 0, so keypad Enter chooses item 0.
        if (how == QLatin1String("enter0"))
            key(Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("click0"))
            QTest::mouseClick(item(0), Qt::LeftButton);
        else if (how == QLatin1String("esc"))
            key(Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            QTest::mouseClick(child<QLabel>(QStringLiteral("LabKz_0")), Qt::LeftButton);
        else
            QVERIFY(m_fm->close()); // quitting closes every window: the menu must never refuse
        // Each way ends the program once and opens no module.
        QCOMPARE(m_ended->count(), 1);
        QVERIFY(m_opened.isEmpty());
    }

    void registerPanelKeepsDigitsAndEnterRegisters() {
        openMenu();
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        type("TxtXm", QStringLiteral("赵六"));
        auto* number = child<QLineEdit>(QStringLiteral("TxtXh"));
        number->setFocus();
        // Keypad and main-row digits both land in the number box instead of moving the menu.
        QTest::keyClick(number, Qt::Key_3, Qt::KeypadModifier);
        QTest::keyClick(number, Qt::Key_5);
        QCOMPARE(number->text(), QStringLiteral("35"));
        // Before the first login the keyboard is the user's alone: Enter stays in the box.
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(registerOpen());
        QTest::mouseClick(button("CmdZc_0"), Qt::LeftButton);
        // 赵六 is the only user, so row 0 is that entry.
        logInAs(0);
        // After a login, item 10 and then CmdLx_1 reopen registration, and keypad Enter sent to
        // the name box registers 钱七 and returns to the login panel.
        QTest::mouseClick(item(10), Qt::LeftButton);
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        type("TxtXm", QStringLiteral("钱七"));
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(dialogs().messageTexts().last(), QStringLiteral("用户注册成功"));
        QVERIFY(loginOpen());
        // Esc leaves the new-user panel for the login panel, and then the login panel.
        QTest::mouseClick(button("CmdLx_1"), Qt::LeftButton);
        QVERIFY(registerOpen());
        key(Qt::Key_Escape);
        QVERIFY(!registerOpen());
        QVERIFY(loginOpen());
        key(Qt::Key_Escape);
        QVERIFY(!loginOpen());
        QVERIFY(m_ended->isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup, with
// _data rows run one by one.
QTEST_MAIN(TestFrmFm)
#include "test_frmfm.moc"
