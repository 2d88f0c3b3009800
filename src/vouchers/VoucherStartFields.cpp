/*
 * Checks and converts the text of the start-position fields: row and page texts are rounded and
 * tested against a range, and face letters A..D map to spinner values 1..4 and back.
 */
#include "vouchers/VoucherStartFields.h"

#include "core/NumberText.h"

namespace VoucherStartFields {

QString problemText() {
    return QStringLiteral("数据格式不对，请检查");
}

std::optional<int> numberInRange(const QString& text, int min, int max) {
    // The range test runs on the long long, so the int cast only ever sees a value within
    // min..max; a leading 2.5 rounds to 2.
    const long long value = NumberText::roundHalfEven(NumberText::leadingNumber(text));
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<int>(value);
}

bool faceTextInRange(const QString& text) {
    const QString t = text.trimmed();
    return QString::compare(t, QStringLiteral("A")) >= 0 && QString::compare(t, QStringLiteral("D")) <= 0;
}

std::optional<int> faceOfLetter(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t.size() != 1 || t.at(0) < QLatin1Char('A') || t.at(0) > QLatin1Char('D'))
        return std::nullopt;
    // Subtracting 64 turns 'A'..'D' into 1..4; "c" becomes "C", code 67, giving face 3.
    return t.at(0).unicode() - 64;
}

QString letterOfFace(int face) {
    return QString(QChar(64 + face));
}

} // namespace VoucherStartFields
