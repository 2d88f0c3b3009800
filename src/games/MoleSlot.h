#pragma once

#include <QString>

// One mole on the field. Slot k always shows the mole picture ImgDs(k - 1).
struct MoleSlot {
    // Caption colours that tell the order in which the moles will escape.
    enum class Colour { Plain, Red, Blue, Black };

    int hole = -1;      // 0..35, -1 before the mole is first placed
    QString key;        // the character to type; empty before the mole is first placed
    double shownAt = 0; // seconds on the game clock when the mole came up
    Colour colour = Colour::Plain;
};
