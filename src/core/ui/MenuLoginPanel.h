#pragma once

#include "core/UserStore.h"

#include <QGroupBox>

class Dialogs;
class MenuUsers;
class QListWidget;
class QPushButton;

// The login panel "登录": the user list and the buttons 确定, 注册, 移除 and 取消.
class MenuLoginPanel : public QGroupBox {
    Q_OBJECT
public:
    MenuLoginPanel(MenuUsers& users, Dialogs& dialogs, QWidget* parent = nullptr);

    // Fills the list from the users, newest on top.
    void refill();
    // Opens the panel with nothing selected: 确定 and 移除 wait for a choice in the list.
    void reset();

    bool confirmEnabled() const;
    bool cancelEnabled() const;
    // The buttons, as Enter and Esc press them.
    void confirm();
    void cancel();

signals:
    void loginChosen(const UserEntry& user);
    void registerWanted();
    void cancelled();

private:
    void removeSelected();
    void updateButtons();

    MenuUsers& m_users;
    Dialogs& m_dialogs;
    QListWidget* m_list;
    QPushButton* m_buttons[4];
};
