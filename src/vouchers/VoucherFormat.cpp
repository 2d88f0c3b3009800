/*
 * Turns doubles and typed text into the voucher display form: plain() writes a fixed-point text,
 * and value() and typed() pass it through the shared thousands pattern and then drop any bare
 * point.
 */
#include "vouchers/VoucherFormat.h"

#include "core/NumberFormat.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace VoucherFormat {

QString plain(double value) {
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Example: 1234.05 has magnitude 4, so 11 decimals are written and the trailing zeros trimmed
    // to "1234.05"; 0.5 has magnitude 0 and gets 15 decimals.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    const int decimals = std::clamp(15 - magnitude, 0, 20);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value such as -1e-30 trims down to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// The shared spreadsheet pattern keeps a bare point when the decimals round away ("123.");
// the voucher screens never show one.
static QString withoutBarePoint(QString text) {
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-"))
        text.clear();
    return text;
}

QString value(double value) {
    return withoutBarePoint(NumberFormat::thousands(plain(value)));
}

QString typed(const QString& text) {
    // The pattern also matches the empty text; "1.2.3" fails it and is returned trimmed.
    static const QRegularExpression number(QStringLiteral("^\\d*\\.?\\d*$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return trimmed;
    if (trimmed == QLatin1String("."))
        return QString();
    return withoutBarePoint(NumberFormat::thousands(trimmed));
}

} // namespace VoucherFormat
