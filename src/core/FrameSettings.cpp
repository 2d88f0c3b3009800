/*
 * Checks values typed into the settings panel, and picks music and data-block entries at random.
 * Each check reads the field's leading number through NumberText. The two count checks compare the
 * fields in both directions, so whichever field loses the focus reports the same ordering problem.
 */
#include "core/FrameSettings.h"

#include "core/NumberText.h"
#include "platform/RandomSource.h"

#include <QFileInfo>

namespace FrameSettings {

namespace {
// The whole number a field holds, as the scroll bars read it.
long long wholeNumber(const QString& text) {
    return NumberText::roundHalfEven(NumberText::leadingNumber(text));
}
} // namespace

std::optional<FrameFieldProblem> checkMinutes(const QString& minutes) {
    const double value = NumberText::leadingNumber(minutes);
    // Minutes are not rounded, so 0.5 passes and 30.5 fails. Values the scroll bar allows above 30
    // are refused here.
    if (value <= 0 || value > 30)
        return FrameFieldProblem{QStringLiteral("请设置好训练时间，【1~30】分钟"), QStringLiteral("警告"),
                                 MsgIcon::Error};
    return std::nullopt;
}

std::optional<FrameFieldProblem> checkCount60(const QString& count60, const QString& count100) {
    const long long value = wholeNumber(count60);
    // The range is checked on the rounded value, the order on the raw values. A 60-count of "5.4"
    // against a 100-count of "5.2" is refused, though both round to 5.
    if (value < Count60Min || value > Count60Max)
        return FrameFieldProblem{QStringLiteral("请检查数字设置是否合理"), QString(), MsgIcon::Error};
    if (NumberText::leadingNumber(count100) < NumberText::leadingNumber(count60))
        return FrameFieldProblem{QStringLiteral("100分的个数不能比60分的小"), QString(), MsgIcon::Error};
    return std::nullopt;
}

std::optional<FrameFieldProblem> checkCount100(const QString& count100, const QString& count60) {
    const long long value = wholeNumber(count100);
    if (value < Count100Min || value > Count100Max)
        return FrameFieldProblem{QStringLiteral("请检查数字设置是否合理"), QString(), MsgIcon::Error};
    if (NumberText::leadingNumber(count60) > NumberText::leadingNumber(count100))
        return FrameFieldProblem{QStringLiteral("100分的个数不能比60分的小"), QString(), MsgIcon::Error};
    return std::nullopt;
}

QStringList musicFiles(const QString& programFolder) {
    QStringList files;
    // Missing numbers are skipped, so the list keeps ascending order but an entry's position need
    // not match its number.
    for (int n = 1; n <= 18; ++n) {
        const QString name = QStringLiteral("sound%1.mid").arg(n);
        if (QFileInfo::exists(programFolder + QStringLiteral("/sound/") + name))
            files.append(name);
    }
    return files;
}

std::optional<int> randomMusicIndex(int count, RandomSource& random) {
    if (count < 2)
        return std::nullopt;
    // Adding one skips entry 0. With 4 entries, the result is 1, 2 or 3.
    return random.below(count - 1) + 1;
}

std::optional<int> randomBlockIndex(int listCount, RandomSource& random) {
    // The first two list entries are fixed, so 5 entries leave 3 titles and the result is 2, 3 or
    // 4.
    const int titles = listCount - 2;
    if (titles <= 0)
        return std::nullopt;
    return 2 + random.below(titles);
}

} // namespace FrameSettings
