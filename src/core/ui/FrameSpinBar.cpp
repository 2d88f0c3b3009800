#include "core/ui/FrameSpinBar.h"

FrameSpinBar::FrameSpinBar(const QString& objectName, int minimum, int maximum, int value, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setObjectName(objectName);
    setRange(minimum, maximum);
    setValue(value);
    setFixedSize(16, 26);
    setFocusPolicy(Qt::NoFocus);
    // The largest number at the top, and a wheel turned up raises the number as on a slider (a
    // scroll bar turns its wheel round, so the page follows the finger).
    setInvertedAppearance(true);
    setInvertedControls(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &FrameSpinBar::turnAround);
}

void FrameSpinBar::turnAround(int action) {
    // The arrows and the groove step the way they point on screen: the top arrow (a "sub" step
    // for any vertical scroll bar) raises the number. When this runs, the slider has moved by the
    // step and the value has not followed yet; moving the slider again decides the new value.
    switch (action) {
    case SliderSingleStepSub:
        setSliderPosition(value() + singleStep());
        break;
    case SliderSingleStepAdd:
        setSliderPosition(value() - singleStep());
        break;
    case SliderPageStepSub:
        setSliderPosition(value() + pageStep());
        break;
    case SliderPageStepAdd:
        setSliderPosition(value() - pageStep());
        break;
    default:
        break;
    }
}
