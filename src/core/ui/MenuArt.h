#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

struct TrainingContext;

// The pictures of the main menu. Each comes from the program's image folder when the file is
// there and is drawn here otherwise, so the menu looks the same with or without the files.
namespace MenuArt {
// Starts reading and scaling the two menu pictures on a worker thread, so that backdrop() and
// frame() asked for the same sizes find them ready instead of decoding them on the spot.
void decodeAhead(const TrainingContext& context, QSize backdropSize, QSize frameSize);
QPixmap backdrop(const TrainingContext& context, QSize size);
QPixmap frame(const TrainingContext& context, QSize size);
QPixmap marker(int side);
// The colour of an item's badge: games, form entry, vouchers and the other items differ.
QColor itemColour(int item);
} // namespace MenuArt
