/*
 * Cleans typed text down to one line and measures it against the length the columns hold.
 */
#include "core/TextInput.h"

#include <QList>

namespace TextInput {

QString singleLine(const QString& text) {
    QString line = text;
    // Breaks are removed, not replaced by spaces, so "a\tb" becomes "ab".
    line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    // The other line separators a paste can bring.
    line.remove(QChar(0x2028)).remove(QChar(0x2029)).remove(QChar(0x0b)).remove(QChar(0x0c));
    return line;
}

bool tooLong(const QString& text, int maxLength) {
    // Counts code points, so a character made of two UTF-16 units counts once.
    return text.toUcs4().size() > maxLength;
}

QString tooLongText(int maxLength) {
    return QStringLiteral("输入内容太长（最多") + QString::number(maxLength) + QStringLiteral("个字）");
}

} // namespace TextInput
