#pragma once

#include <QString>

// What a typed name, student number, class or book title may hold: one line of at most 255
// characters, as the text columns of the database hold them.
namespace TextInput {
constexpr int MaxLength = 255;

// The text without line breaks and tabs (a name pasted from a table often brings them along).
QString singleLine(const QString& text);
// More characters than the columns hold.
bool tooLong(const QString& text, int maxLength = MaxLength);
// "输入内容太长（最多255个字）"
QString tooLongText(int maxLength = MaxLength);
} // namespace TextInput
