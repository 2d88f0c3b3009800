/*
 * Sorts a key press in the screen-to-screen typing box into typing, backspace, pass-through or
 * swallowing. It looks first at the key code and then at the single character the press brings.
 */
#include "entry/ScreenEntryKeys.h"

namespace ScreenEntryKeys {

// Any character above the ASCII range counts here, whatever its script.
bool isDoubleByte(QChar c) {
    return c.unicode() > 0x7f;
}

ScreenKey classify(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Shift alone is not in this mask, so shifted characters still reach the character test below.
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return {ScreenKey::Ignore, {}};
    switch (key) {
    case Qt::Key_Escape:
        return {ScreenKey::Pass, {}};
    case Qt::Key_Backspace:
    case Qt::Key_Minus:
        return {ScreenKey::Backspace, {}};
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return {ScreenKey::Type, QLatin1Char(' ')};
    default:
        break;
    }
    // Presses that bring no character, such as the caret keys, or that bring several, are
    // swallowed here.
    if (text.size() != 1)
        return {ScreenKey::Ignore, {}};
    const QChar c = text.at(0);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(' ') ||
        isDoubleByte(c))
        return {ScreenKey::Type, c};
    if (c == QLatin1Char('+') || c == QLatin1Char('='))
        return {ScreenKey::Type, QLatin1Char(' ')};
    if (c == QLatin1Char('-'))
        return {ScreenKey::Backspace, {}};
    return {ScreenKey::Ignore, {}};
}

} // namespace ScreenEntryKeys
