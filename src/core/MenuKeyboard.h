#pragma once

// The keyboard of the main menu. The selection is the item that Enter chooses; it is -1 until
// the first login since the program started, and while it is -1 the menu reacts to no key.
//
// The ring walks 0 → 1 → 2 → 3 → 4 → 5 → 6 → 7 → 8 → 0 with Down and back with Up, except that
// Up and Down leave 5 where it is (item 5 is entered from 4 going down and from 6 going up).
// Items 9 and 10 are outside the ring: 9 is reached with the mouse, 10 with the letter A.
class MenuKeyboard {
public:
    enum class Action {
        None,    // not a menu key, or the menu is not active yet
        Confirm, // Enter: the open panel's confirm button, or choose the selected item
        Cancel,  // Esc: the open panel's cancel button, or end the program
        Select,  // the selection moved to `item`; the marker follows
        Choose,  // choose `item` at once (the selection stays)
    };
    struct Result {
        Action action = Action::None;
        int item = -1;
        bool operator==(const Result& o) const { return action == o.action && item == o.item; }
    };

    int selection() const { return m_selection; }
    bool active() const { return m_selection >= 0; }
    // After a login: the first one starts the keyboard on item 0.
    void loggedIn();

    // A key press. `qtKey` is a Qt::Key value; `keypad` tells that it came from the numeric
    // keypad. `menuOpen` is false while the login or new-user panel is open: the panel's boxes
    // and list then keep the digits and arrows, and only Enter and Esc reach the menu.
    Result key(int qtKey, bool keypad, bool menuOpen);

    static int up(int item);
    static int down(int item);
    // The digit of a key: 0 to 9 for the digit keys of either keyboard part, and for the keypad
    // keys with Num Lock off (End is 1, Down is 2, ... Home is 7); -1 for any other key.
    static int digit(int qtKey, bool keypad);

private:
    int m_selection = -1;
};
