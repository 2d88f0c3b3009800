#include "vouchers/VoucherStartFields.h"

#include "core/NumberText.h"

namespace VoucherStartFields {

QString problemText() {
    return QStringLiteral("数据格式不对，请检查");
}

bool numberInRange(const QString& text, int min, int max) {
    const long long value = NumberText::roundHalfEven(NumberText::leadingNumber(text));
    return value >= min && value <= max;
}

bool faceTextInRange(const QString& text) {
    const QString t = text.trimmed();
    return QString::compare(t, QStringLiteral("A")) >= 0 && QString::compare(t, QStringLiteral("D")) <= 0;
}

std::optional<int> faceOfLetter(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t.size() != 1 || t.at(0) < QLatin1Char('A') || t.at(0) > QLatin1Char('D'))
        return std::nullopt;
    return t.at(0).unicode() - 64;
}

QString letterOfFace(int face) {
    return QString(QChar(64 + face));
}

} // namespace VoucherStartFields
