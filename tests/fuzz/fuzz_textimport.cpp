// libFuzzer target for the voucher text import rules. Built on its own with clang
// (-fsanitize=fuzzer,address) from TextImportParser.cpp, which needs no Qt.
#include "vouchers/TextImportParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void require(bool condition) {
    if (!condition)
        std::abort();
}

bool sameResult(const TextImport::Result& a, const TextImport::Result& b) {
    return a.status == b.status && a.title == b.title && a.numbers == b.numbers && a.count == b.count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    // A small limit lets the fuzzer reach the "too long" path with short inputs as well.
    const std::size_t limit = 256;
    const TextImport::Result whole = TextImport::parse(bytes, size, limit);

    if (whole.status == TextImport::Status::Ok) {
        const std::string& n = whole.numbers;
        require(n.size() <= limit);
        require(n.empty() || (n.front() != ' ' && n.back() != ' '));
        require(n.find('\r') == std::string::npos && n.find('\n') == std::string::npos);
        const long long spaces = std::count(n.begin(), n.end(), ' ');
        require(whole.count == (n.empty() ? 0 : spaces + 1));
        require(!whole.title.empty() && whole.title.size() <= 50 * 4);
    } else {
        require(whole.numbers.empty());
    }

    // The same bytes in two pieces, cut at a point the input chooses, give the same result.
    TextImport::Utf8Check check;
    check.feed(bytes, size);
    TextImport::Parser parser(check.valid() ? TextImport::Parser::Encoding::Utf8 : TextImport::Parser::Encoding::Gbk,
                              limit);
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    parser.feed(bytes, cut);
    parser.feed(bytes + cut, size - cut);
    require(sameResult(whole, parser.finish()));
    return 0;
}
