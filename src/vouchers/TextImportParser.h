#pragma once

// The rules of a voucher import text file, in plain C++ (no Qt) so that a fuzzer can build them
// on their own. Bytes go in as they come from the file; the text is UTF-8 when the whole file is
// valid UTF-8 and GBK otherwise, which the caller finds out first with Utf8Check.
//
// Line 1 is the title (1 to 50 characters, kept as it is). Line 2 holds numbers only when it is
// longer than 40 characters; every later line holds numbers. The number lines are joined without
// a separator, runs of spaces are halved twice (so up to four spaces make one), line breaks are
// dropped and spaces at both ends trimmed. The count is the number of spaces plus one.

#include <cstddef>
#include <cstdint>
#include <string>

namespace TextImport {

// Streaming check for valid UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
class Utf8Check {
public:
    void feed(const char* data, std::size_t size);
    bool valid() const { return m_ok && m_pending == 0; }
    bool failed() const { return !m_ok; }

private:
    bool m_ok = true;
    int m_pending = 0;
    // Allowed range of the next continuation byte; narrower after some lead bytes, which keeps
    // out overlong forms, surrogates and values above U+10FFFF.
    unsigned char m_lowest = 0x80;
    unsigned char m_highest = 0xBF;
};

enum class Status {
    Ok,           // title and numbers read; compare count with the book size
    BadFirstLine, // empty file, or a first line outside 1..50 characters
    TooLong,      // the numbers make a text longer than any book could hold
};

struct Result {
    Status status = Status::BadFirstLine;
    std::string title;   // UTF-8
    std::string numbers; // UTF-8, normalised
    long long count = 0; // items after normalising; 0 for an empty text
};

// Consumes the file in pieces. Memory stays bounded: the title line is given up after 50
// characters, and the numbers are no longer kept once they pass maxNumbersBytes (the count
// goes on, so the message can name it).
class Parser {
public:
    enum class Encoding { Utf8, Gbk };
    explicit Parser(Encoding encoding, std::size_t maxNumbersBytes = 4u << 20);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void feed(const char* data, std::size_t size);
    Result finish();
    // True once the first line is known to be bad: the rest of the file need not be read.
    bool givenUp() const { return m_line == 0 && m_titleChars > 50; }

private:
    void feedGbk(const char* data, std::size_t size);
    void feedUtf8(const char* data, std::size_t size);
    void decodedChar(std::uint32_t cp, const char* bytes, std::size_t len);
    void endOfLine();
    void numberChar(std::uint32_t cp, const char* bytes, std::size_t len);
    void emitNumbers(const char* bytes, std::size_t len);

    Encoding m_encoding;
    std::size_t m_maxNumbersBytes;
    void* m_iconv = nullptr; // iconv_t for GBK
    std::string m_gbkCarry;  // an incomplete GBK character held over to the next piece
    std::string m_utf8Carry; // an incomplete UTF-8 character held over to the next piece
    bool m_bomChecked = false;
    bool m_pendingCr = false;
    int m_line = 0; // 0-based line being read
    int m_titleChars = 0;
    std::string m_title;
    int m_secondChars = 0;
    std::string m_second; // line 2 until it proves longer than 40 characters
    bool m_secondKept = false;
    long long m_spaceRun = 0; // spaces waiting between two items
    bool m_started = false;   // a non-space number character has been seen
    bool m_overflow = false;
    std::string m_numbers;
    long long m_spaces = 0;
};

// The whole rule over a file held in memory: decides the encoding, then parses.
Result parse(const char* data, std::size_t size, std::size_t maxNumbersBytes = 4u << 20);

} // namespace TextImport
