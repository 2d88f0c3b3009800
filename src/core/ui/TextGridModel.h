#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <optional>

// A read-only grid of texts in the history viewer's look: every cell and header centred, column 0
// the grey fixed column, black text. Subclasses give the texts and, if they like, a row colour.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual QString cellText(int row, int column) const = 0;
    virtual QString headerText(int column) const = 0;
    // The background of a row's cells outside column 0; nullopt leaves it to the view.
    virtual std::optional<QColor> rowColor(int) const { return std::nullopt; }
};
