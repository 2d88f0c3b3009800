#pragma once

#include <QString>
#include <optional>

struct TrainingContext;
class RandomSource;

// The range items of both games that stand for one key group drawn at Start: "垂直随机" (the
// columns 147, 258, 369), "0垂直随机" (the same with 0 and the symbols below them), "水平随机"
// (the rows 123, 456, 789) and "0水平随机" (the rows with 0 and the symbols beside them).
namespace KeyGroups {
// Whether the range text is one of those items.
bool names(const QString& rangeText);
// The group drawn for such an item, or nothing for any other range text.
std::optional<QString> drawFor(const QString& rangeText, const TrainingContext& context, RandomSource& random);
} // namespace KeyGroups
