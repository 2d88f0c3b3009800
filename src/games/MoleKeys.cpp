#include "games/MoleKeys.h"

#include "core/TrainingContext.h"

namespace MoleKeys {

QString character(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    switch (key) {
    // The keypad with Num Lock off; the same keys outside the keypad send the same codes there.
    case Qt::Key_Insert:
        return QStringLiteral("0");
    case Qt::Key_End:
        return QStringLiteral("1");
    case Qt::Key_Down:
        return QStringLiteral("2");
    case Qt::Key_PageDown:
        return QStringLiteral("3");
    case Qt::Key_Left:
        return QStringLiteral("4");
    case Qt::Key_Clear:
        return QStringLiteral("5");
    case Qt::Key_Right:
        return QStringLiteral("6");
    case Qt::Key_Home:
        return QStringLiteral("7");
    case Qt::Key_Up:
        return QStringLiteral("8");
    case Qt::Key_PageUp:
        return QStringLiteral("9");
    case Qt::Key_Delete:
    case Qt::Key_QuoteLeft: // the key left of 1 on the main keyboard
        return QStringLiteral(".");
    case Qt::Key_Period:
        // The main keyboard's full stop is not one of the game's keys.
        return keypad ? QStringLiteral(".") : QString();
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_Asterisk:
        return QStringLiteral("*");
    case Qt::Key_Slash:
        // The main keyboard's "/" key has always counted as "*" in this game.
        return keypad ? QStringLiteral("/") : QStringLiteral("*");
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return KeyRanges::EnterMark;
    case Qt::Key_NumLock:
        return NumLockMarker;
    default:
        return QString();
    }
}

} // namespace MoleKeys
