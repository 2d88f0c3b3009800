/*
 * Maps a key press in a ledger cell to an action, first by its key code and then by the first
 * character of its text.
 */
#include "entry/LedgerKeys.h"

namespace LedgerKeys {

LedgerKey classify(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return LedgerKey::Next;
    case Qt::Key_Up:
        return LedgerKey::Previous;
    case Qt::Key_Left:
        return LedgerKey::LeftAtStart;
    case Qt::Key_Right:
        return LedgerKey::RightAtEnd;
    case Qt::Key_Minus:
        return LedgerKey::Backspace;
    case Qt::Key_Backspace:
        // Backspace goes to the box itself, while "-" is classified as Backspace.
        return LedgerKey::Type;
    default:
        break;
    }
    if (text.isEmpty())
        return LedgerKey::Type; // a key without a character (Home, Delete, Tab …)
    const QChar c = text.at(0);
    // Only a single digit or point is typed. Text such as "12" falls through the checks below to
    // Ignore.
    if (text.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')))
        return LedgerKey::Type;
    // This catches "+" and "=" arriving with a key code other than those in the switch.
    if (c == QLatin1Char('+') || c == QLatin1Char('='))
        return LedgerKey::Next;
    if (c == QLatin1Char('-'))
        return LedgerKey::Backspace;
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return LedgerKey::Type; // control characters of editing keys
    return LedgerKey::Ignore;
}

} // namespace LedgerKeys
