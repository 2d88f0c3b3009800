/*
 * Holds the three voucher book kinds as constant data and builds their import messages. Each kind
 * is made once through BookKindTable, the only code allowed to set the private message parts, and
 * is handed out by reference. Callers such as BookStore keep that reference, so the function-local
 * statics must live for the whole program. The message methods only join the stored parts with a
 * title or count.
 */
#include "vouchers/BookKind.h"

namespace {
// Every line break in the import messages is CR LF.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

// Builds the three kinds once; BookKind's message parts are private so that no other code
// composes these texts on its own.
struct BookKindTable {
    static BookKind make(BookKindId id, const QString& type, int count, int sections, int perFace, bool selectsNew,
                         const QString& wrongBefore, const QString& wrongAfter, const QString& badFirst,
                         const QString& textSuffix, const QString& dbSuffix) {
        BookKind k;
        k.id = id;
        k.typeText = type;
        k.count = count;
        k.sections = sections;
        k.numbersPerFace = perFace;
        k.selectsNewBook = selectsNew;
        k.m_wrongCountBefore = wrongBefore;
        k.m_wrongCountAfter = wrongAfter;
        k.m_badFirstLine = badFirst;
        k.m_textImportedSuffix = textSuffix;
        k.m_databaseImportedSuffix = dbSuffix;
        return k;
    }
};

const BookKind& BookKind::nineDigit() {
    // A function-local static is built on the first call only, so every caller gets the same
    // object and a reference to it never dangles.
    static const BookKind kind = BookKindTable::make(
        BookKindId::NineDigit, QStringLiteral("dere"), 2000, 5, 500, true,
        QStringLiteral("本模块要求2000个数据,实际数据"),
        QStringLiteral("个。") + CrLf + CrLf + QStringLiteral("与要求不符，导入失败，请检查。"),
        QStringLiteral("文本文件第一行标题不规范，导入失败") + CrLf + QStringLiteral("爱丁九位传票 2011年8月 "),
        CrLf + QStringLiteral("导入成功"), CrLf + QStringLiteral("导入成功"));
    return kind;
}

const BookKind& BookKind::fiveRow() {
    static const BookKind kind =
        BookKindTable::make(BookKindId::FiveRow, QStringLiteral("百张五排"), 500, 5, 500, false,
                            QStringLiteral("本模块要求500个数据,实际数据"),
                            QStringLiteral("个。") + CrLf + CrLf + QStringLiteral("与要求不符，导入失败，请检查。"),
                            QStringLiteral("文本文件第一行标题不规范，导入失败"), CrLf + QStringLiteral("导入成功"),
                            CrLf + QStringLiteral("导入成功"));
    return kind;
}

const BookKind& BookKind::diagonal() {
    static const BookKind kind = BookKindTable::make(
        BookKindId::Diagonal, QStringLiteral("百张对角"), 200, 2, 200, false,
        QStringLiteral("本模块要求200个数据，当前实际数据"),
        QStringLiteral("个,与要求不符") + CrLf + CrLf + QStringLiteral("导入失败，请仔细检查"),
        QStringLiteral("文本文件第一行标题不规范，导入失败"), QStringLiteral(" 导入成功"), QStringLiteral("导入成功"));
    return kind;
}

// Diagonal has no return inside the switch: it, and any value outside the enum, falls through to
// diagonal().
const BookKind& BookKind::of(BookKindId id) {
    switch (id) {
    case BookKindId::NineDigit:
        return nineDigit();
    case BookKindId::FiveRow:
        return fiveRow();
    case BookKindId::Diagonal:
        break;
    }
    return diagonal();
}

// The count sits between the two stored parts, e.g. found 1999 gives the "before" text, then
// "1999", then the "after" text.
QString BookKind::wrongCountMessage(long long found) const {
    return m_wrongCountBefore + QString::number(found) + m_wrongCountAfter;
}

QString BookKind::badFirstLineMessage() const {
    return m_badFirstLine;
}

QString BookKind::textImportedMessage(const QString& title) const {
    return title + m_textImportedSuffix;
}

QString BookKind::databaseImportedMessage(const QString& title) const {
    return title + m_databaseImportedSuffix;
}
