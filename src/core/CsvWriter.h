#pragma once

#include <QByteArray>
#include <QString>

// Writes a CSV document that spreadsheet programs open as it was meant: UTF-8 with a byte-order
// mark (so Chinese text is not read in a local code page), fields separated by commas, rows ended
// by CR LF, and a field in double quotes (its quotes doubled) when it holds a comma, a quote or a
// line break (RFC 4180). A text cell that begins with "=", "+", "-" or "@" gets a single quote in
// front, so that a spreadsheet shows it instead of running it as a formula; number cells are
// written as they are.
class CsvWriter {
public:
    CsvWriter();

    void text(const QString& value);
    void number(const QString& value);
    void endRow();

    const QByteArray& bytes() const { return m_bytes; }

private:
    void field(const QString& value);

    QByteArray m_bytes;
    bool m_rowStarted = false;
};
