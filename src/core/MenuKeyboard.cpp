#include "core/MenuKeyboard.h"

#include "core/MenuItems.h"

#include <Qt>

// Only the first login moves the selection. Later logins keep it where it was.
void MenuKeyboard::loggedIn() {
    if (m_selection < 0)
        m_selection = 0;
}

int MenuKeyboard::up(int item) {
    if (item == 0)
        return MenuItems::LastModule;
    // Up from 6 lands on 5, while Up from 5 leaves it there.
    if ((item >= 1 && item <= 4) || item == 6 || item == 7 || item == 8)
        return item - 1;
    return item; // 5, 9 and 10 stay
}

int MenuKeyboard::down(int item) {
    if (item == MenuItems::LastModule)
        return 0;
    if ((item >= 0 && item <= 4) || item == 6 || item == 7)
        return item + 1;
    return item; // 5, 9 and 10 stay
}

int MenuKeyboard::digit(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey - Qt::Key_0;
    if (!keypad)
        return -1;
    // With Num Lock off the keypad sends the navigation key printed below its digit.
    switch (qtKey) {
    // These cases apply only to keypad keys. The main arrow keys return -1 and reach the Up/Down
    // handling in key.
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        return -1;
    }
}

MenuKeyboard::Result MenuKeyboard::key(int qtKey, bool keypad, bool menuOpen) {
    if (!active())
        return {};
    // Enter and Esc are handled before the menuOpen test so that an open panel still gets its
    // buttons.
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return {Action::Confirm, m_selection};
    if (qtKey == Qt::Key_Escape)
        return {Action::Cancel, m_selection};
    if (!menuOpen)
        return {};
    // A keypad Up with Num Lock off becomes digit 8 and selects item 8 directly, while the
    // arrow-block Up moves around the ring.
    const int d = digit(qtKey, keypad);
    if (d >= 0) {
        // So the keyboard never selects History by digit.
        if (d > MenuItems::LastModule) // 9 is an item for the mouse only
            return {};
        m_selection = d;
        return {Action::Select, m_selection};
    }
    if (qtKey == Qt::Key_Up || qtKey == Qt::Key_Down) {
        m_selection = qtKey == Qt::Key_Up ? up(m_selection) : down(m_selection);
        return {Action::Select, m_selection};
    }
    // A chooses Users at once without moving the selection.
    if (qtKey == Qt::Key_A)
        return {Action::Choose, MenuItems::Users};
    return {};
}
