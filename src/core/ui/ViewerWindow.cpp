/*
 * Implements the shared borderless result window. The constructor builds the title label and the
 * "×" label that closes the dialog, the grid helpers build and size a read-only table, and the
 * paint and mouse handlers draw the window and let it be dragged by its body. A derived window
 * sizes its grid with sizeHistoryColumns() and gridWidthFor() and sizes itself before calling
 * placeTitleBar() and placeOnScreen(), since both read the current size. The drag state is used
 * only by the three mouse handlers.
 */
#include "core/ui/ViewerWindow.h"

#include "core/HistoryTable.h"
#include "core/ui/MenuClickLabel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <algorithm>

ViewerWindow::ViewerWindow(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(title);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("LabTitle"));
    m_title->setGeometry(14, 0, 300, TitleHeight);
    m_title->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: bold;"));
    // The label's clicked signal closes the dialog; it gets its position only later, in
    // placeTitleBar(), once the width is known.
    auto* close = new MenuClickLabel(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("LabClose"));
    QFont f = close->font();
    f.setPixelSize(20);
    f.setBold(true);
    close->setFont(f);
    connect(close, &MenuClickLabel::clicked, this, &QWidget::close);
    m_close = close;
}

QTableView* ViewerWindow::makeGrid(QAbstractItemModel* model) {
    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("MsFG"));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same height, the font's line height plus 8 pixels, so with Fixed resize
    // mode the view never has to measure rows.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    // The vertical scroll bar always shows, so gridWidthFor() can always add its width; the
    // horizontal one never shows because the columns are sized to fit.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #b0b8c4; background: white; }"
                       "QHeaderView::section { background: #e0e0e0; color: black; padding: 3px;"
                       " border: 0; border-right: 1px solid #a0a8b4; border-bottom: 1px solid #a0a8b4; }"));
    return grid;
}

int ViewerWindow::sizeHistoryColumns(QTableView* grid) {
    // The header layout measures each column in character cells of a fixed-pitch Chinese font;
    // a cell is half a Chinese character of the grid's font. The date column also fits a date.
    const QFontMetrics metrics(grid->font());
    // Example: if "中" is 16 pixels wide, a cell is 8 pixels, and a column of 6 cells gets 6 × 8 +
    // 10 = 58 pixels. The Fixed column always gets 14.
    const double cell = metrics.horizontalAdvance(QStringLiteral("中")) / 2.0;
    const QStringList pieces = HistoryTable::layoutPieces(HistoryTable::headerLayout());
    int total = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c) {
        int w = c == HistoryTable::Fixed ? 14 : int(HistoryTable::cells(pieces.value(c)) * cell) + 10;
        // A date column too narrow for "0000-00-00" is widened to that text plus 12 pixels.
        if (c == HistoryTable::Date)
            w = std::max(w, metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 12);
        grid->setColumnWidth(c, w);
        total += w;
    }
    return total;
}

int ViewerWindow::gridWidthFor(QTableView* grid, int columnsWidth) {
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // Example: 800 pixels of columns, a 17-pixel scroll bar and a 1-pixel frame give 800 + 17 + 2
    // + 2 = 821.
    return columnsWidth + scrollBar + 2 * grid->frameWidth() + 2;
}

void ViewerWindow::placeTitleBar() {
    // The label is anchored 44 pixels from the right edge, so its place depends on the width at
    // the time of the call.
    m_close->setGeometry(width() - 44, 5, 34, 30);
}

void ViewerWindow::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Example: a 1920 × 1080 screen and a 900 × 600 window give x = 510 and y = 120, a quarter of
    // the 480 free pixels.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 4);
}

void ViewerWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient body(0, 0, 0, height());
    body.setColorAt(0.0, QColor(226, 236, 248));
    body.setColorAt(1.0, QColor(196, 214, 236));
    p.fillRect(rect(), body);
    QLinearGradient bar(0, 0, 0, TitleHeight);
    bar.setColorAt(0.0, QColor(10, 36, 72));
    bar.setColorAt(1.0, QColor(20, 64, 116));
    p.fillRect(QRect(0, 0, width(), TitleHeight), bar);
    p.setPen(QColor(10, 36, 72));
    // The rectangle is shrunk by one pixel so the right and bottom border lines fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ViewerWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset from the frame's top-left corner is kept, so the window stays under the same
        // point of the pointer while it is dragged.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event) {
    // The button check keeps the window from following a pointer whose button is no longer held.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void ViewerWindow::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
