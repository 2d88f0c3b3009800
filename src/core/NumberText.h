#pragma once

#include <QString>

namespace NumberText {
// Leading-number parsing of a settings text: "9-随机" is 9, " 12.5分" is 12.5, "" and "abc" are 0.
double leadingNumber(const QString& text);
// Rounds to the nearest whole number, an exact half to the even neighbour (2.5 → 2, 3.5 → 4).
long long roundHalfEven(double value);
// The shortest decimal text of a value, never in exponent form: 85.5, 60, -3, 0.5.
QString shortest(double value);
QString shortest(float value);
// A score as shown and stored in texts: the shortest form, with a leading "0" below 1 (0.5).
QString scoreText(float score);
// Minutes and seconds without leading zeros: 187 seconds → "3:7".
QString clockText(long long elapsedSeconds);
} // namespace NumberText
