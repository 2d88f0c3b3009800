/*
 * Recognises the four range items that stand for a key group and draws one entry of the context's
 * KeyRange for them.
 */
#include "games/KeyGroups.h"

#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

namespace KeyGroups {

bool names(const QString& rangeText) {
    return rangeText == QStringLiteral("垂直随机") || rangeText == QStringLiteral("0垂直随机") ||
           rangeText == QStringLiteral("水平随机") || rangeText == QStringLiteral("0水平随机");
}

std::optional<QString> drawFor(const QString& rangeText, const TrainingContext& c, RandomSource& random) {
    if (rangeText == QStringLiteral("垂直随机"))
        return c.KeyRange[random.below(3) + 1];
    if (rangeText == QStringLiteral("0垂直随机"))
        return c.KeyRange[random.below(3) + 4];
    if (rangeText == QStringLiteral("水平随机"))
        return c.KeyRange[random.below(3) + 7];
    if (rangeText == QStringLiteral("0水平随机"))
        return c.KeyRange[random.below(4) + 10];
    // Any other range text gives nothing.
    return std::nullopt;
}

} // namespace KeyGroups
