#pragma once

#include <QScrollBar>

// The small vertical scroll bar beside a number field of a settings panel (minutes, the 60/100
// counts, a start page). It works as a spin box does: the up arrow, a wheel turned up and a
// click above the handle raise the number, and the handle stands higher the higher the number.
// A plain vertical scroll bar does the opposite, since it scrolls a page downwards as its value
// grows.
class FrameSpinBar : public QScrollBar {
    Q_OBJECT
public:
    FrameSpinBar(const QString& objectName, int minimum, int maximum, int value, QWidget* parent = nullptr);

private:
    void turnAround(int action);
};
