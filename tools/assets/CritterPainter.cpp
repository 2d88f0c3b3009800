/*
 * Draws the game's two kinds of figure, each call painting a fresh image on a transparent ground
 * with antialiasing. Shapes are painted back to front, so the order of the steps decides what
 * covers what. For the mole, the earth, body and face come before the board, paws and ears. For
 * the penguin, the feet and flippers come before the body, belly and face. Coordinates are fixed
 * pixel positions, and only the mole's colours depend on an argument.
 */
#include "CritterPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage CritterPainter::mole(int variant) const {
    QImage image(MoleWidth, MoleHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Variant 0 gives brown fur with a cream board; any other value gives the grey fur with the
    // pale green board.
    const QColor fur = variant == 0 ? QColor(132, 88, 52) : QColor(104, 92, 86);
    // QColor::darker(135) divides brightness by 1.35, leaving about 74 percent.
    const QColor furDark = fur.darker(135);
    const QColor board = variant == 0 ? QColor(255, 246, 214) : QColor(238, 250, 240);

    // Earth heaped at the foot of the mole.
    p.setPen(Qt::NoPen);
    QRadialGradient earth(QPointF(29.5, 68), 30);
    earth.setColorAt(0.0, QColor(120, 80, 42));
    earth.setColorAt(1.0, QColor(92, 60, 30));
    p.setBrush(earth);
    // The heap spans 1.5..57.5 across and 59..73 down, so its lowest 2 pixels fall below the
    // 71-pixel image and are cut off.
    p.drawEllipse(QPointF(29.5, 66), 28, 7);

    // Body and head.
    QLinearGradient body(0, 30, 0, 70);
    body.setColorAt(0.0, fur.lighter(112));
    body.setColorAt(1.0, furDark);
    p.setBrush(body);
    p.setPen(QPen(furDark.darker(130), 1.2));
    // The body runs 30..66 down. With a corner radius of 16 on a width of 37, its top and bottom
    // are almost round.
    p.drawRoundedRect(QRectF(11, 30, 37, 36), 16, 16);
    // Muzzle, nose, eyes and whiskers below the board.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 200, 168));
    // The face features lie between 37 and 57 down, below the board's lower edge at 34.5, so the
    // board drawn later leaves them visible.
    p.drawEllipse(QPointF(29.5, 50), 9, 6.5);
    p.setBrush(QColor(232, 104, 128));
    p.drawEllipse(QPointF(29.5, 46.5), 3.2, 2.4);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(22, 40), 2.2, 2.4);
    p.drawEllipse(QPointF(37, 40), 2.2, 2.4);
    p.setBrush(Qt::white);
    // Small white dots up and to the right of each pupil's centre act as highlights.
    p.drawEllipse(QPointF(22.7, 39.3), 0.7, 0.7);
    p.drawEllipse(QPointF(37.7, 39.3), 0.7, 0.7);
    p.setPen(QPen(QColor(60, 40, 24, 180), 0.8));
    p.drawLine(QPointF(20, 49), QPointF(13, 47));
    p.drawLine(QPointF(20, 51), QPointF(13, 52));
    p.drawLine(QPointF(39, 49), QPointF(46, 47));
    p.drawLine(QPointF(39, 51), QPointF(46, 52));
    // Teeth.
    p.setPen(QPen(QColor(150, 130, 110), 0.6));
    p.setBrush(Qt::white);
    // The two teeth meet at x 29.5, the muzzle's centre line.
    p.drawRect(QRectF(27.6, 54.5, 1.9, 2.6));
    p.drawRect(QRectF(29.5, 54.5, 1.9, 2.6));

    // The board held up over the head, with the paws gripping its lower edge.
    const QRectF boardRect(5.5, 4.5, 42, 30);
    p.setPen(QPen(QColor(120, 84, 44), 2.0));
    p.setBrush(board);
    // The board spans 5.5..47.5 across and 4.5..34.5 down. Painted after the body, it hides the
    // top of the head, which starts at 30, and encloses the label area the header gives.
    p.drawRoundedRect(boardRect, 5, 5);
    p.setPen(QPen(furDark.darker(130), 1.0));
    p.setBrush(fur.lighter(105));
    // The paws are centred at y 36, just below the board's lower edge at 34.5, and at x 7.5 and
    // 45.5 near its sides, so they overlap the edge.
    p.drawEllipse(QPointF(7.5, 36), 4.5, 3.8);
    p.drawEllipse(QPointF(45.5, 36), 4.5, 3.8);
    // Ears peeking out at the sides of the board.
    p.setBrush(fur);
    // The ears come last, so they lie over the board's border. The right ear spans 47..54. The
    // left ear, with radius 2.5, spans 0.3..5.3 and so stays inside the image's left edge.
    p.drawEllipse(QPointF(50.5, 29), 3.5, 4);
    p.drawEllipse(QPointF(2.8, 29), 2.5, 4);
    p.end();
    return image;
}

QImage CritterPainter::penguin() const {
    QImage image(PenguinWidth, PenguinHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Feet.
    p.setPen(QPen(QColor(196, 110, 20), 1.0));
    p.setBrush(QColor(250, 160, 40));
    // The feet are drawn first, so the body, which ends at 69, covers their upper parts. They
    // reach 71.5 down, just inside the 72-pixel height.
    p.drawEllipse(QPointF(21, 68), 8, 3.5);
    p.drawEllipse(QPointF(39, 68), 8, 3.5);
    // Flippers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 34, 52));
    // save and restore keep each flipper's translate and rotate from affecting later drawing. The
    // two flippers turn 18 degrees in opposite directions about (6, 36) and (54, 36), mirroring
    // each other.
    p.save();
    p.translate(6, 36);
    p.rotate(18);
    p.drawEllipse(QPointF(0, 0), 4.5, 15);
    p.restore();
    p.save();
    p.translate(54, 36);
    p.rotate(-18);
    p.drawEllipse(QPointF(0, 0), 4.5, 15);
    p.restore();
    // Body.
    QLinearGradient coat(0, 0, PenguinWidth, 0);
    // The coat darkens from left to right across the full 60-pixel width.
    coat.setColorAt(0.0, QColor(44, 54, 82));
    coat.setColorAt(0.5, QColor(30, 36, 58));
    coat.setColorAt(1.0, QColor(18, 22, 38));
    p.setBrush(coat);
    p.drawEllipse(QRectF(5, 1, 50, 68));
    // Belly: the number is written here, so it is broad and white from shoulder to shoulder.
    QRadialGradient belly(QPointF(30, 36), 30);
    belly.setColorAt(0.0, QColor(255, 255, 255));
    belly.setColorAt(0.7, QColor(250, 252, 255));
    belly.setColorAt(1.0, QColor(226, 234, 246));
    p.setBrush(belly);
    // The belly, 10..50 across and 16..66 down, lies inside the body ellipse (5..55, 1..69). The
    // pen is still off, so it has no outline.
    p.drawRoundedRect(QRectF(10, 16, 40, 50), 13, 16);
    // Face: eyes above the belly, a small beak and rosy cheeks.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(23, 10), 4, 4);
    p.drawEllipse(QPointF(37, 10), 4, 4);
    p.setBrush(QColor(16, 16, 24));
    // Each pupil sits one pixel towards the middle from its eye's centre: 24 against 23, and 36
    // against 37.
    p.drawEllipse(QPointF(24, 10.5), 2, 2.2);
    p.drawEllipse(QPointF(36, 10.5), 2, 2.2);
    p.setBrush(QColor(250, 170, 40));
    QPainterPath beak;
    beak.moveTo(26.5, 14);
    beak.lineTo(33.5, 14);
    // The beak's tip at 18.5 reaches past the belly's top edge at 16 and is drawn over it.
    beak.lineTo(30, 18.5);
    beak.closeSubpath();
    p.drawPath(beak);
    // Alpha 110 lets the colours beneath show through the cheeks.
    p.setBrush(QColor(255, 140, 160, 110));
    p.drawEllipse(QPointF(17, 15), 3, 2);
    p.drawEllipse(QPointF(43, 15), 3, 2);
    p.end();
    return image;
}
