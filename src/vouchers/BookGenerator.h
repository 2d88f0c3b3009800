#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class RandomSource;
struct BookKind;

// Random voucher books. Every number has 4 to 7 integer digits and exactly two decimals; its
// first and last digit are never 0.
namespace BookGenerator {
// One number such as "1234.05"; the source is re-seeded first.
QString number(RandomSource& random);
// kind.count numbers, each followed by one space (the last one too).
QString book(const BookKind& kind, RandomSource& random);
// The title offered for a new book: kind text + the date, e.g. "dere2026/3/14".
QString defaultTitle(const BookKind& kind, const QDate& date);
// 生成时间 of a generated book: "yyyy-MM-dd hh:mm:ss".
QString generatedStamp(const QDateTime& time);
// 生成时间 of a book imported from a text file: the date and time in everyday form, "2026/3/14 9:30:00".
QString importedStamp(const QDateTime& time);
} // namespace BookGenerator
