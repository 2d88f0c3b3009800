#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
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

    // Label rectangles in pixels: the 36 places of the 6 x 6 grid, then the places the map moves
    // some of them to.
    static QVector<QRectF> labelPlaces(bool fixedMap);

    QImage paint(bool fixedMap) const;

private:
    void paintGround(QImage& image, unsigned seed) const;
    void paintKeypad(QImage& image, bool legends) const;
    void paintHole(QImage& image, const QRectF& label, bool opening) const;
};
