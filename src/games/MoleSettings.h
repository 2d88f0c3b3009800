#pragma once

#include "games/GameSettings.h"

// The texts and choices of the whack-a-mole settings panel, as Start reads them.
struct MoleSettings : GameSettings {
    int mapIndex = 0; // ComWz: 0 "固定", 1 "随机"
};
