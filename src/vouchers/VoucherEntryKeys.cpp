/*
 * Maps a key press in the entry box to its effect. The Qt key code is tested first, and the
 * inserted text is the fallback for layouts that give other codes. The key field only matters for
 * Step; every other effect leaves it at Plus.
 */
#include "vouchers/VoucherEntryKeys.h"

#include <Qt>

namespace VoucherEntryKeys {

// Where "=" has no role of its own it is one more "+" key.
static VoucherKeyAction step(const VoucherVariant& variant, VoucherKey key) {
    // Example: with equalsIsPlus set, "=" runs the step exactly as "+" does.
    if (key == VoucherKey::Equals && variant.equalsIsPlus)
        key = VoucherKey::Plus;
    return {VoucherKeyEffect::Step, key};
}

VoucherKeyAction classify(const VoucherVariant& variant, int qtKey, const QString& text) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return step(variant, VoucherKey::Enter);
    case Qt::Key_Plus:
        return step(variant, VoucherKey::Plus);
    case Qt::Key_Equal:
        return step(variant, VoucherKey::Equals);
    case Qt::Key_Minus:
        return {VoucherKeyEffect::Backspace, VoucherKey::Plus};
    case Qt::Key_Backspace:
        // Backspace keeps its usual editing role; only "-" is turned into a backspace.
        return {VoucherKeyEffect::Keep, VoucherKey::Plus};
    default:
        break;
    }
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            return {VoucherKeyEffect::Keep, VoucherKey::Plus};
        if (c == QLatin1Char('+'))
            return step(variant, VoucherKey::Plus);
        if (c == QLatin1Char('='))
            return step(variant, VoucherKey::Equals);
        if (c == QLatin1Char('-'))
            return {VoucherKeyEffect::Backspace, VoucherKey::Plus};
    }
    // Text longer than one character, or any other character, is dropped.
    return {VoucherKeyEffect::Discard, VoucherKey::Plus};
}

} // namespace VoucherEntryKeys
