#include "core/ui/HistoryModel.h"

#include <QBrush>
#include <QColor>

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent), m_headers(HistoryTable::headers()) {}

bool HistoryModel::reload(Database& db) {
    beginResetModel();
    const bool ok = m_table.load(db);
    m_highlighted = -1;
    endResetModel();
    return ok;
}

void HistoryModel::setHighlightedRow(int row) {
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

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_table.cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (index.column() == HistoryTable::Fixed)
            return QBrush(QColor(224, 224, 224));
        return QBrush(index.row() == m_highlighted ? QColor(192, 255, 255) : QColor(Qt::white));
    case Qt::ForegroundRole:
        return QBrush(QColor(Qt::black));
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
