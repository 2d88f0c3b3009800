/*
 * Paints two images with QPainter: an opaque background and a transparent frame overlay, each
 * sized by the class's width and height constants. background lays down a diagonal three-stop
 * gradient, then 26 soft radial circles whose places, sizes and tints are drawn from a Dice built
 * with the fixed seed 3303, then five faint sine waves near the bottom. frame leaves everything
 * transparent except a rounded wooden ring between the outer edge and an inner edge set in by
 * FrameBorder, trimmed with a gold line, corner studs and diamonds halfway along each side.
 */
#include "BackdropPainter.h"

#include "Dice.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

QImage BackdropPainter::background() const {
    QImage image(BackgroundWidth, BackgroundHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, BackgroundWidth, BackgroundHeight);
    wash.setColorAt(0.0, QColor(236, 244, 252));
    wash.setColorAt(0.55, QColor(244, 248, 246));
    wash.setColorAt(1.0, QColor(250, 246, 234));
    p.fillRect(image.rect(), wash);

    // Large, faint circles drifting across the page.
    Dice dice(3303);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // Centres may lie up to 80 px outside the image, so some circles show only in part.
        const QPointF c(dice.between(-80, BackgroundWidth + 80), dice.between(-80, BackgroundHeight + 80));
        const double r = dice.between(40, 190);
        QRadialGradient glow(c, r);
        const QColor tint = dice.chance(0.5) ? QColor(170, 200, 236, 40) : QColor(200, 226, 196, 36);
        glow.setColorAt(0.0, tint);
        // Each glow fades from the tint to the same colour at alpha 0 at radius r, leaving no hard
        // rim.
        glow.setColorAt(1.0, QColor(tint.red(), tint.green(), tint.blue(), 0));
        p.setBrush(glow);
        p.drawEllipse(c, r, r);
    }
    // Gentle waves along the bottom, like ruled ledger paper seen from afar.
    for (int k = 0; k < 5; ++k) {
        QPainterPath wave;
        // Wave k sits 150 − 26k px above the bottom, from 150 for k = 0 down to 46 for k = 4, and
        // swings 12 px each way.
        const double base = BackgroundHeight - 150 + k * 26;
        wave.moveTo(0, base);
        for (int x = 0; x <= BackgroundWidth; x += 10)
            wave.lineTo(x, base + 12 * std::sin(x / 140.0 + k * 0.9));
        // Alpha falls 48, 42, 36, 30, 24 from the first wave to the last.
        p.setPen(QPen(QColor(150, 186, 220, 48 - k * 6), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    p.end();
    return image;
}

QImage BackdropPainter::frame() const {
    QImage image(FrameWidth, FrameHeight, QImage::Format_ARGB32_Premultiplied);
    // The image is filled transparent first, so the hole and the area outside the rounded corners
    // stay see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5 px inset keeps the 2 px outline, which reaches 1 px outward, inside the image.
    const QRectF outer(1.5, 1.5, FrameWidth - 3, FrameHeight - 3);
    const QRectF inner = outer.adjusted(FrameBorder, FrameBorder, -FrameBorder, -FrameBorder);

    // The band between the outer and the inner edge, in a warm wood tone.
    QPainterPath band;
    band.addRoundedRect(outer, 22, 22);
    QPainterPath hole;
    hole.addRoundedRect(inner, 10, 10);
    // Subtracting the inner rounded rectangle leaves only the ring to fill.
    band = band.subtracted(hole);
    QLinearGradient wood(0, 0, FrameWidth, FrameHeight);
    wood.setColorAt(0.0, QColor(196, 150, 96));
    wood.setColorAt(0.5, QColor(170, 122, 72));
    wood.setColorAt(1.0, QColor(144, 100, 58));
    p.setPen(QPen(QColor(96, 62, 30), 2));
    p.setBrush(wood);
    p.drawPath(band);

    // A thin gold line running round the middle of the band.
    const double mid = FrameBorder / 2.0;
    p.setPen(QPen(QColor(246, 214, 130), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(mid, mid, -mid, -mid), 16, 16);
    p.setPen(QPen(QColor(96, 62, 30, 160), 1.2));
    p.drawRoundedRect(inner.adjusted(-1, -1, 1, 1), 10, 10);

    // Corner studs and small diamonds halfway along each side.
    const QPointF corners[] = {outer.topLeft() + QPointF(mid, mid), outer.topRight() + QPointF(-mid, mid),
                               outer.bottomLeft() + QPointF(mid, -mid), outer.bottomRight() + QPointF(-mid, -mid)};
    for (const QPointF& c : corners) {
        QRadialGradient stud(c - QPointF(2, 2), 8);
        stud.setColorAt(0.0, QColor(255, 240, 190));
        stud.setColorAt(1.0, QColor(200, 150, 60));
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(stud);
        p.drawEllipse(c, 7, 7);
    }
    // Each diamond sits mid + 1.5 px from the image edge, which is the centre line of the band,
    // since outer starts 1.5 px in.
    const QPointF sides[] = {QPointF(FrameWidth / 2.0, mid + 1.5), QPointF(FrameWidth / 2.0, FrameHeight - mid - 1.5),
                             QPointF(mid + 1.5, FrameHeight / 2.0), QPointF(FrameWidth - mid - 1.5, FrameHeight / 2.0)};
    for (const QPointF& c : sides) {
        QPainterPath diamond;
        diamond.moveTo(c + QPointF(0, -7));
        diamond.lineTo(c + QPointF(7, 0));
        diamond.lineTo(c + QPointF(0, 7));
        diamond.lineTo(c + QPointF(-7, 0));
        diamond.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(246, 214, 130));
        p.drawPath(diamond);
    }
    p.end();
    return image;
}
