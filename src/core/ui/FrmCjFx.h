#pragma once

#include "core/ui/ViewerWindow.h"

#include <QString>
#include <optional>

struct Services;
class QLabel;
class QTableView;
class ResultsChart;
class ResultsFilterBar;
class ResultsModel;

// The results window "成绩分析", opened from the history viewer: the history rows that pass the
// filters (class, name, module, dates), each with its speed and accuracy, ordered by a click on
// a column; a summary of those rows below the grid and, for one student in one module, a chart
// of the runs' scores and speeds. F3 and "F3导出" export the rows as the grid
// shows them to a CSV file; Esc, "ESC返回" and "×" close it.
class FrmCjFx : public ViewerWindow {
    Q_OBJECT
public:
    explicit FrmCjFx(Services& services, QWidget* parent = nullptr);

    // Fills the filter lists and the grid with every row. False when the history cannot be
    // read (the user has been told); the window is then not worth showing.
    bool load();

    ResultsModel* model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFilter();
    void showResults();
    void showSummary(const QString& text, bool failure);
    void readFailed();
    void exportRows();

    Services& m_services;
    ResultsModel* m_model;
    ResultsFilterBar* m_filters = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_summary = nullptr;
    ResultsChart* m_chart = nullptr;
    // The class whose students the name list offers (nullopt: every class).
    std::optional<QString> m_namesClass;
};
