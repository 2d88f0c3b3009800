#pragma once

#include <QString>

// The settings both keyboard games read at Start, as texts and choices of the settings panel.
struct GameSettings {
    int modeIndex = 0;                            // ComMs: 0 "通关模式", 1 "限时模式"
    QString countText = QStringLiteral("1");      // ComSL: the number of targets, "0-随机" for a random count
    QString penaltyText = QStringLiteral("0");    // ComCk
    QString rangeText = QStringLiteral("随机");   // ComFw
    QString customText;                           // TxtZdy
    QString minutesText = QStringLiteral("5");    // txtSj
    QString count60Text = QStringLiteral("120");  // Txt60
    QString count100Text = QStringLiteral("160"); // txt100
    bool percentScale = false;                    // ChkBf
};
