#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;
struct TrainingContext;

// A warning for a settings field, shown as the field loses the focus.
struct FrameFieldProblem {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Error;
    bool operator==(const FrameFieldProblem& o) const { return text == o.text && title == o.title && icon == o.icon; }
};

// The values the settings panel remembers when it opens, so "取消" can put some of them back.
// Modules keep their own additions beside it.
struct FrameSettingsSnapshot {
    int rangeIndex = -1;       // ComFw
    int intDigitsIndex = -1;   // ComZs
    int decDigitsIndex = -1;   // ComXs
    int colourIndex = -1;      // ComBackColor
    int musicIndex = -1;       // ComYy
    QString penalty;           // ComCk
    QString count60;           // Txt60
    QString count100;          // txt100
    QString minutes;           // TxtSj
    bool percentScale = false; // ChkBf
    bool musicOn = false;      // ChkPlayYY
};

namespace FrameSettings {
// Scroll-bar ranges of the three numeric fields.
constexpr int MinutesMin = 1, MinutesMax = 60;
constexpr int Count60Min = 0, Count60Max = 1000;
constexpr int Count100Min = 0, Count100Max = 3000;

// The training time must lie in 1…30 minutes.
std::optional<FrameFieldProblem> checkMinutes(const QString& minutes);
// The 60-point count within its range, and not above the 100-point count.
std::optional<FrameFieldProblem> checkCount60(const QString& count60, const QString& count100);
// The 100-point count within its range, and not below the 60-point count.
std::optional<FrameFieldProblem> checkCount100(const QString& count100, const QString& count60);

// "sound1.mid" … "sound18.mid", as far as present in the program's sound folder.
QStringList musicFiles(const QString& programFolder);
// The entry chosen when the window first becomes active: one of the entries after the first,
// each equally likely. None when the list has fewer than two entries.
std::optional<int> randomMusicIndex(int count, RandomSource& random);

// The range entry behind "随机数据快": one of the titles after the two fixed entries. None
// when no title is listed (the run then falls back to random numbers).
std::optional<int> randomBlockIndex(int listCount, RandomSource& random);
} // namespace FrameSettings
