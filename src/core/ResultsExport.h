#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class ResultsTable;

// The results window's rows as a CSV file for a spreadsheet, in the order the grid shows them.
namespace ResultsExport {
// "成绩_2026-03-14.csv" for the day of the export.
QString defaultFileName(const QDate& today);
// A header row, then one row per result: 序号, 记录时间 (yyyy-MM-dd), 班级, 姓名, 形式, 模块, 范围,
// 考试难度, 持续时间, 对, 错, 成绩, 速度, 速度单位, 正确率(%). Numbers are plain numbers a spreadsheet
// can count with; a value the row lacks is an empty cell.
QByteArray csv(const ResultsTable& table);
// The date part of a stored record date ("2026-03-31 10:00:00" → "2026-03-31"); a text that does
// not start with a date stays as it is.
QString dateText(const QString& stored);
// Writes the file whole or not at all. False when it cannot be written.
bool save(const QString& path, const QByteArray& bytes);
} // namespace ResultsExport
