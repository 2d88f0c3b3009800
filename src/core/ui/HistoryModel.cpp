/*
 * Serves the loaded history table to the grid through TextGridModel and keeps one highlighted row,
 * shown only by its background colour.
 */
#include "core/ui/HistoryModel.h"

HistoryModel::HistoryModel(QObject* parent) : TextGridModel(parent), m_headers(HistoryTable::headers()) {}

bool HistoryModel::reload(Database& db) {
    // The reset wraps both the load and the highlight, so views drop their old rows and no stale
    // highlight outlives the new row count.
    beginResetModel();
    const bool ok = m_table.load(db);
    m_highlighted = -1;
    endResetModel();
    return ok;
}

void HistoryModel::setHighlightedRow(int row) {
    // The same row repaints nothing; otherwise both the old and new rows repaint, and repaintRow
    // skips -1 and out-of-range rows.
    if (row == m_highlighted)
        return;
    const int old = m_highlighted;
    m_highlighted = row;
    repaintRow(old);
    repaintRow(row);
}

void HistoryModel::repaintRow(int row) {
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, HistoryTable::ColumnCount - 1), {Qt::BackgroundRole});
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rowCount();
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : HistoryTable::ColumnCount;
}

std::optional<QColor> HistoryModel::rowColor(int row) const {
    return row == m_highlighted ? QColor(192, 255, 255) : QColor(Qt::white);
}
