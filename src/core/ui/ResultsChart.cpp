/*
 * Plots a student's runs as two lines, with score against the left axis, speed against the right
 * and runs numbered along the bottom. A chart view and a message label both cover the whole
 * widget, and showEmpty() or draw() shows one and hides the other. draw() builds the points from
 * ResultsTable::progress(), names the speed line after the form's unit and sizes every axis from
 * the data. clear() is showEmpty() with no text.
 */
#include "core/ui/ResultsChart.h"

#include "core/ResultRates.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
// An axis from 0 to a round value just above the largest one, in five steps.
void fitAxis(QValueAxis* axis, double largest) {
    // Starting at 10, the top grows tenfold while it is more than 4 times too small and doubles
    // otherwise: 35 gives 10, 20, 40, and 120 gives 100, 200. A largest value of 0 or less keeps
    // 10.
    double top = 10;
    while (top < largest)
        top *= largest / top > 4 ? 10 : 2;
    axis->setRange(0, top);
}

// Every run, or every 2nd, 5th, 10th, 20th … so that about ten runs carry a label.
int runStep(int runs) {
    // Tries 1, 2, 5, 10, 20, 50 … and returns the first step that leaves runs / step at 10 or
    // less: 7 runs give 1, 35 give 5 and 150 give 20.
    for (int scale = 1;; scale *= 10)
        for (const int step : {scale, 2 * scale, 5 * scale})
            if (runs / step <= 10)
                return step;
}
} // namespace

ResultsChart::ResultsChart(QWidget* parent)
    : QWidget(parent), m_view(new QChartView(this)), m_chart(new QChart), m_score(new QLineSeries),
      m_speed(new QLineSeries), m_runs(new QValueAxis), m_scoreAxis(new QValueAxis), m_speedAxis(new QValueAxis),
      m_empty(new QLabel(this)) {
    setObjectName(QStringLiteral("ChtJd"));
    m_view->setObjectName(QStringLiteral("ChtJdView"));
    // The view takes ownership of the chart, which was created without a parent.
    m_view->setChart(m_chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setBackgroundRoundness(0);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_score->setName(QStringLiteral("成绩"));
    m_score->setColor(QColor(20, 64, 116));
    m_speed->setColor(QColor(214, 96, 24));
    for (QLineSeries* series : {m_score, m_speed}) {
        series->setPointsVisible(true);
        m_chart->addSeries(series);
    }
    m_runs->setTitleText(QStringLiteral("次"));
    m_runs->setLabelFormat(QStringLiteral("%d"));
    m_scoreAxis->setTitleText(QStringLiteral("成绩"));
    m_scoreAxis->setLabelFormat(QStringLiteral("%g"));
    m_speedAxis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(m_runs, Qt::AlignBottom);
    m_chart->addAxis(m_scoreAxis, Qt::AlignLeft);
    m_chart->addAxis(m_speedAxis, Qt::AlignRight);
    // Each series must be in the chart, and each axis added to it, before attachAxis can link
    // them.
    m_score->attachAxis(m_runs);
    m_score->attachAxis(m_scoreAxis);
    m_speed->attachAxis(m_runs);
    m_speed->attachAxis(m_speedAxis);

    m_empty->setObjectName(QStringLiteral("LbJdTs"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("QLabel { background: white; color: #506070; border: 1px solid #a0a8b4; }"));
    showEmpty(QString());
}

// With no layout, both children are stretched over the widget by hand.
void ResultsChart::resizeEvent(QResizeEvent*) {
    m_view->setGeometry(rect());
    m_empty->setGeometry(rect());
}

void ResultsChart::showEmpty(const QString& why) {
    m_score->clear();
    m_speed->clear();
    m_empty->setText(why);
    m_empty->show();
    m_empty->raise();
    m_view->hide();
}

void ResultsChart::clear() {
    showEmpty(QString());
}

void ResultsChart::draw(const ResultsTable& table) {
    if (!table.hasProgress()) {
        showEmpty(QStringLiteral("选择一名学生和一种形式，这里画出每次的成绩和速度"));
        return;
    }
    const std::vector<ResultsTable::Point> points = table.progress();
    if (points.empty()) {
        showEmpty(QStringLiteral("没有可画的成绩"));
        return;
    }
    QList<QPointF> scores;
    QList<QPointF> speeds;
    // The bounds start at 0, so the score axis always includes 0, and with no scores at all it
    // runs from 0 to 10.
    double lowestScore = 0;
    double highestScore = 0;
    double highestSpeed = 0;
    // A run without a score or a speed leaves its point out; the line joins its neighbours.
    for (const ResultsTable::Point& p : points) {
        if (p.score) {
            scores.append(QPointF(p.run, *p.score));
            lowestScore = std::min(lowestScore, *p.score);
            highestScore = std::max(highestScore, *p.score);
        }
        if (p.speed) {
            speeds.append(QPointF(p.run, *p.speed));
            highestSpeed = std::max(highestSpeed, *p.speed);
        }
    }
    m_score->replace(scores);
    m_speed->replace(speeds);
    const QString speedTitle =
        QStringLiteral("速度(") + ResultRates::speedUnit(*table.filter().form) + QLatin1Char(')');
    m_speed->setName(speedTitle);
    m_speedAxis->setTitleText(speedTitle);
    const int runs = static_cast<int>(points.size());
    // Whole runs on the axis, at most about ten labels: every run, every 2nd, 5th, 10th …
    const int step = runStep(runs);
    // A single run still gets an axis from 1 to 2.
    m_runs->setRange(1, std::max(runs, 2));
    m_runs->setTickType(QValueAxis::TicksDynamic);
    m_runs->setTickAnchor(1);
    m_runs->setTickInterval(step);
    fitAxis(m_scoreAxis, highestScore);
    if (lowestScore < 0)
        m_scoreAxis->setMin(std::floor(lowestScore / 10) * 10);
    fitAxis(m_speedAxis, highestSpeed);
    m_empty->hide();
    m_view->show();
}
