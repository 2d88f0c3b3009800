#pragma once

#include <QString>
#include <Qt>

// Which game character a key press stands for. The keypad is read in both Num Lock states: with
// Num Lock off its keys arrive as navigation keys (End for 1, Clear for 5, Delete for "." ...),
// and those are taken as the digits printed beside them. The main-keyboard digits count as well.
namespace MoleKeys {
// The marker that stands for a press of Num Lock itself.
inline const QString NumLockMarker = QStringLiteral("num");

// The character of a key ("0".."9", ".", "+", "-", "*", "/", "┛"), the Num Lock marker, or the
// empty text for a key the game ignores.
QString character(int key, Qt::KeyboardModifiers modifiers);
} // namespace MoleKeys
