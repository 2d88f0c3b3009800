/*
 * Builds the CSV bytes in one buffer. Both text() and number() end in field(), which puts a comma
 * before every field of a row except the first and quotes the field when it needs it; endRow()
 * closes the row and resets that flag.
 */
#include "core/CsvWriter.h"

CsvWriter::CsvWriter() : m_bytes("\xEF\xBB\xBF") {}

void CsvWriter::text(const QString& value) {
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (!value.isEmpty() && formulaStarts.contains(value.front()))
        field(QLatin1Char('\'') + value);
    else
        field(value);
}

void CsvWriter::number(const QString& value) {
    field(value);
}

void CsvWriter::field(const QString& value) {
    if (m_rowStarted)
        m_bytes += ',';
    m_rowStarted = true;
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!quoted) {
        m_bytes += value.toUtf8();
        return;
    }
    m_bytes += '"';
    // Example: a"b is written as "a""b", with each inner quote doubled and the whole field in
    // quotes.
    m_bytes += QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8();
    m_bytes += '"';
}

void CsvWriter::endRow() {
    m_bytes += "\r\n";
    m_rowStarted = false;
}
