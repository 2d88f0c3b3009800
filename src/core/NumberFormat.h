#pragma once

#include <QString>

namespace NumberFormat {
// A number text shown with the spreadsheet pattern "#,###,###", or "#,###,###.###" when the text
// holds a point: thousands separated by ",", no zero before the point, at most three decimals
// (rounded half up), trailing decimal zeros dropped, the point itself kept ("123.00" → "123.").
// "1234567.12" → "1,234,567.12", "12.50" → "12.5", "0.5" → ".5". A zero integer part shows
// nothing ("0" → ""), the empty text stays empty and a text that is no number is kept as it is.
QString thousands(const QString& value);
} // namespace NumberFormat
