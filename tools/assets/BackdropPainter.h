#pragma once

#include <QImage>

// The window background (1000 x 700, light and calm so black text reads well on any part of it)
// and the decorative frame (560 x 440, open in the middle) put behind settings and login panels.
class BackdropPainter {
public:
    static constexpr int BackgroundWidth = 1000;
    static constexpr int BackgroundHeight = 700;
    static constexpr int FrameWidth = 560;
    static constexpr int FrameHeight = 440;
    static constexpr int FrameBorder = 26;

    QImage background() const;
    QImage frame() const;
};
