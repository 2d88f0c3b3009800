/*
 * Builds the history viewer: a grid over a HistoryModel, three picture buttons beneath it and a
 * hidden password panel above the grid. The model is read once in the constructor; a failed read
 * is reported there and flagged through readFailed() so the caller can drop the viewer. Clearing
 * runs from the password panel through checkPassword to HistoryStore::clear and a reload, and the
 * results window opens as a modal child that is deleted if its own load fails.
 */
#include "core/ui/FrmLsJl.h"

#include "core/Database.h"
#include "core/DatabaseReports.h"
#include "core/HistoryRecords.h"
#include "core/HistoryTable.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrmCjFx.h"
#include "core/ui/HistoryModel.h"
#include "core/ui/HistoryPasswordPanel.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QTableView>

namespace {
constexpr int margin = 14;
constexpr int buttonRow = 58;
constexpr int gridHeight = 470;
} // namespace

FrmLsJl::FrmLsJl(Services& services, QWidget* parent)
    : ViewerWindow(QStringLiteral("历史记录查询"), parent), m_services(services), m_model(new HistoryModel(this)) {
    setObjectName(QStringLiteral("FrmLsJl"));

    buildGrid();
    if (!m_model->reload(services.db)) {
        m_readFailed = true;
        DatabaseReports::readFailed(services.db, services.dialogs);
    }
    const int gridWidth = m_grid->width();
    // Sized from the grid: its width plus two margins wide, and the title bar, top margin, 470 px
    // grid and 58 px button row high.
    setFixedSize(gridWidth + 2 * margin, TitleHeight + margin + gridHeight + buttonRow);
    placeTitleBar();

    auto* clear = new FramePictureButton(services.context, QStringLiteral("ImgCmd_0"), this);
    auto* back = new FramePictureButton(services.context, QStringLiteral("ImgCmd_1"), this);
    auto* results = new FramePictureButton(services.context, QStringLiteral("ImgCmd_2"), this);
    for (FramePictureButton* b : {clear, back, results})
        b->resize(112, 40);
    clear->setTag(QStringLiteral("F1清空"));
    back->setTag(QStringLiteral("ESC返回"));
    results->setTag(QStringLiteral("F2分析"));
    // The buttons are centred in the button row and laid out from the right: 返回 at the right
    // margin, then 分析 and 清空, each 16 px further left.
    const int buttonTop = TitleHeight + margin + gridHeight + (buttonRow - back->height()) / 2;
    back->move(width() - margin - back->width(), buttonTop);
    results->move(back->x() - 16 - results->width(), buttonTop);
    clear->move(results->x() - 16 - clear->width(), buttonTop);
    connect(clear, &FramePictureButton::clicked, this, &FrmLsJl::askPassword);
    connect(back, &FramePictureButton::clicked, this, &QWidget::close);
    connect(results, &FramePictureButton::clicked, this, &FrmLsJl::openResults);

    m_password = new HistoryPasswordPanel(this);
    m_password->move((width() - m_password->width()) / 2, TitleHeight + 120);
    m_password->hide();
    connect(m_password, &HistoryPasswordPanel::confirmed, this, &FrmLsJl::checkPassword);
    // Abandoning only hides the panel; nothing is read or cleared.
    connect(m_password, &HistoryPasswordPanel::abandoned, m_password, &QWidget::hide);

    placeOnScreen();
}

void FrmLsJl::buildGrid() {
    m_grid = makeGrid(m_model);
    // The current row is shown by its colour alone.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    const int columns = sizeHistoryColumns(m_grid);
    m_grid->setGeometry(margin, TitleHeight + margin, gridWidthFor(m_grid, columns), gridHeight);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // A current cell in the fixed column clears the highlight (−1) rather than marking
                // its row.
                m_model->setHighlightedRow(current.isValid() && current.column() != HistoryTable::Fixed ? current.row()
                                                                                                        : -1);
            });
}

void FrmLsJl::askPassword() {
    m_password->open();
}

void FrmLsJl::checkPassword(const QString& typed) {
    Database& db = m_services.db;
    bool read = false;
    // read tells a failed query apart from a wrong password; either way the panel stays open for
    // another try, with a different message.
    const bool matches = HistoryStore::passwordMatches(db, typed, &read);
    if (!read) {
        DatabaseReports::readFailed(db, m_services.dialogs);
        m_password->retry();
        return;
    }
    if (!matches) {
        m_services.dialogs.message(QStringLiteral("密码不正确，请重新输入"), QString(), MsgIcon::Error);
        m_password->retry();
        return;
    }
    if (!HistoryStore::clear(db))
        DatabaseReports::changeFailed(db, m_services.dialogs);
    // Read back what the table now holds rather than assume the delete went through.
    else if (!m_model->reload(db))
        DatabaseReports::readFailed(db, m_services.dialogs);
    // The panel closes whichever way the clear went; any failure has already been reported.
    m_password->hide();
    m_grid->setFocus();
}

void FrmLsJl::openResults() {
    // The password panel stays where it is; the results window opens over the whole viewer.
    auto* results = new FrmCjFx(m_services, this);
    // Delete-on-close only matters once shown; a window whose load fails is deleted here directly.
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->setWindowModality(Qt::ApplicationModal);
    if (!results->load()) {
        delete results;
        return;
    }
    results->show();
    results->activateWindow();
}

void FrmLsJl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc first leaves the password panel, then the viewer.
        if (m_password->isVisible())
            m_password->hide();
        else
            close();
        return;
    case Qt::Key_F1:
        askPassword();
        return;
    case Qt::Key_F2:
        openResults();
        return;
    default:
        // Esc is not passed on, since QDialog would close the whole viewer instead of hiding the
        // password panel first.
        QDialog::keyPressEvent(event);
    }
}
