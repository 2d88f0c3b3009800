/*
 * Formats number text with thousands separators by working on the digit strings instead of parsing
 * to floating point. A regex splits the text into sign, integer digits, point and decimals.
 * Rounding to three decimals carries through incrementDigits from the decimals into the integer
 * part. Commas are then inserted every three digits from the right.
 */
#include "core/NumberFormat.h"

#include <QRegularExpression>

namespace NumberFormat {

// Adds one to a string of decimal digits; returns true when it carried out of the top digit.
static bool incrementDigits(QString& digits) {
    // Walks from the last digit, turning each 9 into 0 until a lower digit takes the one: "199"
    // becomes "200" with no carry, and "99" becomes "00" with a carry.
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

QString thousands(const QString& value) {
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?)(\\d*)(?:(\\.)(\\d*))?\\s*$"));
    const auto match = number.match(value);
    // A lone sign or point such as "-" or "." has no digits and is returned unchanged.
    if (value.isEmpty() || !match.hasMatch() || (match.captured(2).isEmpty() && match.captured(4).isEmpty()))
        return value;
    const bool negative = match.captured(1) == QLatin1String("-");
    const bool hasPoint = !match.captured(3).isEmpty();
    QString integer = match.captured(2);
    QString decimals = match.captured(4);

    // Round to three decimals, half up, on the digits themselves (no binary rounding error).
    if (decimals.size() > 3) {
        // Only the fourth decimal decides the rounding. For "9.9996", "999" plus one carries to
        // "000", the integer "9" carries to "10", and the emptied decimals give "10.".
        const bool up = decimals.at(3) >= QLatin1Char('5');
        decimals.truncate(3);
        if (up && incrementDigits(decimals)) {
            // ".9996" has no integer digits, so "0" is supplied for the carry to land on and
            // becomes "1".
            if (integer.isEmpty())
                integer = QStringLiteral("0");
            if (incrementDigits(integer))
                integer.prepend(QLatin1Char('1'));
        }
    }
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // Stripping the leading zeros is what makes a zero integer part show nothing.
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);

    QString grouped;
    for (int i = 0; i < integer.size(); ++i) {
        // For "1234567", commas go before indexes 1 and 4, where 6 and 3 digits remain, giving
        // "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(integer.at(i));
    }
    QString result = grouped;
    if (hasPoint)
        result += QLatin1Char('.') + decimals;
    // A sign with nothing left to show is dropped, so "-0" gives "" rather than "-".
    if (negative && (!integer.isEmpty() || !decimals.isEmpty()))
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace NumberFormat
