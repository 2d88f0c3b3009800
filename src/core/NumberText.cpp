/*
 * Converts between numbers and their display text: the leading number of a string, half-even
 * rounding, the shortest decimal text of a float or double, and a minutes:seconds clock.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>

namespace NumberText {

// " 12.5kg" reads as 12.5 and "+.5" as 0.5. "-" or "abc" reads as 0, and a second point stops the
// scan, so "1.2.3" gives 1.2.
double leadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    QByteArray digits;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        digits.append(text.at(i++).toLatin1());
    bool point = false;
    bool any = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c.toLatin1());
            any = true;
        } else if (c == QLatin1Char('.') && !point) {
            digits.append('.');
            point = true;
        } else {
            break;
        }
    }
    return any ? digits.toDouble() : 0.0;
}

// nearbyint uses the current rounding mode, which is to-nearest-even by default: 2.5 gives 2 and
// 3.5 gives 4.
long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

template <typename T> static QString shortestOf(T value) {
    // -0.0 also equals 0, so it prints "0" and not "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[128];
    // Fixed format without a precision gives the shortest text that reads back as the same value
    // of type T, so float 0.1 prints "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString shortest(double value) { return shortestOf(value); }
QString shortest(float value) { return shortestOf(value); }

// Scores are floats, so they use the float overload and print without double noise.
QString scoreText(float score) { return shortest(score); }

QString clockText(long long elapsedSeconds) {
    // Seconds are not padded: 125 gives "2:5".
    return QString::number(elapsedSeconds / 60) + QLatin1Char(':') + QString::number(elapsedSeconds % 60);
}

} // namespace NumberText
