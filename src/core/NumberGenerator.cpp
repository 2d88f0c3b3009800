/*
 * Builds one random number string from the context's digit settings, character by character, with
 * the decimal point placed after the integer digits.
 */
#include "core/NumberGenerator.h"

#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

QString GenerateNumber(const TrainingContext& context, RandomSource& random) {
    random.reseed();
    // IntDigits 0 draws 3 to 7 integer digits, with below(5) giving 0 to 4.
    const int integerDigits = context.IntDigits == 0 ? random.below(5) + 3 : context.IntDigits;
    int decimals = context.DecDigits;
    if (decimals == 9) {
        const int k = random.below(9);
        // k = 0 gives no decimals, 1 to 3 give one, and 4 to 8 give two.
        decimals = k == 0 ? 0 : (k <= 3 ? 1 : 2);
    }
    const int length = integerDigits + decimals;
    const QString& range = context.KeyRange[0];
    if (range.isEmpty())
        return QString();

    const bool free = range == QStringLiteral("随机");
    QString text;
    text.reserve(length + 1);
    for (int p = 1; p <= length; ++p) {
        if (free) {
            // length includes the decimals, so with decimals the last edge digit is the last
            // decimal.
            const bool edge = p == 1 || p == length;
            const int digit = edge ? random.below(9) + 1 : random.below(10);
            text.append(QChar(u'0' + digit));
        } else {
            // A restricted range picks any of its characters, repeats allowed, with no rule for
            // the edges.
            text.append(range.at(random.below(range.size())));
        }
        // With 4 integer digits and 2 decimals this gives "dddd.dd".
        if (p == integerDigits && decimals > 0)
            text.append(QLatin1Char('.'));
    }
    return text;
}
