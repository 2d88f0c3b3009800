/*
 * Results analysis window: a filter bar, a sortable results grid, a summary line, a chart and
 * buttons for export and return, all at fixed positions worked out in the constructor. load reads
 * the class, name and form lists and then the rows. applyFilter reloads the rows on every filter
 * change and refreshes the name list only when the class changes. Every failed read goes through
 * readFailed, which empties the grid and chart and shows the failure in the summary line. Export
 * writes the current table as CSV to a file the user picks.
 */
#include "core/ui/FrmCjFx.h"

#include "core/DatabaseFailure.h"
#include "core/DatabaseReports.h"
#include "core/ResultsExport.h"
#include "core/ResultsStore.h"
#include "core/Services.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/ResultsChart.h"
#include "core/ui/ResultsFilterBar.h"
#include "core/ui/ResultsModel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

namespace {
// Pixel sizes of the vertical layout, from the filter bar down to the button row.
constexpr int margin = 14;
constexpr int filterHeight = 32;
constexpr int gridHeight = 330;
constexpr int summaryHeight = 28;
constexpr int chartHeight = 230;
constexpr int buttonRow = 58;
} // namespace

FrmCjFx::FrmCjFx(Services& services, QWidget* parent)
    : ViewerWindow(QStringLiteral("成绩分析"), parent), m_services(services), m_model(new ResultsModel(this)) {
    setObjectName(QStringLiteral("FrmCjFx"));

    m_grid = makeGrid(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSortingEnabled(true);
    // The load order is newest first, which is 序号 ascending.
    m_grid->horizontalHeader()->setSortIndicator(HistoryTable::Number, Qt::AscendingOrder);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    int columns = sizeHistoryColumns(m_grid);
    const QFontMetrics metrics(m_grid->font());
    // The speed and accuracy columns are as wide as a sample text plus 30 px, and their widths are
    // added to the total used for the grid width.
    for (int c : {int(ResultsTable::Speed), int(ResultsTable::Accuracy)}) {
        const int w = metrics.horizontalAdvance(c == ResultsTable::Speed ? QStringLiteral("速度(笔/分)")
                                                                         : QStringLiteral("100.0%")) +
                      30;
        m_grid->setColumnWidth(c, w);
        columns += w;
    }
    const int gridWidth = gridWidthFor(m_grid, columns);
    // The parts stack downward from the title bar. The window height comes to TitleHeight + 14 +
    // 32 + 8 + 330 + 6 + 28 + 6 + 230 + 58 = TitleHeight + 712.
    const int gridTop = TitleHeight + margin + filterHeight + 8;
    m_grid->setGeometry(margin, gridTop, gridWidth, gridHeight);
    const int summaryTop = gridTop + gridHeight + 6;
    const int chartTop = summaryTop + summaryHeight + 6;
    const int buttonTop = chartTop + chartHeight;
    setFixedSize(gridWidth + 2 * margin, buttonTop + buttonRow);
    placeTitleBar();

    m_filters = new ResultsFilterBar(this);
    m_filters->setGeometry(margin, TitleHeight + margin, gridWidth, filterHeight);
    const QDate today = services.clock.wallTime().date();
    // The filter starts at the first day of the current month and ends today, by the services
    // clock.
    m_filters->setDateRange(QDate(today.year(), today.month(), 1), today);
    connect(m_filters, &ResultsFilterBar::changed, this, &FrmCjFx::applyFilter);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LbHz"));
    m_summary->setGeometry(margin, summaryTop, gridWidth, summaryHeight);

    m_chart = new ResultsChart(this);
    // The chart is 6 px shorter than its slot, which leaves a gap above the buttons.
    m_chart->setGeometry(margin, chartTop, gridWidth, chartHeight - 6);

    auto* exportButton = new FramePictureButton(services.context, QStringLiteral("ImgCmd_0"), this);
    auto* back = new FramePictureButton(services.context, QStringLiteral("ImgCmd_1"), this);
    for (FramePictureButton* b : {exportButton, back})
        b->resize(112, 40);
    exportButton->setTag(QStringLiteral("F3导出"));
    back->setTag(QStringLiteral("ESC返回"));
    // Return sits at the right margin, centred in the button row, and export stands 16 px to its
    // left.
    back->move(width() - margin - back->width(), buttonTop + (buttonRow - back->height()) / 2);
    exportButton->move(back->x() - 16 - exportButton->width(), back->y());
    connect(exportButton, &FramePictureButton::clicked, this, &FrmCjFx::exportRows);
    connect(back, &FramePictureButton::clicked, this, &QWidget::close);

    // Tab moves from the filter bar to the grid.
    setTabOrder(m_filters, m_grid);
    placeOnScreen();
}

bool FrmCjFx::load() {
    Database& db = m_services.db;
    const std::optional<QStringList> classes = ResultsStore::classes(db);
    // Each list is read only if the one before succeeded, so any failure leaves forms empty and
    // lands in readFailed.
    const std::optional<QStringList> names = classes ? ResultsStore::names(db, std::nullopt) : std::nullopt;
    const std::optional<QStringList> forms = names ? ResultsStore::forms(db) : std::nullopt;
    // The filter lists are filled only after the rows have loaded too.
    if (!forms || !m_model->reload(db, m_filters->filter())) {
        readFailed();
        return false;
    }
    m_filters->setClasses(*classes);
    m_filters->setNames(*names);
    m_filters->setForms(*forms);
    // The names were just read without a class, which matches a reset m_namesClass, so applyFilter
    // rereads names only once a class is chosen.
    m_namesClass.reset();
    showResults();
    m_filters->setFocus();
    return true;
}

void FrmCjFx::applyFilter() {
    Database& db = m_services.db;
    const std::optional<QString> className = m_filters->filter().className;
    // Two empty optionals compare equal, so clearing an already clear class does not reread the
    // names.
    if (className != m_namesClass) {
        // The name list offers the students of the chosen class.
        const std::optional<QStringList> names = ResultsStore::names(db, className);
        if (!names) {
            readFailed();
            return;
        }
        m_filters->setNames(*names);
        // Remembered only after a successful read, so a failed read is retried on the next filter
        // change.
        m_namesClass = className;
    }
    if (!m_model->reload(db, m_filters->filter())) {
        readFailed();
        return;
    }
    showResults();
}

void FrmCjFx::showResults() {
    showSummary(m_model->table().summaryText(), false);
    m_chart->draw(m_model->table());
}

void FrmCjFx::showSummary(const QString& text, bool failure) {
    // A failure shows in red text; otherwise the text is black, on the same white box.
    m_summary->setStyleSheet(failure ? QStringLiteral("QLabel { background: white; color: #c00000;"
                                                      " border: 1px solid #a0a8b4; padding: 0 8px; }")
                                     : QStringLiteral("QLabel { background: white; color: black;"
                                                      " border: 1px solid #a0a8b4; padding: 0 8px; }"));
    m_summary->setText(text);
}

void FrmCjFx::readFailed() {
    // Rows of another filter must not stay; the line below the empty grid says the read failed,
    // so it never passes for "no results".
    m_model->clear();
    m_chart->clear();
    showSummary(DatabaseFailure::readFailedText(), true);
    // The dialog comes after the window is updated, so the emptied grid and red line are already
    // showing behind it.
    DatabaseReports::readFailed(m_services.db, m_services.dialogs);
}

void FrmCjFx::exportRows() {
    const ResultsTable& table = m_model->table();
    // An empty table gets a notice and no file dialog.
    if (table.rowCount() == 0) {
        m_services.dialogs.message(QStringLiteral("没有可导出的成绩"), QStringLiteral("导出成绩"),
                                   MsgIcon::Information);
        return;
    }
    // Offers a default file name for today's date in the home folder.
    const QString offered = QDir::home().filePath(ResultsExport::defaultFileName(m_services.clock.wallTime().date()));
    const QString path = m_services.dialogs.saveFile(QStringLiteral("导出成绩"), offered,
                                                     {{QStringLiteral("CSV 文件"), QStringLiteral("*.csv")}});
    // An empty path means the user cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    if (!ResultsExport::save(path, ResultsExport::csv(table))) {
        // Both the failure and the success message show the path with the platform's separators.
        m_services.dialogs.message(QStringLiteral("无法写入文件，成绩没有导出：") + QDir::toNativeSeparators(path),
                                   QStringLiteral("失败"), MsgIcon::Warning);
        return;
    }
    m_services.dialogs.message(QStringLiteral("已导出 %1 条成绩到 ").arg(table.rowCount()) +
                                   QDir::toNativeSeparators(path),
                               QStringLiteral("成功"), MsgIcon::Information);
}

void FrmCjFx::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window and F3 exports; every other key goes to ViewerWindow.
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F3:
        exportRows();
        return;
    default:
        break;
    }
    ViewerWindow::keyPressEvent(event);
}
