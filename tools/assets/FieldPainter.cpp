#include "FieldPainter.h"

#include "CritterPainter.h"
#include "Dice.h"
#include "games/MoleField.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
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

// The ring of thrown-up earth around a hole's opening, the widest part of a hole.
QPointF moundCentre(const QRectF& label) {
    return label.center() + QPointF(0, 4);
}
constexpr double kMoundRx = 40, kMoundRy = 27;

QRectF holeExtent(const QRectF& label) {
    return QRectF(moundCentre(label) - QPointF(kMoundRx, kMoundRy), QSizeF(2 * kMoundRx, 2 * kMoundRy));
}

QPointF fixedCentre(int hole) {
    const QPoint at = MoleField::holes(MoleMap::Fixed)[static_cast<size_t>(hole)];
    return labelRect(at.x(), at.y()).center();
}

// Where the bottom of a mole figure comes on the fixed map when its mole is up at `hole`.
double moleBottom(int hole) {
    const QPoint at = MoleField::molePosition(MoleField::holes(MoleMap::Fixed)[static_cast<size_t>(hole)]);
    return at.y() / double(FieldPainter::TwipsPerPixel) + CritterPainter::MoleHeight;
}

// The bottom row of keys ("0", "." and Enter's lower half) ends below the lowest of their moles:
// a mole stands a good way below its hole, and the map puts "0" lower than the rest of its row.
double bottomRowLine() {
    return std::max({moleBottom(25), moleBottom(27), moleBottom(28)}) + 4;
}

// A key's cap on the fixed map. Every key stands where that map puts its hole; "+" (hole 16)
// and "0" (hole 25) are among the holes the map moves.
QRectF keyCap(const Key& key) {
    const double halfW = 52, halfH = 36;
    const auto span = [](double left, double top, double right, double bottom) {
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    };
    switch (key.hole) {
    case 16: // "+": two rows high beside 7 8 9 and 4 5 6
        return span(fixedCentre(16).x() - halfW, fixedCentre(7).y() - halfH, fixedCentre(16).x() + halfW,
                    fixedCentre(13).y() + halfH);
    case 28: // Enter: two rows high beside 1 2 3 and "."
        return span(fixedCentre(28).x() - halfW, fixedCentre(19).y() - halfH, fixedCentre(28).x() + halfW,
                    bottomRowLine());
    case 25: // "0": two keys wide below 1 and 2
        return span(fixedCentre(19).x() - halfW, fixedCentre(25).y() - halfH, fixedCentre(20).x() + halfW,
                    bottomRowLine());
    case 27:
        return span(fixedCentre(27).x() - halfW, fixedCentre(27).y() - halfH, fixedCentre(27).x() + halfW,
                    bottomRowLine());
    default:
        return QRectF(fixedCentre(key.hole) - QPointF(halfW, halfH), QSizeF(2 * halfW, 2 * halfH));
    }
}

bool isKeyHole(int hole) {
    for (const Key& key : kKeys)
        if (key.hole == hole)
            return true;
    return false;
}
} // namespace

QVector<QRectF> FieldPainter::labelPlaces(bool fixedMap) {
    QVector<QRectF> places;
    if (fixedMap) {
        // Only where the labels stand on this map. On it a mole always comes up in its key's own
        // hole, so the keypad shows those holes and nothing else: a hole no mole uses here is
        // drawn only where it stays clear of the keypad's case. That leaves out the places the
        // wide "0" and the tall "+" and Enter cover (holes 26, 10, 22) and the row just below the
        // keypad, which the moles of the bottom row reach down to.
        const auto holes = MoleField::holes(MoleMap::Fixed);
        for (int i = 0; i < MoleField::HoleCount; ++i) {
            const QRectF label = labelRect(holes[i].x(), holes[i].y());
            if (isKeyHole(i) || !holeExtent(label).intersects(keypadCase()))
                places << label;
        }
        return places;
    }
    // Every hole of the layout, and the places the map moves some of them to, are dug out.
    const auto design = MoleField::designHoles();
    for (const QPoint& hole : design)
        places << labelRect(hole.x(), hole.y());
    const auto moved = MoleField::holes(MoleMap::Random);
    for (int i = 0; i < MoleField::HoleCount; ++i)
        if (moved[i] != design[i])
            places << labelRect(moved[i].x(), moved[i].y());
    return places;
}

QVector<FieldPainter::KeyCap> FieldPainter::keyCaps() {
    QVector<KeyCap> caps;
    for (const Key& key : kKeys)
        caps.append({QString::fromUtf8(key.legend), key.hole, keyCap(key)});
    return caps;
}

QRectF FieldPainter::keypadCase() {
    QRectF body;
    for (const Key& key : kKeys)
        body = body.isNull() ? keyCap(key) : body.united(keyCap(key));
    return body.adjusted(-10, -10, 10, 10);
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
    if (legends) {
        QFont legendFont(QStringLiteral("Noto Sans CJK SC"));
        legendFont.setPixelSize(12);
        legendFont.setWeight(QFont::Bold);
        p.setFont(legendFont);
        for (const KeyCap& key : keyCaps()) {
            const QRectF box = key.cap.adjusted(9, 5, -9, -5);
            p.setPen(QColor(20, 50, 20, 150));
            p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, key.legend);
            p.setPen(QColor(255, 255, 255, 220));
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, key.legend);
        }
        return;
    }
    // The keypad's case, then its keys, all pale so the holes stay what the eye looks for.
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(QColor(40, 60, 40, 45));
    p.drawRoundedRect(keypadCase(), 18, 18);
    for (const KeyCap& key : keyCaps()) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
        p.setBrush(QColor(255, 255, 255, 38));
        p.drawRoundedRect(key.cap.adjusted(3, 3, -3, -3), 10, 10);
    }
}

void FieldPainter::paintHole(QImage& image, const QRectF& label, bool opening) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = label.center();
    p.setPen(Qt::NoPen);
    if (!opening) {
        // A ring of thrown-up earth around the opening.
        QRadialGradient mound(moundCentre(label), kMoundRx);
        mound.setColorAt(0.0, QColor(150, 104, 58));
        mound.setColorAt(0.8, QColor(126, 86, 46));
        mound.setColorAt(1.0, QColor(110, 74, 40, 0));
        p.setBrush(mound);
        p.drawEllipse(moundCentre(label), kMoundRx, kMoundRy);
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
