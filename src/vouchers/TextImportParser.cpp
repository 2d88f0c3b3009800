/*
 * Decides whether the bytes are valid UTF-8 and turns them into a title, a normalised number text
 * and an item count. Utf8Check walks the bytes once, keeping its state between pieces. Parser then
 * sends each piece through feedGbk, which converts it to UTF-8 with iconv, or straight to
 * feedUtf8. feedUtf8 splits the text into characters for decodedChar, which tracks lines and
 * passes number characters on through numberChar to emitNumbers. Both feed paths hold a character
 * cut off at the end of a piece until the next piece arrives, and finish resolves what is left and
 * builds the Result.
 */
#include "vouchers/TextImportParser.h"

#include <cerrno>
#include <iconv.h>

namespace TextImport {

namespace {
const char Replacement[] = "\xEF\xBF\xBD"; // U+FFFD

// Length of the UTF-8 sequence a lead byte starts and the allowed range of its second byte;
// 0 for a byte that cannot start a sequence.
int leadLength(unsigned char b, unsigned char& lo, unsigned char& hi) {
    // The defaults are the general continuation range. Four lead bytes narrow it for the second
    // byte only: E0 needs at least A0 (no overlong forms), ED stops at 9F (no surrogates), F0
    // needs at least 90 (no overlong forms) and F4 stops at 8F (nothing above U+10FFFF). C0, C1
    // and F5 to FF fall through to 0.
    lo = 0x80;
    hi = 0xBF;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b == 0xE0) {
        lo = 0xA0;
        return 3;
    }
    if (b == 0xED) {
        hi = 0x9F;
        return 3;
    }
    if (b >= 0xE1 && b <= 0xEF)
        return 3;
    if (b == 0xF0) {
        lo = 0x90;
        return 4;
    }
    if (b >= 0xF1 && b <= 0xF3)
        return 4;
    if (b == 0xF4) {
        hi = 0x8F;
        return 4;
    }
    return 0;
}

// Whole UTF-8 sequences only; -1 when the bytes are not one, 0 when more bytes are needed.
int sequenceAt(const unsigned char* p, std::size_t avail, std::uint32_t& cp) {
    unsigned char lo, hi;
    const int len = leadLength(p[0], lo, hi);
    if (len == 0)
        return -1;
    if (len == 1) {
        cp = p[0];
        return 1;
    }
    // The mask keeps the lead's payload bits: 5 for a length of 2, 4 for 3, 3 for 4. For example,
    // lead C3 gives 03, and continuation A9 then makes (03 << 6) | 29 = E9.
    cp = p[0] & (0xFF >> (len + 1));
    for (int i = 1; i < len; ++i) {
        // A bad byte before the end of the buffer has already returned -1, so 0 means every byte
        // so far was valid and the sequence is only cut short.
        if (static_cast<std::size_t>(i) >= avail)
            return 0;
        const unsigned char c = p[i];
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF))
            return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    return len;
}

long long halvedTwice(long long spaces) {
    // Example: 1 or 2 spaces give 1, 4 gives 2 then 1, 5 gives 3 then 2, 9 gives 5 then 3.
    const long long once = (spaces + 1) / 2;
    return (once + 1) / 2;
}
} // namespace

void Utf8Check::feed(const char* data, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    // Once m_ok is false nothing more is read. A file that ends inside a sequence still fails,
    // through m_pending in valid().
    for (std::size_t i = 0; i < size && m_ok; ++i) {
        const unsigned char b = p[i];
        if (m_pending == 0) {
            const int len = leadLength(b, m_lowest, m_highest);
            if (len == 0)
                m_ok = false;
            m_pending = len > 0 ? len - 1 : 0;
        } else {
            if (b < m_lowest || b > m_highest)
                m_ok = false;
            --m_pending;
            // The narrowed range applies to the first continuation byte only, so it is widened
            // again after each one.
            m_lowest = 0x80;
            m_highest = 0xBF;
        }
    }
}

Parser::Parser(Encoding encoding, std::size_t maxNumbersBytes)
    : m_encoding(encoding), m_maxNumbersBytes(maxNumbersBytes) {
    // If iconv_open fails, m_iconv stays null and feedGbk keeps only ASCII.
    if (m_encoding == Encoding::Gbk) {
        iconv_t cd = iconv_open("UTF-8", "GBK");
        if (cd != reinterpret_cast<iconv_t>(-1))
            m_iconv = cd;
    }
}

Parser::~Parser() {
    if (m_iconv)
        iconv_close(static_cast<iconv_t>(m_iconv));
}

void Parser::feed(const char* data, std::size_t size) {
    // After the title has proved too long, every later piece is dropped unread.
    if (givenUp() || size == 0)
        return;
    if (m_encoding == Encoding::Gbk)
        feedGbk(data, size);
    else
        feedUtf8(data, size);
}

void Parser::feedGbk(const char* data, std::size_t size) {
    std::string joined;
    if (!m_gbkCarry.empty()) {
        joined = m_gbkCarry;
        joined.append(data, size);
        m_gbkCarry.clear();
        data = joined.data();
        size = joined.size();
    }
    if (!m_iconv) {
        // Without a converter only plain ASCII can be trusted.
        for (std::size_t i = 0; i < size; ++i) {
            if (static_cast<unsigned char>(data[i]) < 0x80)
                feedUtf8(data + i, 1);
            else
                feedUtf8(Replacement, 3);
        }
        return;
    }
    auto cd = static_cast<iconv_t>(m_iconv);
    char* in = const_cast<char*>(data);
    std::size_t inLeft = size;
    char out[8192];
    while (inLeft > 0 && !givenUp()) {
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // errno is saved before feedUtf8 runs, so the calls inside it cannot change the value
        // tested below.
        const int error = errno;
        feedUtf8(out, static_cast<std::size_t>(outPtr - out));
        if (r != static_cast<std::size_t>(-1))
            continue;
        // The output buffer was full; what fit has already been passed on, and the loop goes on
        // with an empty buffer.
        if (error == E2BIG)
            continue;
        if (error == EINVAL) {
            // The piece ends inside a character: keep its bytes for the next piece.
            m_gbkCarry.assign(in, inLeft);
            return;
        }
        // A byte that is no GBK character becomes U+FFFD and reading goes on after it.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        feedUtf8(Replacement, 3);
        ++in;
        --inLeft;
    }
}

void Parser::feedUtf8(const char* data, std::size_t size) {
    std::string joined;
    if (!m_utf8Carry.empty()) {
        joined = m_utf8Carry;
        joined.append(data, size);
        m_utf8Carry.clear();
        data = joined.data();
        size = joined.size();
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size && !givenUp()) {
        std::uint32_t cp = 0;
        const int len = sequenceAt(p + i, size - i, cp);
        // The incomplete tail waits in m_utf8Carry and is joined to the front of the next call.
        if (len == 0) {
            m_utf8Carry.assign(data + i, size - i);
            return;
        }
        if (len < 0) {
            // One bad byte gives one U+FFFD, and decoding starts again at the next byte.
            decodedChar(0xFFFD, Replacement, 3);
            ++i;
            continue;
        }
        decodedChar(cp, data + i, static_cast<std::size_t>(len));
        i += static_cast<std::size_t>(len);
    }
}

void Parser::decodedChar(std::uint32_t cp, const char* bytes, std::size_t len) {
    // Only the very first character can be a byte order mark, and that mark is dropped.
    if (!m_bomChecked) {
        m_bomChecked = true;
        if (cp == 0xFEFF)
            return;
    }
    // Lines end at CR LF, at a lone CR or at a lone LF; the breaks themselves are never kept.
    if (cp == '\n' && m_pendingCr) {
        m_pendingCr = false;
        return;
    }
    m_pendingCr = cp == '\r';
    if (cp == '\r' || cp == '\n') {
        endOfLine();
        return;
    }
    // Example: 25 characters above U+FFFF count as 50 and still make a valid title.
    const int units = cp > 0xFFFF ? 2 : 1; // characters counted as the UTF-16 text will hold them
    if (m_line == 0) {
        // The count goes on past 50 so that givenUp turns true at 51, but only the first 50 are
        // kept.
        m_titleChars += units;
        if (m_titleChars <= 50)
            m_title.append(bytes, len);
        return;
    }
    if (m_line == 1 && !m_secondKept) {
        m_secondChars += units;
        m_second.append(bytes, len);
        if (m_secondChars <= 40)
            return;
        // Line 2 is long enough to hold numbers: it goes in after all.
        m_secondKept = true;
        // held contains only whole sequences, so sequenceAt returns a positive length for each
        // character in it.
        const std::string held = std::move(m_second);
        m_second.clear();
        const auto* p = reinterpret_cast<const unsigned char*>(held.data());
        std::size_t i = 0;
        while (i < held.size()) {
            std::uint32_t c = 0;
            const int n = sequenceAt(p + i, held.size() - i, c);
            numberChar(c, held.data() + i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        }
        return;
    }
    numberChar(cp, bytes, len);
}

void Parser::endOfLine() {
    // A second line of 40 units or fewer is thrown away. m_line stops at 2, so every later line
    // goes straight to numberChar, and a line break adds no separator.
    if (m_line == 1 && !m_secondKept)
        m_second.clear();
    if (m_line < 2)
        ++m_line;
}

void Parser::numberChar(std::uint32_t cp, const char* bytes, std::size_t len) {
    // Spaces are only counted here and written out before the next non-space character, so spaces
    // at the end are never written.
    if (cp == ' ') {
        // Spaces before the first number are trimmed; the others wait for the next character.
        if (m_started)
            ++m_spaceRun;
        return;
    }
    if (m_spaceRun > 0) {
        const long long kept = halvedTwice(m_spaceRun);
        m_spaceRun = 0;
        // m_spaces grows even after overflow, so the count stays right when the text is no longer
        // kept.
        m_spaces += kept;
        for (long long i = 0; i < kept && !m_overflow; ++i)
            emitNumbers(" ", 1);
    }
    m_started = true;
    emitNumbers(bytes, len);
}

void Parser::emitNumbers(const char* bytes, std::size_t len) {
    if (m_overflow)
        return;
    if (m_numbers.size() + len > m_maxNumbersBytes) {
        m_overflow = true;
        // Swapping with an empty string frees the buffer instead of only emptying it.
        std::string().swap(m_numbers);
        return;
    }
    m_numbers.append(bytes, len);
}

Result Parser::finish() {
    // A character still cut short at the end becomes one U+FFFD; nothing is flushed once the title
    // has proved too long.
    if (!givenUp()) {
        if (!m_gbkCarry.empty()) {
            m_gbkCarry.clear();
            feedUtf8(Replacement, 3);
        }
        if (!m_utf8Carry.empty()) {
            m_utf8Carry.clear();
            decodedChar(0xFFFD, Replacement, 3);
        }
    }
    Result result;
    // A count of 0 covers an empty file and an empty first line.
    if (m_titleChars < 1 || m_titleChars > 50) {
        result.status = Status::BadFirstLine;
        return result;
    }
    result.title = m_title;
    // Example: "12  34 56" keeps 1 + 1 spaces, so the count is 3.
    result.count = m_started ? m_spaces + 1 : 0;
    if (m_overflow) {
        result.status = Status::TooLong;
        return result;
    }
    result.status = Status::Ok;
    result.numbers = m_numbers;
    return result;
}

// The whole buffer is checked before parsing starts, because a single bad byte anywhere makes the
// whole file GBK.
Result parse(const char* data, std::size_t size, std::size_t maxNumbersBytes) {
    Utf8Check check;
    check.feed(data, size);
    Parser parser(check.valid() ? Parser::Encoding::Utf8 : Parser::Encoding::Gbk, maxNumbersBytes);
    parser.feed(data, size);
    return parser.finish();
}

} // namespace TextImport
