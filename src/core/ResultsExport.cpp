/*
 * Builds the results window's CSV from a ResultsTable through CsvWriter, taking rows in the
 * table's current display order, and writes the bytes through QSaveFile. Text and count cells come
 * from table.cell. Speed and accuracy come from table.value, so their cells hold bare numbers
 * without a unit or percent sign. dateText trims a stored time of day off the record date.
 */
#include "core/ResultsExport.h"

#include "core/CsvWriter.h"
#include "core/HistoryTable.h"
#include "core/ResultRates.h"
#include "core/ResultsTable.h"

#include <QSaveFile>

namespace ResultsExport {

QString defaultFileName(const QDate& today) {
    return QStringLiteral("成绩_") + today.toString(Qt::ISODate) + QStringLiteral(".csv");
}

QString dateText(const QString& stored) {
    // Only the first ten characters are parsed; if they are not a valid ISO date, the stored text
    // is returned unchanged.
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(Qt::ISODate) : stored;
}

QByteArray csv(const ResultsTable& table) {
    CsvWriter out;
    for (const char* header : {"序号", "记录时间", "班级", "姓名", "形式", "模块", "范围", "考试难度", "持续时间", "对",
                               "错", "成绩", "速度", "速度单位", "正确率(%)"})
        out.text(QString::fromUtf8(header));
    out.endRow();
    for (int row = 0; row < table.rowCount(); ++row) {
        out.number(table.cell(row, HistoryTable::Number));
        out.text(dateText(table.cell(row, HistoryTable::Date)));
        // This walks the consecutive HistoryTable columns from Class through Duration, so it
        // depends on those columns staying contiguous and in header order.
        for (int column = HistoryTable::Class; column <= HistoryTable::Duration; ++column)
            out.text(table.cell(row, column));
        out.number(table.cell(row, HistoryTable::Right));
        out.number(table.cell(row, HistoryTable::Wrong));
        out.number(table.cell(row, HistoryTable::Score));
        const std::optional<double> speed = table.value(row, ResultsTable::Speed);
        out.number(ResultRates::speedText(speed));
        // The unit is written only where a speed exists, so a row without a speed gets two empty
        // cells instead of a bare unit.
        out.text(speed ? table.speedUnit(row) : QString());
        const std::optional<double> accuracy = table.value(row, ResultsTable::Accuracy);
        // The number is formatted here instead of through accuracyText, so the cell has no "%" and
        // stays empty rather than showing "—".
        out.number(accuracy ? QString::number(*accuracy, 'f', 1) : QString());
        out.endRow();
    }
    return out.bytes();
}

bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels the QSaveFile, which leaves any existing file at the path untouched;
    // commit replaces the target only after every byte has been written.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ResultsExport
