#include "vouchers/TextImportFile.h"

#include "vouchers/TextImportParser.h"

#include <QFile>
#include <vector>

namespace {
constexpr qint64 PieceSize = 64 * 1024;
} // namespace

TextImportFile TextImportFile::read(const QString& path) {
    TextImportFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;

    // Two passes in pieces, so that even a very large file never sits in memory: the first
    // decides the encoding (UTF-8 only when the whole file is valid UTF-8), the second parses.
    std::vector<char> piece(PieceSize);
    TextImport::Utf8Check check;
    for (;;) {
        const qint64 got = file.read(piece.data(), PieceSize);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        check.feed(piece.data(), static_cast<std::size_t>(got));
        if (check.failed())
            break; // GBK then; the rest cannot change that
    }
    if (!file.seek(0))
        return result;

    TextImport::Parser parser(check.valid() ? TextImport::Parser::Encoding::Utf8 : TextImport::Parser::Encoding::Gbk);
    while (!parser.givenUp()) {
        const qint64 got = file.read(piece.data(), PieceSize);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        parser.feed(piece.data(), static_cast<std::size_t>(got));
    }
    const TextImport::Result parsed = parser.finish();
    result.title = QString::fromStdString(parsed.title);
    result.numbers = QString::fromStdString(parsed.numbers);
    result.count = parsed.count;
    switch (parsed.status) {
    case TextImport::Status::Ok:
        result.status = Status::Ok;
        break;
    case TextImport::Status::BadFirstLine:
        result.status = Status::BadFirstLine;
        break;
    case TextImport::Status::TooLong:
        result.status = Status::TooLong;
        break;
    }
    return result;
}
