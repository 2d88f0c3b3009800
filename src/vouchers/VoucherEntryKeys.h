#pragma once

#include "vouchers/VoucherVariant.h"

#include <QString>

// What a key pressed in the entry box does before the entry step sees it.
enum class VoucherKeyEffect {
    Keep,      // a digit, the point or backspace: edits the typed text as usual
    Backspace, // "-" stands for backspace on the keypad
    Step,      // "+", "=" or Enter: runs the entry step with `key`
    Discard,   // everything else
};

struct VoucherKeyAction {
    VoucherKeyEffect effect = VoucherKeyEffect::Discard;
    VoucherKey key = VoucherKey::Plus;
};

namespace VoucherEntryKeys {
// `qtKey` is the Qt::Key code, `text` the text the key would insert.
VoucherKeyAction classify(const VoucherVariant& variant, int qtKey, const QString& text);
} // namespace VoucherEntryKeys
