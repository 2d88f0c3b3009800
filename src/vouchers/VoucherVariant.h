#pragma once

#include "vouchers/BookKind.h"

#include <QString>
#include <QStringList>

// The three voucher trainers share one run and one window design; what tells them apart is kept
// here as data and a few small text builders, so a trainer is "the shared classes + a variant".

enum class VoucherKind { NineDigit, FiveRow, Diagonal };

// The three keys that act on the entry box. Every other key only edits the typed text.
enum class VoucherKey { Plus, Enter, Equals };

// What one of the three keys does to the number being typed.
struct VoucherKeyRole {
    bool marksWrong = false; // a wrong number gets "×" and counts as a wrong entry
    bool endsGroup = false;  // the group is judged at once; the next group follows at once
};

// Where the numbers of a group are: the face letter (empty for books without faces), the row
// or half, and a page.
struct VoucherPlace {
    QString face;
    int row = 0;
    int page = 0;
};

struct VoucherVariant {
    VoucherKind kind = VoucherKind::NineDigit;
    BookKindId book = BookKindId::NineDigit; // the books it trains on: type text, count, reading
    QString caption;                         // window caption and big title
    QString idleTitle;                       // the title bar text once the end panel is closed
    int rowCount = 0;                        // rows (or halves) a group can be read from
    bool hasFaces = false;                   // a nine-digit book has four 500-number faces
    bool roundTypedTotal = true;             // the typed total is rounded to cents at every addition
    bool pagesWrapToNextRow = false;         // after page 100 a group goes on in the next row
    bool fixedStartFromSpinners = false;     // a fixed start reads the spinners, not the typed fields
    bool fixedStartStepsRow = true;          // a fixed start moves to the next row after page 80
    VoucherKeyRole plusRole;
    VoucherKeyRole enterRole;
    VoucherKeyRole equalsRole;
    bool equalsIsPlus = true; // "=" is turned into "+" before the entry step sees it
    QString waitingText;      // the locked entry box of a finished group
    QString startCheckText;   // "起始位" / "起始位置"
    QString startHeading;     // heading over the start-position fields
    QString description;      // the idle description (empty: none shown)
    QStringList helpLines;    // fixed help lines of the sum line

    // Texts that name places. `cellNumber` > 0 appends the "数n" of the full prompt.
    QString (*groupLabel)(const VoucherPlace& start, int lastPage) = nullptr;
    QString (*placeText)(const VoucherPlace& place) = nullptr;
    QString (*groupEndText)(const VoucherPlace& start, int groupNo) = nullptr;

    const BookKind& bookKind() const { return BookKind::of(book); }
    VoucherKeyRole role(VoucherKey key) const;
    QString prompt(const VoucherPlace& place, int cellNumber) const;
    // The name of a row: "3" style for rows, "甲篇"/"乙篇" for the halves of a diagonal book.
    static QString halfName(int row);
    static QString faceLetter(int face);

    static const VoucherVariant& nineDigit();
    static const VoucherVariant& fiveRow();
    static const VoucherVariant& diagonal();
    static const VoucherVariant& of(VoucherKind kind);
};
