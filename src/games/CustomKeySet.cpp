/*
 * Checks a custom character set typed in the settings. Spaces are dropped first; the rest must
 * hold two different characters, all from the allowed set, and checkDigits also asks for a digit.
 */
#include "games/CustomKeySet.h"

#include <QSet>

namespace CustomKeySet {

QString cleaned(const QString& typed) {
    QString s = typed;
    s.remove(QLatin1Char(' '));
    return s;
}

int distinctCount(const QString& set) {
    QSet<QChar> seen;
    for (const QChar c : set)
        seen.insert(c);
    return int(seen.size());
}

std::optional<Problem> check(const QString& typed, const QString& allowed) {
    const QString s = cleaned(typed);
    // Example: "1 1 1" cleans to "111", which has one distinct character, so it fails here without
    // the error icon.
    if (distinctCount(s) < 2)
        return Problem{QStringLiteral("自定义内容不规范"), QStringLiteral("错误"), false};
    for (const QChar c : s)
        if (!allowed.contains(c))
            return Problem{QStringLiteral("自定义内容不正确，请检查"), QStringLiteral("错误"), true};
    return std::nullopt;
}

std::optional<Problem> checkDigits(const QString& typed, const QString& allowed) {
    if (std::optional<Problem> problem = check(typed, allowed))
        return problem;
    // Example: "+-" passes check when both signs are allowed, but it holds no digit, so it is
    // refused.
    for (const QChar c : cleaned(typed))
        if (c.isDigit())
            return std::nullopt;
    return Problem{QStringLiteral("自定义内容不正确，请检查"), QStringLiteral("错误"), true};
}

} // namespace CustomKeySet
