#pragma once

#include <QAbstractButton>

// One picture item of the main menu: a badge with the item's key and its label on a tile.
class MenuItemButton : public QAbstractButton {
    Q_OBJECT
public:
    MenuItemButton(int item, QWidget* parent = nullptr);
    int item() const { return m_item; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_item;
    bool m_hot = false;
};
