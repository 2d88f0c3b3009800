#pragma once

#include "core/ResultsTable.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

// The progress chart of the results window `ChtJd`: for one student in one module, the score and
// the speed of every run in the order of the runs, the score on the left axis and the speed on
// the right. Without one student and one module, or without runs, it shows why there is nothing
// to draw (`LbJdTs`).
class ResultsChart : public QWidget {
    Q_OBJECT
public:
    explicit ResultsChart(QWidget* parent = nullptr);

    void draw(const ResultsTable& table);
    // Nothing to draw: the read failed.
    void clear();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showEmpty(const QString& why);

    QChartView* m_view;
    QChart* m_chart;
    QLineSeries* m_score;
    QLineSeries* m_speed;
    QValueAxis* m_runs;
    QValueAxis* m_scoreAxis;
    QValueAxis* m_speedAxis;
    QLabel* m_empty;
};
