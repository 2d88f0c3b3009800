#pragma once

#include "core/HistoryTable.h"
#include "core/ResultsStore.h"
#include "core/TextPool.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <vector>

class Database;

// What the results window shows for one filter: the history rows it lets through with their
// speed and accuracy, in a chosen order; the summary of those rows; one student's progress.
class ResultsTable {
public:
    // The history viewer's columns (HistoryTable::Column), then the two computed ones.
    enum Column { Speed = HistoryTable::ColumnCount, Accuracy, ColumnCount };

    static QStringList headers();

    // Reads the rows of the filter, shown newest first. False when the query fails; the table
    // is then empty.
    bool load(Database& db, const ResultsFilter& filter);
    // Adds a stored row as load() does for each row it reads (rows come in insertion order).
    void append(const ResultRecord& record);
    void clear();
    const ResultsFilter& filter() const { return m_filter; }

    int rowCount() const { return static_cast<int>(m_order.size()); }
    // The text of a cell in the current order. 序号 is the row's place newest first, which stays
    // with the row when another column orders the table. Column 0 is empty.
    QString cell(int row, int column) const;
    // The value of a numeric column (对, 错, 成绩, 速度, 正确率) in the current order; nullopt
    // when the row has none.
    std::optional<double> value(int row, int column) const { return number(at(row), column); }
    // The unit of a row's speed, after its module.
    QString speedUnit(int row) const;
    // The header of a column: 速度 carries its unit when one module is chosen.
    QString header(int column) const;

    // Orders the rows by a column; rows with equal values keep their insertion order in either
    // direction. Ordering by 序号 (or column 0) ascending is the newest-first order of a load.
    void sort(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    struct Summary {
        int runs = 0;
        int scored = 0; // runs with a score
        double averageScore = 0;
        double bestScore = 0;
        qint64 right = 0;
        qint64 wrong = 0;
        std::optional<double> accuracy;
        // Only when one module is chosen: speeds of different modules count different things.
        std::optional<double> averageSpeed;
        QString speedUnit;
    };
    Summary summary() const;
    // "共 12 次　平均成绩 85.3　最高成绩 98　对 1200　错 35　正确率 97.2%" and, for one module,
    // "　平均速度 45.6 笔/分"; "没有符合条件的成绩" when nothing passes the filter.
    QString summaryText() const;

    // One run of a progress chart; score and speed are nullopt where the run has none.
    struct Point {
        int run = 0; // 1, 2, 3 … in the order of the runs
        std::optional<double> score;
        std::optional<double> speed;
    };
    // Score and speed per run, in the order the runs were made, when the filter picks one
    // student and one module; empty otherwise.
    std::vector<Point> progress() const;
    bool hasProgress() const { return m_filter.name && m_filter.form; }

private:
    enum Field { FDate, FClass, FName, FForm, FModule, FRange, FDifficulty, FDuration, FieldCount };
    struct Row {
        qint64 id = 0;
        std::uint32_t fields[FieldCount] = {};
        std::int32_t right = 0;
        std::int32_t wrong = 0;
        float score = 0;
        float speed = 0;
        float accuracy = 0;
        std::int32_t durationSeconds = -1; // -1 when the duration cannot be read
        std::uint8_t has = 0;              // which of the values above are present
    };
    enum Has : std::uint8_t { HasRight = 1, HasWrong = 2, HasScore = 4, HasSpeed = 8, HasAccuracy = 16 };

    int indexAt(int row) const { return m_order[static_cast<size_t>(row)]; }
    const Row& at(int row) const { return m_rows[static_cast<size_t>(indexAt(row))]; }
    // 序号 of the row stored at an index: the newest row is 1.
    int numberOf(int index) const { return static_cast<int>(m_rows.size()) - index; }
    std::vector<double> sortKeys(int column) const;
    // The place of each pooled text of a text column in reading order.
    std::vector<double> textRank(int column) const;
    static bool isText(int column) { return column >= HistoryTable::Date && column <= HistoryTable::Duration; }
    QString speedCell(const Row& r) const;
    // The value of a numeric column (对, 错, 成绩, 速度, 正确率); nullopt when the row has none.
    static std::optional<double> number(const Row& r, int column);
    bool speedWithUnit() const { return !m_filter.form; }

    ResultsFilter m_filter;
    std::vector<Row> m_rows; // insertion order
    std::vector<std::int32_t> m_order;
    TextPool m_pool{FieldCount};
    int m_sortColumn = HistoryTable::Number;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
