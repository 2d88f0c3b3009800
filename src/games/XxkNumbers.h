#pragma once

#include <QString>
#include <QStringList>

struct TrainingContext;
class RandomSource;

// Where match-and-clear takes its numbers from: a digit set for the number generator, or the
// numbers of a stored data block used in a cycle.
namespace XxkNumbers {
inline const QString RandomBlock = QStringLiteral("随机数据快");

// A range text that names a digit set rather than a data block: the list's own sets ("147" …
// "0789"), and any data-block title that reads as a number.
bool readsAsNumber(const QString& text);
// Whether a range text names a digit set ("随机", "自定义", the group items, a number) rather
// than a data block.
bool namesDigitSet(const QString& rangeText);
// The digit set of a range that is not a data block, before symbols are removed: "随机" (the
// generator's marker), the custom text, one of the key groups for "0垂直随机" / "0水平随机"
// (and "垂直随机" / "水平随机"), or the text itself. Draws from `random` where a group is chosen.
QString digitSet(const QString& rangeText, const QString& customText, const TrainingContext& context,
                 RandomSource& random);
// Only digits remain ("0.+-*/┛" becomes "0"); the "随机" marker stays as it is.
QString digitsOnly(const QString& set);
// The numbers of a data block's text: trimmed, line breaks removed, split at single spaces; the
// last item is never used.
QStringList blockNumbers(const QString& data);
// The data cursor after one more target: the next item, back to 0 past the last one. Without
// numbers it stays 0.
int nextCursor(int cursor, int count);
} // namespace XxkNumbers
