#pragma once

#include <QString>
#include <optional>

// The start-position fields of the settings panel: face letter, row and page, each with a
// spinner. A field that holds something out of range is reported as it loses the focus, but
// does not block Start.
namespace VoucherStartFields {
constexpr int FaceMin = 1, FaceMax = 4;
constexpr int PageMin = 1, PageMax = 100;

// "数据格式不对，请检查".
QString problemText();
// A row or page field: its number, rounded half to even, when it lies in min..max.
std::optional<int> numberInRange(const QString& text, int min, int max);
// The face field: its trimmed text must lie between "A" and "D" in text order.
bool faceTextInRange(const QString& text);
// The face a typed letter names (a single letter A..D, either case), if any.
std::optional<int> faceOfLetter(const QString& text);
// The face letter shown for a spinner value: the character 64 + value.
QString letterOfFace(int face);
} // namespace VoucherStartFields
