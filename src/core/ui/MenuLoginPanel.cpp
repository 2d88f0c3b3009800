/*
 * Shows the users from MenuUsers in a single-choice list with four buttons. List rows match
 * MenuUsers indexes because refill() adds their texts in order, and removal takes the same row
 * from both. 确定 emits loginChosen for the current row, 注册 and 取消 only pass on their signals, and
 * 移除 deletes from the database before touching the list.
 */
#include "core/ui/MenuLoginPanel.h"

#include "core/DatabaseReports.h"
#include "core/MenuUsers.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These values index m_buttons in the order the buttons are laid out.
enum { Confirm, Register, Remove, Cancel };
}

MenuLoginPanel::MenuLoginPanel(MenuUsers& users, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("登录"), parent), m_users(users), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FraLx"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    static const char* const texts[] = {"确定", "注册", "移除", "取消"};
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromUtf8(texts[i]), this);
        m_buttons[i]->setObjectName(QStringLiteral("CmdLx_%1").arg(i));
        m_buttons[i]->setAutoDefault(false);
        buttons->addWidget(m_buttons[i], 0, i);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &MenuLoginPanel::updateButtons);
    // A double click goes through confirm(), so it does nothing while 确定 is disabled.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &MenuLoginPanel::confirm);
    connect(m_buttons[Confirm], &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // A row outside the user list, including -1 when nothing is current, emits nothing.
        if (row >= 0 && row < m_users.size())
            emit loginChosen(m_users.at(row));
    });
    connect(m_buttons[Register], &QPushButton::clicked, this, &MenuLoginPanel::registerWanted);
    connect(m_buttons[Remove], &QPushButton::clicked, this, &MenuLoginPanel::removeSelected);
    connect(m_buttons[Cancel], &QPushButton::clicked, this, &MenuLoginPanel::cancelled);
    reset();
}

void MenuLoginPanel::refill() {
    m_list->clear();
    m_list->addItems(m_users.texts());
    reset();
}

void MenuLoginPanel::reset() {
    m_list->clearSelection();
    // With current row -1 and no selection, updateButtons leaves 确定 and 移除 disabled.
    m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
    m_buttons[Cancel]->setEnabled(true);
    updateButtons();
}

bool MenuLoginPanel::confirmEnabled() const {
    return m_buttons[Confirm]->isEnabled();
}
bool MenuLoginPanel::cancelEnabled() const {
    return m_buttons[Cancel]->isEnabled();
}

void MenuLoginPanel::confirm() {
    if (confirmEnabled())
        m_buttons[Confirm]->click();
}

void MenuLoginPanel::cancel() {
    if (cancelEnabled())
        m_buttons[Cancel]->click();
}

void MenuLoginPanel::removeSelected() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // The list keeps the entry when the database did not delete it.
    if (!m_users.remove(row)) {
        DatabaseReports::changeFailed(m_users.database(), m_dialogs);
        return;
    }
    // takeItem hands the item over, so it is deleted here; reset() then disables the buttons
    // again, since nothing is selected.
    delete m_list->takeItem(row);
    reset();
}

void MenuLoginPanel::updateButtons() {
    // Follows the selection, not the current row, so a row that is current but not selected keeps
    // both buttons off.
    const bool chosen = !m_list->selectedItems().isEmpty();
    m_buttons[Confirm]->setEnabled(chosen);
    m_buttons[Remove]->setEnabled(chosen);
}
