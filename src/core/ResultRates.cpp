/*
 * Turns a history row's right and wrong counts and its "minutes:seconds" duration text into a
 * per-minute speed and a percent accuracy, then into display texts, and names the speed unit that
 * belongs to a module. speed depends on durationSeconds, so any duration that durationSeconds
 * rejects leaves the row without a speed. The text functions take the optional results, so a
 * missing value becomes an empty text or "—" rather than a number.
 */
#include "core/ResultRates.h"

namespace ResultRates {

std::optional<int> durationSeconds(const QString& duration) {
    const int colon = duration.indexOf(QLatin1Char(':'));
    // indexOf finds the first colon: -1 (no colon) and 0 (":5", no minutes) are both rejected
    // here, as is a colon in last place ("3:", no seconds); a second colon ("1:2:3") ends up in
    // the seconds part and fails the digit check below.
    if (colon <= 0 || colon == duration.size() - 1)
        return std::nullopt;
    const auto digitsOnly = [](QStringView part) {
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return true;
    };
    const QStringView minutesPart = QStringView(duration).left(colon);
    const QStringView secondsPart = QStringView(duration).mid(colon + 1);
    // The length caps keep the result inside int: at most 999999 * 60 + 59 = 59,999,999. Worked
    // example: "12:5" gives 12 * 60 + 5 = 725.
    if (!digitsOnly(minutesPart) || !digitsOnly(secondsPart) || minutesPart.size() > 6 || secondsPart.size() > 2)
        return std::nullopt;
    const int seconds = secondsPart.toInt();
    if (seconds >= 60)
        return std::nullopt;
    return minutesPart.toInt() * 60 + seconds;
}

std::optional<double> speed(int right, int wrong, const QString& duration) {
    const std::optional<int> seconds = durationSeconds(duration);
    if (!seconds || *seconds == 0)
        return std::nullopt;
    // Worked example: 40 right and 5 wrong over "1:30" (90 s) gives 45 * 60 / 90 = 30 entries per
    // minute.
    return double(right + wrong) * 60.0 / double(*seconds);
}

std::optional<double> accuracy(int right, int wrong) {
    if (right + wrong == 0)
        return std::nullopt;
    return 100.0 * double(right) / double(right + wrong);
}

QString speedText(std::optional<double> speed) {
    return speed ? QString::number(*speed, 'f', 1) : QString();
}

QString accuracyText(std::optional<double> accuracy) {
    return accuracy ? QString::number(*accuracy, 'f', 1) + QLatin1Char('%') : QStringLiteral("—");
}

QString speedUnit(const QString& form) {
    if (form == QStringLiteral("对屏录入"))
        return QStringLiteral("字/分");
    if (form == QStringLiteral("打地鼠") || form == QStringLiteral("消消看"))
        return QStringLiteral("击/分");
    // The module names are compared as UTF-8 literals one by one; a name that matches no family
    // falls through to the generic unit.
    for (const char* entry : {"台帐录入", "左右对照", "翰林提传票", "百张五排传票", "百张对角传票"})
        if (form == QString::fromUtf8(entry))
            return QStringLiteral("笔/分");
    return QStringLiteral("次/分");
}

} // namespace ResultRates
