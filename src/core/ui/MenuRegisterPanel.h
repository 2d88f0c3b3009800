#pragma once

#include <QGroupBox>

class Dialogs;
class MenuUsers;
class QLineEdit;
class QPushButton;

// The new-user panel "注册": name, student number and class, 确定 and 取消.
class MenuRegisterPanel : public QGroupBox {
    Q_OBJECT
public:
    MenuRegisterPanel(MenuUsers& users, Dialogs& dialogs, QWidget* parent = nullptr);

    // Opens the panel with empty boxes and the cursor in the name box.
    void reset();
    bool confirmEnabled() const;
    bool cancelEnabled() const;
    void confirm();
    void cancel();

signals:
    // After a successful registration (added) and after 取消 (not added).
    void finished(bool added);

private:
    void registerUser();

    MenuUsers& m_users;
    Dialogs& m_dialogs;
    QLineEdit* m_name;
    QLineEdit* m_number;
    QLineEdit* m_class;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
};
