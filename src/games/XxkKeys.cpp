/*
 * Turns a key press in match-and-clear's input box into an action for the window. The tests run in
 * a fixed order: Enter, "+" and "=" end the entry, keypad navigation keys become their digits, and
 * "-" deletes. Backspace, keys without text, and a lone digit or "." pass to the box; anything
 * else is dropped.
 */
#include "games/XxkKeys.h"

#include "games/MoleKeys.h"

#include <Qt>

namespace XxkKeys {

namespace {
bool keypadNavigation(int key) {
    switch (key) {
    case Qt::Key_Insert:
    case Qt::Key_End:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Clear:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}
} // namespace

BoxKey boxKey(int key, const QString& text) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Plus || key == Qt::Key_Equal)
        return {BoxKey::WrongEntry, QString()};
    // This comes before the text test because these keys carry no digit text; MoleKeys::character
    // supplies the digit for them.
    if (keypadNavigation(key))
        return {BoxKey::Insert, MoleKeys::character(key, Qt::KeypadModifier)};
    if (key == Qt::Key_Minus)
        return {BoxKey::Backspace, QString()};
    if (key == Qt::Key_Backspace || text.isEmpty())
        return {BoxKey::Pass, QString()};
    const QChar c = text.at(0);
    if (text.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')))
        return {BoxKey::Pass, QString()};
    return {BoxKey::Drop, QString()};
}

} // namespace XxkKeys
