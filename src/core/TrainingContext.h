#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The one process-wide record shared by the main menu, the module windows and the result
// writer. Nothing in it is saved between program runs. Field names follow the program's own
// vocabulary so that the windows and the rules read alike.
struct TrainingContext {
    QString UserClass;
    QString UserName;
    QString ModuleName;
    QString RangeText;
    std::int16_t IntDigits = 0;
    std::int16_t DecDigits = 0;
    std::array<QString, 21> KeyRange;
    float TimeLimit = 0;
    std::int16_t PenaltyPerError = 0;
    float Count60 = 0;
    float Count100 = 0;
    std::int16_t RightCount = 0;
    std::int16_t WrongCount = 0;
    float Score = 0;
    QString DurationText;
    std::int16_t Level = 0;
    std::int16_t MusicOn = 0;
    QString MusicFile;
    std::int16_t RecordCount = 0;
    std::int16_t IntDigitsChoice = 0;
    std::int16_t DecDigitsChoice = 0;
    std::int16_t TargetCount = 0;
    std::int16_t GameMode = 0;
    std::int16_t RangeChoice = 0;
    QString DbPath;
    QString DbPassword;
    QString ProgramFolder;

    // The start-up sequence: database location and password, the fixed key groups of the
    // numeric keypad, music off. Everything else is cleared.
    void startUp(const QString& programFolder);

    // Full path of a file below the program folder; "\" in the relative path is accepted.
    QString programPath(const QString& relative) const;

    // The record for the whole process. Tests call startUp() in init() to get a fresh one.
    static TrainingContext& instance();
};

namespace KeyRanges {
// The Enter key of the numeric keypad in key groups.
inline const QString EnterMark = QStringLiteral("┛");
} // namespace KeyRanges
