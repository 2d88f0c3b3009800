#pragma once

#include "games/GameSettings.h"

#include <QStringList>

// The texts and choices of the match-and-clear settings panel, as Start reads them.
struct XxkSettings : GameSettings {
    XxkSettings() { countText = QStringLiteral("0-随机"); }

    QString intDigitsText = QStringLiteral("1"); // ComZs
    QString decDigitsText = QStringLiteral("0"); // ComXs
    int directionIndex = 0;                      // ComFx: 0 "随机", 1 "往下", 2 "往右", 3 "往左"
    // The data-block titles listed after "随机数据快", from which that item draws one.
    QStringList blockTitles;
};
