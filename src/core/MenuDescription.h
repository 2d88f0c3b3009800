#pragma once

#include <QString>

// The description of the program shown on the main menu, laid out in lines of a fixed width.
namespace MenuDescription {
QString text();
// Cuts the text into pieces of `width` characters (the last one shorter) and follows each piece
// by two line breaks. Characters are counted as the user sees them, so a character outside the
// basic plane is never split in two.
QString layout(const QString& text, int width = 20);
} // namespace MenuDescription
