#pragma once

#include <QString>

// The texts and choices of the whack-a-mole settings panel, as Start reads them.
struct MoleSettings {
    int modeIndex = 0;                            // ComMs: 0 "通关模式", 1 "限时模式"
    int mapIndex = 0;                             // ComWz: 0 "固定", 1 "随机"
    QString countText = QStringLiteral("1");      // ComSL: "1", "2", "3", "0-随机"
    QString penaltyText = QStringLiteral("0");    // ComCk
    QString rangeText = QStringLiteral("随机");   // ComFw
    QString customText;                           // TxtZdy
    QString minutesText = QStringLiteral("5");    // txtSj
    QString count60Text = QStringLiteral("120");  // Txt60
    QString count100Text = QStringLiteral("160"); // txt100
    bool percentScale = false;                    // ChkBf
};
