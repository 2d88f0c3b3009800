#pragma once

#include <QImage>

// The game figures on transparent ground. A mole is 59 x 71 pixels and holds up a board where
// the game writes its character (the board covers the place of the hole label: 7..45 across,
// 6..33 down). The penguin is 60 x 72 pixels with a white belly where the game writes the
// number (from 13 across, 17 down).
class CritterPainter {
public:
    static constexpr int MoleWidth = 59;
    static constexpr int MoleHeight = 71;
    static constexpr int PenguinWidth = 60;
    static constexpr int PenguinHeight = 72;

    // Two moles that differ in fur and board colour, so neighbouring holes do not look alike.
    QImage mole(int variant) const;
    QImage penguin() const;
};
