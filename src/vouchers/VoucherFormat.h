#pragma once

#include <QString>

// How the voucher trainers write numbers on screen: thousands separated by ",", decimals only
// when there are any and then at most three without trailing zeros, no zero before the point
// (0.5 shows as ".5"), and a value of 0 shows nothing.
namespace VoucherFormat {
// The plain text of a value as the book and the totals have it: up to 15 significant digits,
// never in exponent form, no trailing zeros ("1234.05", "3234.15", "0.5", "0").
QString plain(double value);
// A book number or total in the voucher format; whether it has decimals is decided from plain().
QString value(double value);
// A typed text in the voucher format; whether it has decimals is decided from the text itself.
// A text that is no plain number (such as "1.2.3") is shown as typed.
QString typed(const QString& text);
} // namespace VoucherFormat
