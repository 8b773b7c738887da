// The shortest text of a long double against the standard library's, on any 80-bit pattern.
//
// Ten bytes make a long double as they are: significand, then sign and exponent (any pattern,
// with NaNs, infinities, subnormals and encodings without the integer bit among them).
//
// Properties:
// - ShortestChars writes the same bytes as std::to_chars for that long double;
// - and for the same significand with its top bit set and its exponent moved into the fast
//   path's range or just around it (about 1e-82 to 1e21), where most of its own code runs.
#include "FuzzCheck.h"
#include "ShortestChars.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

void CheckSame(long double value) {
    char mine[64];
    char library[64];
    const auto [mineEnd, mineError] = ShortestChars(mine, mine + sizeof mine, value);
    const auto [libraryEnd, libraryError] = std::to_chars(library, library + sizeof library, value);
    Require(mineError == libraryError, "the same error as std::to_chars");
    Require(std::string_view(mine, size_t(mineEnd - mine)) ==
                std::string_view(library, size_t(libraryEnd - library)),
            "the same text as std::to_chars");
}

long double FromBytes(const std::uint8_t* bytes) {
    long double value = 0;
    std::memcpy(&value, bytes, 10);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10)
        return 0;
    CheckSame(FromBytes(data));
    std::uint8_t moved[10];
    std::memcpy(moved, data, 10);
    moved[7] |= 0x80; // the integer bit
    // Biased exponents 16043 to 16554: from 2^-340 to 2^172 (the fast path: 2^-265 to 2^63).
    const int biased = 16043 + ((data[8] | data[9] << 8) & 0x1ff);
    moved[8] = std::uint8_t(biased);
    moved[9] = std::uint8_t((data[9] & 0x80) | biased >> 8);
    CheckSame(FromBytes(moved));
    return 0;
}
