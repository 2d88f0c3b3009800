#pragma once

#include <QString>
#include <optional>

// The custom character set ("自定义") both games accept from the settings panel.
namespace CustomKeySet {
struct Problem {
    QString text;
    QString title;
    bool errorIcon = false;
};

// The typed text without spaces.
QString cleaned(const QString& typed);
// Why the typed text cannot be a character set, or nothing when it can. A set needs two
// different characters, all of them keypad characters: with fewer, no second key could ever be
// offered after the first.
std::optional<Problem> check(const QString& typed, const QString& allowed);
// As check(), and a set must keep a digit once its symbols are removed (match-and-clear shows
// numbers made of the digits only).
std::optional<Problem> checkDigits(const QString& typed, const QString& allowed);
// The number of different characters in a set.
int distinctCount(const QString& set);
} // namespace CustomKeySet
