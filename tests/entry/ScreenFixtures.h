#pragma once

#include <QString>

// Page text that is easy to read back: "0123456789" repeated, so position p of a page holds the
// digit p mod 10 (line breaks aside).
inline QString digits(int n) {
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s += QChar(QLatin1Char('0').unicode() + i % 10);
    return s;
}
