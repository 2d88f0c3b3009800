#pragma once

#include "vouchers/DataPanelController.h"

#include <QFrame>
#include <QPointer>

class QComboBox;
class QListWidget;
class QPushButton;
struct BookKind;
struct Services;

// The data panel `PicDat` a voucher trainer shows over itself: the book titles (`List1`), their
// 序号 (`List2`) and the buttons "产生" "导入" "删除" "改名" "关闭" (`CmdDat_0`..`CmdDat_4`).
// It keeps the trainer's book selector in step with its lists: give it the selector with
// setBookSelector() and call reload() when the trainer loads.
class DataPanel : public QFrame {
    Q_OBJECT
public:
    DataPanel(Services& services, const BookKind& kind, QWidget* parent = nullptr);

    DataPanelController& controller() { return m_controller; }
    void setBookSelector(QComboBox* selector);
    // Lists the books of the kind into List1, List2 and the selector.
    bool reload();
    // Shows the panel in front of everything (the trainer's `CmdSjk`).
    void showPanel();
    // 序号 of the book at a position of the selector, 0 when there is none.
    qint64 idAt(int position) const;

signals:
    // Emitted after "关闭" hid the panel.
    void closed();

private:
    void build();
    void refreshButtons();
    void fillFromController();

    DataPanelController m_controller;
    QPointer<QComboBox> m_selector;
    QListWidget* m_titles = nullptr;
    QListWidget* m_ids = nullptr;
    QPushButton* m_buttons[5] = {};
};
