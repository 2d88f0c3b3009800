#pragma once

#include "core/ResultsTable.h"

#include "core/ui/TextGridModel.h"

class Database;

// The results grid's rows for a QTableView, read straight from a ResultsTable; a click on a
// header orders the table by that column.
class ResultsModel : public TextGridModel {
    Q_OBJECT
public:
    explicit ResultsModel(QObject* parent = nullptr);

    // Reads the rows of the filter again. False when the query fails (the grid is then empty).
    bool reload(Database& db, const ResultsFilter& filter);
    // Shows no rows (after a failed read).
    void clear();
    const ResultsTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    void sort(int column, Qt::SortOrder order) override;

protected:
    QString cellText(int row, int column) const override { return m_table.cell(row, column); }
    QString headerText(int column) const override { return m_table.header(column); }

private:
    ResultsTable m_table;
};
