#pragma once

#include <QString>
#include <optional>

// Speed and accuracy of one run, computed from what 历史记录 keeps: the counts of right and
// wrong entries and the duration text "minutes:seconds".
namespace ResultRates {
// Seconds of a duration text "12:5"; nullopt for an empty text or one that is not
// minutes:seconds with seconds below 60.
std::optional<int> durationSeconds(const QString& duration);
// Entries per minute, (right + wrong) / minutes; nullopt when the duration is 0:0 or unreadable.
std::optional<double> speed(int right, int wrong, const QString& duration);
// right / (right + wrong) in percent; nullopt when both are 0.
std::optional<double> accuracy(int right, int wrong);

// One decimal: "42.5"; the empty text when there is no speed.
QString speedText(std::optional<double> speed);
// One decimal with a percent sign: "96.8%"; "—" when there is no accuracy.
QString accuracyText(std::optional<double> accuracy);

// What one entry is differs by module, so each family has its own unit and speeds of different
// families are never put together: characters in 对屏录入 ("字/分"), numbers in the entry and
// voucher trainers ("笔/分"), hits in the games ("击/分"); "次/分" for a module this program does
// not know.
QString speedUnit(const QString& form);
} // namespace ResultRates
