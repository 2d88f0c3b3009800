#pragma once

#include "core/HistoryTable.h"

#include "core/ui/TextGridModel.h"

// The history grid's rows for a QTableView, read straight from the HistoryTable. Every column is
// centred; column 0 is the grey fixed column; the highlighted row is painted light cyan.
class HistoryModel : public TextGridModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent = nullptr);

    // Reads 历史记录 again (newest first).
    bool reload(Database& db);
    const HistoryTable& table() const { return m_table; }

    // The row that the current cell is on, or -1.
    void setHighlightedRow(int row);
    int highlightedRow() const { return m_highlighted; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    QString cellText(int row, int column) const override { return m_table.cell(row, column); }
    QString headerText(int column) const override { return m_headers.value(column); }
    std::optional<QColor> rowColor(int row) const override;

private:
    void repaintRow(int row);

    HistoryTable m_table;
    QStringList m_headers;
    int m_highlighted = -1;
};
