#pragma once

#include <QPoint>
#include <QString>
#include <array>

// The 6 x 6 field of holes, in twips (15 twips to a pixel) relative to the field picture's top
// left corner. Hole index = 6 x row + column. Two pictures fit the holes: the fixed map, where
// every key has its keypad place, and the random map; each moves a few holes.
enum class MoleMap { Fixed = 0, Random = 1 };

namespace MoleField {
constexpr int HoleCount = 36;
constexpr int HoleWidth = 570;  // twips
constexpr int HoleHeight = 405; // twips
constexpr int TwipsPerPixel = 15;

// Top left corners of the 36 holes as laid out before a map moves any of them.
std::array<QPoint, HoleCount> designHoles();
// Top left corners of the 36 holes for a map.
std::array<QPoint, HoleCount> holes(MoleMap map);
// Where a mole picture sits for a hole at `hole`: a little left of and above the hole's caption.
QPoint molePosition(QPoint hole);
// The hole of a key on the fixed map (the key's place on the numeric keypad), or -1.
int keypadHole(const QString& key);
// The field picture below the program folder.
QString picture(MoleMap map);
inline int toPixels(int twips) {
    return twips / TwipsPerPixel;
}
} // namespace MoleField
