#include "vouchers/BookReader.h"

#include "vouchers/BookKind.h"

namespace {
// A plain decimal as books store it: digits with at most one point, at least one digit.
bool isPlainDecimal(const QString& item) {
    int digits = 0;
    int points = 0;
    for (const QChar c : item) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}
} // namespace

namespace BookReader {

QStringList items(const QString& stored) {
    // Line breaks in a stored block are no separators: a number split by one is still one number.
    QString text = stored.trimmed();
    text.remove(QStringLiteral("\r\n"));
    text.remove(u'\r');
    text.remove(u'\n');
    if (text.isEmpty())
        return {};
    return text.split(u' ', Qt::KeepEmptyParts);
}

int faceCount(const BookKind& kind, const QString& stored) {
    const auto n = items(stored).size();
    if (kind.id == BookKindId::NineDigit)
        return static_cast<int>(n / kind.numbersPerFace);
    return n >= kind.count ? 1 : 0;
}

Place placeOf(const BookKind& kind, int k) {
    const int face = (k - 1) / kind.numbersPerFace + 1;
    const int j = k - (face - 1) * kind.numbersPerFace;
    return {face, (j - 1) / 100 + 1, (j - 1) % 100 + 1};
}

BookReading read(const BookKind& kind, const QString& stored, int face) {
    BookReading reading;
    const QStringList all = items(stored);
    reading.itemCount = static_cast<int>(all.size());
    const bool faces = kind.id == BookKindId::NineDigit;
    reading.faceCount = faces ? reading.itemCount / kind.numbersPerFace : (reading.itemCount >= kind.count ? 1 : 0);
    if (!faces)
        face = 1;

    // A face that is not in the book needs more numbers than there are; so does a short book.
    const int first = (face - 1) * kind.numbersPerFace;
    const int needed = faces ? face * kind.numbersPerFace : kind.count;
    if (face < 1 || reading.itemCount < needed) {
        reading.error = tooFewMessage(qMax(needed, kind.numbersPerFace), reading.itemCount);
        return reading;
    }

    const int inFace = faces ? kind.numbersPerFace : kind.count;
    for (int j = 1; j <= inFace; ++j) {
        const int index = first + j - 1;
        const QString item = all.at(index).trimmed();
        if (!isPlainDecimal(item)) {
            reading.error = badItemMessage(index + 1, item);
            reading.table = {};
            return reading;
        }
        const Place place = placeOf(kind, j);
        reading.table[place.row][place.page] = item.toDouble();
    }
    reading.ok = true;
    return reading;
}

QString errorTitle() {
    return QStringLiteral("错误");
}

QString tooFewMessage(int needed, int found) {
    return QStringLiteral("该传票本只有%1个数据，至少需要%2个，无法开始训练。").arg(found).arg(needed);
}

QString badItemMessage(int position, const QString& item) {
    if (item.isEmpty())
        return QStringLiteral("该传票本第%1个数据是空的，无法开始训练。").arg(position);
    // A damaged item may be very long; the start of it is enough to find it.
    const QString shown = item.size() > 20 ? item.left(20) + QStringLiteral("…") : item;
    return QStringLiteral("该传票本第%1个数据“%2”不是数字，无法开始训练。").arg(position).arg(shown);
}

} // namespace BookReader
