/*
 * Resolves match-and-clear's range text into either a digit set for the number generator or a data
 * block's list of numbers, and steps a cursor through that list in a cycle. The fixed names "随机"
 * and "自定义" are tested before the key groups and the number test, so neither a group nor a numeric
 * title can shadow them. digitsOnly keeps the random marker whole.
 */
#include "games/XxkNumbers.h"

#include "core/DataBlockStore.h"
#include "games/KeyGroups.h"

namespace XxkNumbers {

namespace {
const QString kRandom = QStringLiteral("随机");
} // namespace

bool readsAsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

bool namesDigitSet(const QString& rangeText) {
    return rangeText == kRandom || rangeText == QStringLiteral("自定义") || KeyGroups::names(rangeText) ||
           readsAsNumber(rangeText);
}

QString digitSet(const QString& rangeText, const QString& customText, const TrainingContext& c, RandomSource& random) {
    if (rangeText == kRandom)
        return kRandom;
    if (rangeText == QStringLiteral("自定义"))
        return customText;
    if (const std::optional<QString> group = KeyGroups::drawFor(rangeText, c, random))
        return *group;
    return rangeText;
}

QString digitsOnly(const QString& set) {
    if (set == kRandom)
        return set;
    QString digits;
    for (const QChar ch : set)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits.append(ch);
    return digits;
}

QStringList blockNumbers(const QString& data) {
    QStringList items = DataBlockStore::numbersOf(data);
    items.removeLast();
    return items;
}

int nextCursor(int cursor, int count) {
    if (count <= 0)
        return 0;
    // Example: cursor 2 with count 3 gives 0, and cursor 0 with count 3 gives 1.
    const int next = cursor + 1;
    return next >= count ? 0 : next;
}

} // namespace XxkNumbers
