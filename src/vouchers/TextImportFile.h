#pragma once

#include <QString>

// Reads a voucher import text file from disk in pieces and applies the import rules.
struct TextImportFile {
    enum class Status { Ok, BadFirstLine, TooLong, Unreadable };
    Status status = Status::Unreadable;
    QString title;
    QString numbers;
    long long count = 0;

    static TextImportFile read(const QString& path);
};
