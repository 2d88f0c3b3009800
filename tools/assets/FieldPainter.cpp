#include "FieldPainter.h"

#include "Dice.h"
#include "games/MoleField.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
QRectF labelRect(int leftTwips, int topTwips) {
    const double s = FieldPainter::TwipsPerPixel;
    return QRectF(leftTwips / s, topTwips / s, MoleField::HoleWidth / s, MoleField::HoleHeight / s);
}

// One key of the keypad: the hole it is known by and its legend. "+" and Enter are two rows
// high, "0" is two keys wide; the painter gives them their extent.
struct Key {
    int hole;
    const char* legend;
};
const Key kKeys[] = {
    {1, "Num"}, {2, "/"},  {3, "*"},  {4, "-"},  {7, "7"},  {8, "8"},      {9, "9"},  {16, "+"}, {13, "4"},
    {14, "5"},  {15, "6"}, {19, "1"}, {20, "2"}, {21, "3"}, {28, "Enter"}, {25, "0"}, {27, "."},
};
} // namespace

QVector<QRectF> FieldPainter::labelPlaces(bool fixedMap) {
    // Every hole of the layout, and the places the map moves some of them to, are dug out.
    QVector<QRectF> places;
    for (const QPoint& hole : MoleField::designHoles())
        places << labelRect(hole.x(), hole.y());
    const auto design = MoleField::designHoles();
    const auto moved = MoleField::holes(fixedMap ? MoleMap::Fixed : MoleMap::Random);
    for (int i = 0; i < MoleField::HoleCount; ++i)
        if (moved[i] != design[i])
            places << labelRect(moved[i].x(), moved[i].y());
    return places;
}

QImage FieldPainter::paint(bool fixedMap) const {
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    paintGround(image, fixedMap ? 1101u : 2202u);
    if (fixedMap)
        paintKeypad(image, false);
    // All heaps of earth first, then all openings: where two places lie close together, one
    // heap must not cover the other's opening.
    for (const QRectF& label : labelPlaces(fixedMap))
        paintHole(image, label, false);
    for (const QRectF& label : labelPlaces(fixedMap))
        paintHole(image, label, true);
    // The key legends go on last so that no heap of earth hides them.
    if (fixedMap)
        paintKeypad(image, true);
    return image;
}

void FieldPainter::paintGround(QImage& image, unsigned seed) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(126, 190, 92));
    sky.setColorAt(1.0, QColor(88, 156, 64));
    p.fillRect(image.rect(), sky);

    Dice dice(seed);
    // Soft patches of lighter and darker grass.
    for (int i = 0; i < 60; ++i) {
        const QPointF c(dice.between(0, Width), dice.between(0, Height));
        const double r = dice.between(30, 90);
        QRadialGradient patch(c, r);
        const bool light = dice.chance(0.5);
        patch.setColorAt(0.0, light ? QColor(170, 214, 120, 60) : QColor(60, 120, 48, 50));
        patch.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(patch);
        p.drawEllipse(c, r, r);
    }
    // Blades of grass.
    for (int i = 0; i < 900; ++i) {
        const QPointF base(dice.between(0, Width), dice.between(0, Height));
        const double h = dice.between(4, 9);
        const double lean = dice.between(-3, 3);
        p.setPen(QPen(dice.chance(0.5) ? QColor(64, 128, 44, 160) : QColor(150, 200, 100, 150), 1.2));
        p.drawLine(base, base + QPointF(lean, -h));
    }
    // A few small flowers.
    static const QColor petals[] = {QColor(255, 255, 255), QColor(255, 224, 92), QColor(250, 170, 200)};
    for (int i = 0; i < 45; ++i) {
        const QPointF c(dice.between(10, Width - 10), dice.between(10, Height - 10));
        p.setPen(Qt::NoPen);
        p.setBrush(petals[dice.below(3)]);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 72.0 * 3.14159265 / 180.0;
            p.drawEllipse(c + QPointF(2.6 * std::cos(a), 2.6 * std::sin(a)), 2.0, 2.0);
        }
        p.setBrush(QColor(240, 160, 40));
        p.drawEllipse(c, 1.5, 1.5);
    }
}

void FieldPainter::paintKeypad(QImage& image, bool legends) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every key stands where the fixed map puts its hole; "+" (hole 16) and "0" (hole 25) are
    // among the holes the map moves.
    const auto holes = MoleField::holes(MoleMap::Fixed);
    const auto centre = [&holes](int hole) {
        const QPoint& at = holes[static_cast<size_t>(hole)];
        return labelRect(at.x(), at.y()).center();
    };
    const double halfW = 52, halfH = 36;
    const auto capOf = [&](const Key& key) {
        if (key.hole == 16) // "+": two rows high beside 7 8 9 and 4 5 6
            return QRectF(centre(16).x() - halfW, centre(7).y() - halfH, 2 * halfW,
                          centre(13).y() - centre(7).y() + 2 * halfH);
        if (key.hole == 28) // Enter: two rows high beside 1 2 3 and "."
            return QRectF(centre(28).x() - halfW, centre(19).y() - halfH, 2 * halfW,
                          centre(27).y() - centre(19).y() + 2 * halfH);
        if (key.hole == 25) // "0": two keys wide below 1 and 2
            return QRectF(centre(19).x() - halfW, centre(25).y() - halfH, centre(20).x() - centre(19).x() + 2 * halfW,
                          2 * halfH);
        return QRectF(centre(key.hole) - QPointF(halfW, halfH), QSizeF(2 * halfW, 2 * halfH));
    };

    if (legends) {
        QFont legendFont(QStringLiteral("Noto Sans CJK SC"));
        legendFont.setPixelSize(12);
        legendFont.setWeight(QFont::Bold);
        p.setFont(legendFont);
        for (const Key& key : kKeys) {
            const QRectF box = capOf(key).adjusted(9, 5, -9, -5);
            const QString legend = QString::fromUtf8(key.legend);
            p.setPen(QColor(20, 50, 20, 150));
            p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, legend);
            p.setPen(QColor(255, 255, 255, 220));
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, legend);
        }
        return;
    }
    // The keypad's case, then its keys, all pale so the holes stay what the eye looks for.
    QRectF body;
    for (const Key& key : kKeys)
        body = body.isNull() ? capOf(key) : body.united(capOf(key));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(QColor(40, 60, 40, 45));
    p.drawRoundedRect(body.adjusted(-10, -10, 10, 10), 18, 18);
    for (const Key& key : kKeys) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
        p.setBrush(QColor(255, 255, 255, 38));
        p.drawRoundedRect(capOf(key).adjusted(3, 3, -3, -3), 10, 10);
    }
}

void FieldPainter::paintHole(QImage& image, const QRectF& label, bool opening) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = label.center();
    p.setPen(Qt::NoPen);
    if (!opening) {
        // A ring of thrown-up earth around the opening.
        QRadialGradient mound(c + QPointF(0, 4), 40);
        mound.setColorAt(0.0, QColor(150, 104, 58));
        mound.setColorAt(0.8, QColor(126, 86, 46));
        mound.setColorAt(1.0, QColor(110, 74, 40, 0));
        p.setBrush(mound);
        p.drawEllipse(c + QPointF(0, 4), 40, 27);
        return;
    }
    // The dark opening holds the whole label.
    QRadialGradient dark(c + QPointF(0, 4), 32);
    dark.setColorAt(0.0, QColor(30, 18, 10));
    dark.setColorAt(0.75, QColor(48, 30, 16));
    dark.setColorAt(1.0, QColor(74, 48, 26));
    p.setBrush(dark);
    p.drawEllipse(c, 31, 20);
}
