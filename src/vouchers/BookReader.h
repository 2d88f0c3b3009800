#pragma once

#include "vouchers/BookPageTable.h"

#include <QString>
#include <QStringList>

struct BookKind;

// What a trainer gets when it reads a stored book for a run.
struct BookReading {
    bool ok = false;
    QString error; // when not ok: the message to show (title errorTitle(), error icon)
    BookPageTable table{};
    int faceCount = 0; // nine-digit: items div 500; 1 for the other kinds when readable
    int itemCount = 0;
};

// Turns the stored 数据块 text of a book into the page table of one face (nine-digit) or of the
// whole book. Reading checks every item it places and never reaches past the last item, so a
// damaged block is refused with a message before a run can start on it.
namespace BookReader {
// The items of a stored text: trimmed, CR/LF dropped, split at spaces.
QStringList items(const QString& stored);
// Nine-digit: whole faces in the text (items div 500). Other kinds: 1 when the text holds a
// full book, else 0.
int faceCount(const BookKind& kind, const QString& stored);
// Fills the table for face 1..4 (ignored by the other kinds).
BookReading read(const BookKind& kind, const QString& stored, int face = 1);

// Place of number k (1-based, in stored order) within its face or book.
struct Place {
    int face; // 1..4 for nine-digit, 1 otherwise
    int row;  // row or half
    int page;
};
Place placeOf(const BookKind& kind, int k);

// The messages of a refusal.
QString errorTitle();
QString tooFewMessage(int needed, int found);
QString badItemMessage(int position, const QString& item);
} // namespace BookReader
