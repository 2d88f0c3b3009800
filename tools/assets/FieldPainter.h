#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The two whack-a-mole fields, 900 x 600 pixels. The game lays 36 hole labels (38 x 27 pixels)
// over the picture at fixed places and moves a few of them to suit each map, so every place a
// label can take is drawn as a hole. The fixed map also shows the numeric keypad the holes stand
// for, faintly, behind the holes.
class FieldPainter {
public:
    static constexpr int Width = 900;
    static constexpr int Height = 600;
    static constexpr int TwipsPerPixel = 15;
    static constexpr int LabelWidth = 38;
    static constexpr int LabelHeight = 27;

    // The holes drawn, as label rectangles in pixels. The random map: the 36 places of the 6 x 6
    // grid, then the places it moves some of them to. The fixed map: where its labels stand,
    // but on each key only the key's own hole.
    static QVector<QRectF> labelPlaces(bool fixedMap);

    // The fixed map's keys: legend, the hole the game uses for the key, and the cap in pixels.
    struct KeyCap {
        QString legend;
        int hole;
        QRectF cap;
    };
    static QVector<KeyCap> keyCaps();
    // The keypad's case around all the caps.
    static QRectF keypadCase();

    QImage paint(bool fixedMap) const;

private:
    void paintGround(QImage& image, unsigned seed) const;
    void paintKeypad(QImage& image, bool legends) const;
    void paintHole(QImage& image, const QRectF& label, bool opening) const;
};
