#include "core/ui/ResultsModel.h"

ResultsModel::ResultsModel(QObject* parent) : TextGridModel(parent) {}

bool ResultsModel::reload(Database& db, const ResultsFilter& filter) {
    beginResetModel();
    const bool ok = m_table.load(db, filter);
    endResetModel();
    // The header of 速度 names the unit of the chosen module.
    emit headerDataChanged(Qt::Horizontal, ResultsTable::Speed, ResultsTable::Speed);
    return ok;
}

void ResultsModel::clear() {
    beginResetModel();
    m_table.clear();
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ResultsTable::ColumnCount;
}

void ResultsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_table.sort(column, order);
    // The selection does not follow the rows to their new places; it is dropped.
    const QModelIndexList before = persistentIndexList();
    changePersistentIndexList(before, QModelIndexList(before.size()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
