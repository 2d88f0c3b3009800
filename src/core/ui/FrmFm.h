#pragma once

#include "core/MenuKeyboard.h"
#include "core/MenuUsers.h"
#include "core/SoundnessCheck.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

struct Services;
class MenuClickLabel;
class MenuItemsPanel;
class MenuLoginPanel;
class MenuRegisterPanel;
class QLabel;

// The main menu: opens the database, logs a student in, manages the users and opens the
// training modules, the history viewer and the user panel.
//
// Module windows come from the factory given to the constructor. A module window is deleted
// when it closes (Qt::WA_DeleteOnClose is set on it); the menu hides while it is open and comes
// back when the window is destroyed. Only one module window is open at a time.
struct TrainingContext;

class FrmFm : public QWidget {
    Q_OBJECT
public:
    using ModuleFactory = std::function<QWidget*(int item)>;

    FrmFm(Services& services, ModuleFactory moduleFactory, QWidget* parent = nullptr);
    ~FrmFm() override;

    // Starts reading the menu's pictures on a worker thread; the menu made afterwards takes them.
    static void decodePicturesAhead(const TrainingContext& context);

    // Opens the main database, takes the pictures, places the window and lists the users with the
    // login panel open.
    // False (after endProgram) when the database cannot be opened.
    bool load();
    // Checks the whole database file in the background once the menu shows; a damaged file is
    // reported ("数据库已损坏，无法打开") and ends the program.
    void checkDatabaseSoundness();

    int keyboardSelection() const { return m_keys.selection(); }
    QWidget* moduleWindow() const { return m_module; }

public slots:
    // What a click on an item, or Enter on the keyboard selection, does.
    void chooseItem(int item);

signals:
    // The user ended the program ("×", item 0, Esc on the menu, 取消 before the first login,
    // or a database that cannot be opened).
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildTitleBar();
    void placeOnScreen();
    bool handleKey(int key, bool keypad);
    bool panelOpen() const;
    void openLoginPanel();
    void openRegisterPanel();
    void closePanels();
    void logIn(const UserEntry& user);
    void loginCancelled();
    void registerFinished(bool added);
    bool openModule(int item);
    void openHistory();
    void moduleClosed();

    Services& m_services;
    ModuleFactory m_moduleFactory;
    MenuUsers m_users;
    SoundnessCheck* m_soundness = nullptr;
    MenuKeyboard m_keys;

    QPixmap m_backdrop;
    QLabel* m_description = nullptr;
    MenuItemsPanel* m_items = nullptr;
    QLabel* m_frame = nullptr;
    MenuLoginPanel* m_login = nullptr;
    MenuRegisterPanel* m_register = nullptr;
    QPointer<QWidget> m_module;

    QPoint m_dragOffset;
    bool m_dragging = false;
};
