#pragma once

#include <QString>

// What a key does in match-and-clear's input box `TxtSr`. Digits, "." and Backspace go in as
// typed; "-" deletes like Backspace; Enter, "+" and the "=+" key close the entry as a wrong one;
// the keypad's keys with Num Lock off (End, Down, PageDown …) stand for the digits printed on
// them; any other character is dropped.
namespace XxkKeys {
struct BoxKey {
    enum Kind { Pass, Insert, Backspace, WrongEntry, Drop };
    Kind kind = Pass;
    QString text; // for Insert: the digit
};

BoxKey boxKey(int key, const QString& text);
} // namespace XxkKeys
