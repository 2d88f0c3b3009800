/*
 * Builds the random numbers of a voucher book and the texts stored with it: the offered title and
 * the two 生成时间 stamps. number() makes one value digit by digit, book() joins kind.count of them
 * with spaces, and the stamp functions differ only in how they format the clock time.
 */
#include "vouchers/BookGenerator.h"

#include "platform/RandomSource.h"
#include "vouchers/BookKind.h"

namespace BookGenerator {

QString number(RandomSource& random) {
    random.reseed();
    // intDigits is 4..7 and total adds the two decimals, e.g. intDigits 5 gives total 7 and text
    // such as "31807.24", with the point appended right after position 5.
    const int intDigits = random.below(4) + 4;
    const int total = intDigits + 2;
    QString text;
    text.reserve(total + 1);
    for (int pos = 1; pos <= total; ++pos) {
        // The first and the last digit come from 1..9, so no number starts or ends with 0.
        const int digit = (pos == 1 || pos == total) ? random.below(9) + 1 : random.below(10);
        text.append(QChar(u'0' + digit));
        if (pos == intDigits)
            text.append(u'.');
    }
    return text;
}

QString book(const BookKind& kind, RandomSource& random) {
    QString text;
    // Eleven characters per number is the longest case: 7 integer digits, the point, 2 decimals
    // and the trailing space.
    text.reserve(kind.count * 11);
    for (int i = 0; i < kind.count; ++i) {
        text.append(number(random));
        text.append(u' ');
    }
    return text;
}

QString defaultTitle(const BookKind& kind, const QDate& date) {
    return kind.typeText + date.toString(QStringLiteral("yyyy/M/d"));
}

QString generatedStamp(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString importedStamp(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy/M/d H:mm:ss"));
}

} // namespace BookGenerator
