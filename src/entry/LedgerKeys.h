#pragma once

#include <QString>
#include <Qt>

// What a key does in a ledger cell.
enum class LedgerKey {
    Type,        // digits, ".", Backspace and the editing keys: the box handles it
    Backspace,   // "-" acts as Backspace
    Next,        // Enter, Down, "+" on either keyboard, the "=+" key
    Previous,    // Up
    LeftAtStart, // Left: the previous cell when the caret is at the start
    RightAtEnd,  // Right: the next cell when the caret is at the end (not from the last cell)
    Ignore,      // any other character
};

namespace LedgerKeys {
LedgerKey classify(int key, const QString& text);
} // namespace LedgerKeys
