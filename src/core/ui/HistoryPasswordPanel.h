#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

// The password panel "密码验证" of the history viewer: a box that shows "*" for each character
// typed, 确定(&O) and 放弃(&C).
class HistoryPasswordPanel : public QFrame {
    Q_OBJECT
public:
    explicit HistoryPasswordPanel(QWidget* parent = nullptr);

    // Shows the panel with an empty box and the cursor in it.
    void open();
    // After a wrong password: the cursor back in the box with the whole text selected.
    void retry();
    QString typed() const;

signals:
    void confirmed(const QString& typed);
    void abandoned();

private:
    QLineEdit* m_box;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
