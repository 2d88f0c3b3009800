#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

struct TrainingContext;

// The pictures of the main menu. Each comes from the program's image folder when the file is
// there and is drawn here otherwise, so the menu looks the same with or without the files.
namespace MenuArt {
QPixmap backdrop(const TrainingContext& context, QSize size);
QPixmap frame(const TrainingContext& context, QSize size);
QPixmap marker(int side);
// The colour of an item's badge: games, form entry, vouchers and the other items differ.
QColor itemColour(int item);
} // namespace MenuArt
