#pragma once

#include <QString>

// The three kinds of voucher book, as data: the 类型 text stored with every book, the number of
// numbers a book holds, how its stored text is read, and the messages of the data panel that
// differ from kind to kind. Every other part of the voucher code is written once for all kinds.
enum class BookKindId { NineDigit, FiveRow, Diagonal };

struct BookKind {
    BookKindId id = BookKindId::NineDigit;
    QString typeText;            // 类型: "dere", "百张五排", "百张对角"; also the default title's prefix
    int count = 0;               // numbers per book: 2000, 500, 200
    int sections = 0;            // rows (or halves) per page: 5, 5, 2
    int numbersPerFace = 0;      // 500 for a nine-digit face; the whole book otherwise
    bool selectsNewBook = false; // a generated book becomes the selector's choice at once (nine-digit)

    // Import messages; line breaks are CR LF.
    QString wrongCountMessage(long long found) const;
    QString badFirstLineMessage() const;
    QString textImportedMessage(const QString& title) const;
    QString databaseImportedMessage(const QString& title) const;

    static const BookKind& nineDigit();
    static const BookKind& fiveRow();
    static const BookKind& diagonal();
    static const BookKind& of(BookKindId id);

private:
    BookKind() = default;

    QString m_wrongCountBefore;
    QString m_wrongCountAfter;
    QString m_badFirstLine;
    QString m_textImportedSuffix;
    QString m_databaseImportedSuffix;

    friend struct BookKindTable;
};
