#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

// Clicks one arrow of a scroll bar where its style draws it, as a user's mouse would.
inline void clickScrollBarArrow(QScrollBar* bar, bool topArrow) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    const QStyle::SubControl control = topArrow ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, control, bar);
    QVERIFY2(topArrow ? arrow.center().y() < bar->height() / 2 : arrow.center().y() > bar->height() / 2,
             "the style draws the arrow elsewhere");
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

// One notch of the mouse wheel over a scroll bar, turned up or down.
inline void turnWheelOver(QScrollBar* bar, bool up) {
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
}
