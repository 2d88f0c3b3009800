/*
 * Gives the hole layout of the whack-a-mole field in twips, as fixed design positions that each
 * map then adjusts. `holes` starts from `designHoles` and moves a few holes for the chosen map.
 * `keypadHole` gives the fixed-map hole for a key, and `molePosition` offsets a mole picture from
 * its hole.
 */
#include "games/MoleField.h"

namespace MoleField {

namespace {
// The holes as the field pictures are drawn, row by row.
constexpr int kHoles[HoleCount][2] = {
    {2460, 1035}, {4185, 1170},  {6060, 1035}, {7605, 1020},  {9570, 960},  {11280, 1065}, {2415, 2280}, {4290, 2280},
    {6120, 2295}, {7665, 2295},  {9540, 2235}, {11295, 2355}, {2310, 3510}, {4170, 3510},  {6105, 3495}, {7650, 3510},
    {9525, 3420}, {11355, 3600}, {2370, 4755}, {4275, 4680},  {6075, 4695}, {7665, 4695},  {9540, 4665}, {11310, 4680},
    {2430, 5985}, {4185, 6030},  {5895, 5970}, {7635, 5970},  {9570, 5835}, {11295, 5970}, {2430, 7290}, {4125, 7290},
    {6030, 7245}, {7620, 7230},  {9510, 7275}, {11295, 7290},
};
} // namespace

std::array<QPoint, HoleCount> designHoles() {
    std::array<QPoint, HoleCount> h;
    for (int i = 0; i < HoleCount; ++i)
        h[i] = QPoint(kHoles[i][0], kHoles[i][1]);
    return h;
}

std::array<QPoint, HoleCount> holes(MoleMap map) {
    std::array<QPoint, HoleCount> h = designHoles();
    if (map == MoleMap::Fixed) {
        // The keypad's tall "+" and wide "0", and a hole out of the way of "9".
        h[10].setY(h[9].y() - 100);
        h[25].setY(h[26].y() + 200);
        h[25].setX(h[26].x() - HoleWidth);
        h[16].setY(h[15].y() - 200);
    } else {
        // On the random map, hole 25 lands exactly on hole 26. Whack-a-mole counts holes on the
        // same spot as one.
        h[10].setY(h[9].y());
        h[25].setY(h[26].y());
        h[25].setX(h[26].x());
    }
    return h;
}

QPoint molePosition(QPoint hole) {
    return hole - QPoint(100, 90);
}

int keypadHole(const QString& key) {
    static const struct {
        const char16_t* key;
        int hole;
    } places[] = {{u"/", 2},  {u"*", 3},  {u"-", 4},  {u"7", 7},  {u"8", 8},  {u"9", 9},  {u"4", 13}, {u"5", 14},
                  {u"6", 15}, {u"+", 16}, {u"1", 19}, {u"2", 20}, {u"3", 21}, {u"0", 25}, {u".", 27}, {u"┛", 28}};
    for (const auto& p : places)
        if (key == QString::fromUtf16(p.key))
            return p.hole;
    // A key with no keypad place, such as the Num Lock marker, gives −1, and the caller then draws
    // a random hole.
    return -1;
}

QString picture(MoleMap map) {
    return map == MoleMap::Fixed ? QStringLiteral("\\Image\\MouseMap1.jpg") : QStringLiteral("\\Image\\MouseMap2.jpg");
}

} // namespace MoleField
