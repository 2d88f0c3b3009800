/*
 * Turns a centred label into a clickable one: presses are swallowed, a left-button release inside
 * the label emits clicked, and hovering swaps between two style sheets.
 */
#include "core/ui/MenuClickLabel.h"

#include <QMouseEvent>

MenuClickLabel::MenuClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Sets the plain style before the pointer first enters.
    setHot(false);
}

void MenuClickLabel::mousePressEvent(QMouseEvent* event) {
    // Taken here so that a press on the label never starts dragging the window.
    event->accept();
}

void MenuClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void MenuClickLabel::enterEvent(QEnterEvent*) {
    setHot(true);
}
void MenuClickLabel::leaveEvent(QEvent*) {
    setHot(false);
}

void MenuClickLabel::setHot(bool hot) {
    setStyleSheet(hot ? QStringLiteral("color: white; background: rgba(255,255,255,60); border-radius: 4px;")
                      : QStringLiteral("color: #e8f1fb; background: transparent;"));
}
