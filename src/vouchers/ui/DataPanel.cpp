/*
 * Shows the book list of one kind, driven entirely by a DataPanelController: the buttons call
 * controller slots, and the controller's signals (reload, insert, remove, rename, selection)
 * update the title list, the 序号 list and the trainer's selector together. All three hold the books
 * at the same positions, so one position index addresses the same book in each. Updates made on
 * the controller's behalf block the lists' signals, so they never loop back into select(). The
 * selector is optional; each handler checks it before use.
 */
#include "vouchers/ui/DataPanel.h"

#include "vouchers/BookKind.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

DataPanel::DataPanel(Services& services, const BookKind& kind, QWidget* parent)
    : QFrame(parent), m_controller(services, kind) {
    setObjectName(QStringLiteral("PicDat"));
    build();

    connect(&m_controller, &DataPanelController::reloaded, this, &DataPanel::fillFromController);
    // The blockers are scoped in their own braces so they are released before refreshButtons runs.
    connect(&m_controller, &DataPanelController::inserted, this, [this](int position, const QString& title, qint64 id) {
        {
            const QSignalBlocker b1(m_titles), b2(m_ids);
            m_titles->insertItem(position, title);
            m_ids->insertItem(position, QString::number(id));
        }
        if (m_selector)
            m_selector->insertItem(position, title);
        refreshButtons();
    });
    connect(&m_controller, &DataPanelController::removed, this, [this](int position) {
        {
            const QSignalBlocker b1(m_titles), b2(m_ids);
            // takeItem hands the item back to the caller, so it must be deleted here.
            delete m_titles->takeItem(position);
            delete m_ids->takeItem(position);
        }
        if (m_selector)
            m_selector->removeItem(position);
        refreshButtons();
    });
    connect(&m_controller, &DataPanelController::renamed, this, [this](int position, const QString& title) {
        m_titles->item(position)->setText(title);
        if (m_selector)
            m_selector->setItemText(position, title);
    });
    // The blockers keep setCurrentRow from firing itemSelectionChanged and calling select() again.
    // A position of -1 sets no current row, and clearSelection removes any highlight left behind.
    connect(&m_controller, &DataPanelController::selectionChanged, this, [this](int position) {
        const QSignalBlocker b1(m_titles), b2(m_ids);
        m_titles->setCurrentRow(position);
        m_ids->setCurrentRow(position);
        if (position < 0) {
            m_titles->clearSelection();
            m_ids->clearSelection();
        }
        refreshButtons();
    });
    connect(&m_controller, &DataPanelController::newBookChosen, this, [this](int position) {
        if (m_selector)
            m_selector->setCurrentIndex(position);
    });

    // A title is chosen by clicking it or by moving the selection with the keys; the list only
    // takes focus without choosing anything.
    connect(m_titles, &QListWidget::itemSelectionChanged, this, [this] {
        // The list is empty when the selection was cleared, so nothing is chosen then.
        const QList<QListWidgetItem*> chosen = m_titles->selectedItems();
        if (!chosen.isEmpty())
            m_controller.select(m_titles->row(chosen.first()));
    });
    // The buttons are indexed in caption order: 0 产生, 1 导入, 2 删除, 3 改名, 4 关闭.
    connect(m_buttons[0], &QPushButton::clicked, &m_controller, &DataPanelController::generate);
    connect(m_buttons[1], &QPushButton::clicked, &m_controller, &DataPanelController::importFile);
    connect(m_buttons[2], &QPushButton::clicked, &m_controller, &DataPanelController::deleteSelected);
    connect(m_buttons[3], &QPushButton::clicked, &m_controller, &DataPanelController::renameSelected);
    // The panel hides first; when close() returns true and the selector has books, the selector
    // goes back to the first one. closed() is emitted either way.
    connect(m_buttons[4], &QPushButton::clicked, this, [this] {
        hide();
        if (m_controller.close() && m_selector && m_selector->count() > 0)
            m_selector->setCurrentIndex(0);
        emit closed();
    });
    // The panel starts hidden until showPanel().
    hide();
}

void DataPanel::build() {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    // showPanel centres by this size on the owner.
    resize(460, 340);

    auto* heading = new QLabel(m_controller.kind().typeText + QStringLiteral(" 传票数据"), this);
    heading->setObjectName(QStringLiteral("LblDat"));
    heading->setAlignment(Qt::AlignCenter);

    m_titles = new QListWidget(this);
    m_titles->setObjectName(QStringLiteral("List1"));
    m_ids = new QListWidget(this);
    m_ids->setObjectName(QStringLiteral("List2"));
    m_ids->setFixedWidth(70);
    // The 序号 list only follows the titles; it is never chosen from.
    m_ids->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ids->setFocusPolicy(Qt::NoFocus);
    m_ids->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_titles, 1);
    lists->addWidget(m_ids);

    static const char* const captions[] = {"产生", "导入", "删除", "改名", "关闭"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        m_buttons[i]->setObjectName(QStringLiteral("CmdDat_%1").arg(i));
        buttons->addWidget(m_buttons[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    // Requires the buttons created just above, as it enables 删除 and 改名.
    refreshButtons();
}

void DataPanel::setBookSelector(QComboBox* selector) {
    m_selector = selector;
}

bool DataPanel::reload() {
    return m_controller.reload();
}

// Rebuilds all three lists from the controller with the list signals blocked, so clearing and
// refilling choose nothing.
void DataPanel::fillFromController() {
    const QSignalBlocker b1(m_titles), b2(m_ids);
    m_titles->clear();
    m_ids->clear();
    m_titles->addItems(m_controller.titles());
    for (qint64 id : m_controller.ids())
        m_ids->addItem(QString::number(id));
    if (m_selector) {
        m_selector->clear();
        m_selector->addItems(m_controller.titles());
    }
    refreshButtons();
}

void DataPanel::showPanel() {
    // An owner 1000 wide and the panel 460 wide give x = (1000 − 460) / 2 = 270.
    if (QWidget* owner = parentWidget())
        move((owner->width() - width()) / 2, (owner->height() - height()) / 2);
    m_controller.opened();
    show();
    raise();
    // Focus on "产生" rather than the list, which would mark a title that is not chosen.
    m_buttons[0]->setFocus();
}

qint64 DataPanel::idAt(int position) const {
    const QList<qint64>& ids = m_controller.ids();
    // Any position outside the list, such as -1 from an empty selector, yields 0.
    return position >= 0 && position < ids.size() ? ids.at(position) : 0;
}

void DataPanel::refreshButtons() {
    m_buttons[2]->setEnabled(m_controller.deleteEnabled());
    m_buttons[3]->setEnabled(m_controller.renameEnabled());
}
