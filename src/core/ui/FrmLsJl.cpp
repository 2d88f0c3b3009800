#include "core/ui/FrmLsJl.h"

#include "core/Database.h"
#include "core/DatabaseReports.h"
#include "core/HistoryRecords.h"
#include "core/HistoryTable.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "core/ui/HistoryModel.h"
#include "core/ui/HistoryPasswordPanel.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/MenuClickLabel.h"
#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace {
constexpr int titleHeight = 40;
constexpr int margin = 14;
constexpr int buttonRow = 58;
constexpr int gridHeight = 470;
} // namespace

FrmLsJl::FrmLsJl(Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_services(services), m_model(new HistoryModel(this)) {
    setObjectName(QStringLiteral("FrmLsJl"));
    setWindowTitle(QStringLiteral("历史记录查询"));

    buildGrid();
    if (!m_model->reload(services.db)) {
        m_readFailed = true;
        DatabaseReports::readFailed(services.db, services.dialogs);
    }
    const int gridWidth = m_grid->width();
    setFixedSize(gridWidth + 2 * margin, titleHeight + margin + gridHeight + buttonRow);

    auto* title = new QLabel(QStringLiteral("历史记录查询"), this);
    title->setObjectName(QStringLiteral("LabTitle"));
    title->setGeometry(margin, 0, 300, titleHeight);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: bold;"));
    auto* close = new MenuClickLabel(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("LabClose"));
    QFont f = close->font();
    f.setPixelSize(20);
    f.setBold(true);
    close->setFont(f);
    close->setGeometry(width() - 44, 5, 34, 30);
    connect(close, &MenuClickLabel::clicked, this, &QWidget::close);

    auto* clear = new FramePictureButton(services.context, QStringLiteral("ImgCmd_0"), this);
    auto* back = new FramePictureButton(services.context, QStringLiteral("ImgCmd_1"), this);
    for (FramePictureButton* b : {clear, back})
        b->resize(112, 40);
    clear->setTag(QStringLiteral("F1清空"));
    back->setTag(QStringLiteral("ESC返回"));
    const int buttonTop = titleHeight + margin + gridHeight + (buttonRow - back->height()) / 2;
    back->move(width() - margin - back->width(), buttonTop);
    clear->move(back->x() - 16 - clear->width(), buttonTop);
    connect(clear, &FramePictureButton::clicked, this, &FrmLsJl::askPassword);
    connect(back, &FramePictureButton::clicked, this, &QWidget::close);

    m_password = new HistoryPasswordPanel(this);
    m_password->move((width() - m_password->width()) / 2, titleHeight + 120);
    m_password->hide();
    connect(m_password, &HistoryPasswordPanel::confirmed, this, &FrmLsJl::checkPassword);
    connect(m_password, &HistoryPasswordPanel::abandoned, m_password, &QWidget::hide);

    placeOnScreen();
}

void FrmLsJl::buildGrid() {
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MsFG"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current row is shown by its colour alone.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    m_grid->verticalHeader()->hide();
    // Every row is as high as the others: the view never measures a hundred thousand rows.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #b0b8c4; background: white; }"
                       "QHeaderView::section { background: #e0e0e0; color: black; padding: 3px;"
                       " border: 0; border-right: 1px solid #a0a8b4; border-bottom: 1px solid #a0a8b4; }"));
    sizeColumns();
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                m_model->setHighlightedRow(current.isValid() && current.column() != HistoryTable::Fixed ? current.row()
                                                                                                        : -1);
            });
}

void FrmLsJl::sizeColumns() {
    // The header layout measures each column in character cells of a fixed-pitch Chinese font;
    // a cell is half a Chinese character of the grid's font. The date column also fits a date.
    const QFontMetrics metrics(m_grid->font());
    const double cell = metrics.horizontalAdvance(QStringLiteral("中")) / 2.0;
    const QStringList pieces = HistoryTable::layoutPieces(HistoryTable::headerLayout());
    m_grid->horizontalHeader()->setMinimumSectionSize(8);
    int total = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c) {
        int w = c == HistoryTable::Fixed ? 14 : int(HistoryTable::cells(pieces.value(c)) * cell) + 10;
        if (c == HistoryTable::Date)
            w = std::max(w, metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 12);
        m_grid->setColumnWidth(c, w);
        total += w;
    }
    const int scrollBar = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    m_grid->setGeometry(margin, titleHeight + margin, total + scrollBar + 2 * m_grid->frameWidth() + 2, gridHeight);
}

void FrmLsJl::askPassword() {
    m_password->open();
}

void FrmLsJl::checkPassword(const QString& typed) {
    Database& db = m_services.db;
    bool read = false;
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
    m_password->hide();
    m_grid->setFocus();
}

void FrmLsJl::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 4);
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
    default:
        QDialog::keyPressEvent(event);
    }
}

void FrmLsJl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient body(0, 0, 0, height());
    body.setColorAt(0.0, QColor(226, 236, 248));
    body.setColorAt(1.0, QColor(196, 214, 236));
    p.fillRect(rect(), body);
    QLinearGradient bar(0, 0, 0, titleHeight);
    bar.setColorAt(0.0, QColor(10, 36, 72));
    bar.setColorAt(1.0, QColor(20, 64, 116));
    p.fillRect(QRect(0, 0, width(), titleHeight), bar);
    p.setPen(QColor(10, 36, 72));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrmLsJl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void FrmLsJl::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void FrmLsJl::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
