#pragma once

#include <array>

// The numbers of one nine-digit face, or of a whole five-row or diagonal book, by place:
// table[row][page], rows (or halves) 1..5 and pages 1..100 used; row 0, page 0 and every
// place the book does not fill stay 0.
constexpr int BookRows = 6;
constexpr int BookPages = 101;
using BookPageTable = std::array<std::array<double, BookPages>, BookRows>;
