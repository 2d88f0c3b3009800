/*
 * Supplies the display roles shared by the text grids. Cells and headers are centred, column 0 is
 * painted a fixed light grey, and text is black. Other cells take the colour from rowColor when it
 * gives one. Only horizontal headers carry text, and items are selectable but not editable.
 */
#include "core/ui/TextGridModel.h"

#include <QBrush>

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
        // Column 0 is grey before rowColor is asked, so a row colour never reaches that column.
        if (index.column() == 0)
            return QBrush(QColor(224, 224, 224));
        const std::optional<QColor> color = rowColor(index.row());
        return color ? QVariant(QBrush(*color)) : QVariant();
    }
    case Qt::ForegroundRole:
        return QBrush(QColor(Qt::black));
    default:
        return {};
    }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // The range check keeps headerText from being asked for a section beyond columnCount().
    if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return headerText(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
