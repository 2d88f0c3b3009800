#pragma once

#include <QChar>
#include <QString>
#include <Qt>

// What a key does in the typing box of the screen-to-screen window.
struct ScreenKey {
    enum Action {
        Type,      // `character` is judged: digits, ".", space, double-byte characters; Enter, "+"
                   // and "=" type a space
        Backspace, // Backspace and "-"
        Pass,      // Esc: left to the window's own key table
        Ignore,    // everything else, swallowed before the box sees it
    };
    Action action = Ignore;
    QChar character;
};

namespace ScreenEntryKeys {
// `key` and `text` as a key press brings them. Keys held with Alt, with Ctrl (copy, paste, cut,
// find, undo would change the typed text behind the judging) or with Ctrl and Shift are swallowed,
// and so are Delete and the keys that move the caret: typing always happens at the end.
ScreenKey classify(int key, Qt::KeyboardModifiers modifiers, const QString& text);
// A double-byte character in the program's Chinese code page: its mark is "×", not "*".
bool isDoubleByte(QChar c);
} // namespace ScreenEntryKeys
