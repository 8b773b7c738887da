#include "ShortestChars.h"

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 &&  \
    defined(__SIZEOF_INT128__)

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

// The fast path, for the x87 80-bit format: value = m * 2^e with a 64-bit significand m whose
// top bit is set. It follows the idea of Giulietti's Schubfach ("The Schubfach way to render
// doubles", 2020): scale by a power of ten 10^n such that one unit in the last place, u, becomes
// a number between 1 and 10; then the values that read back as the same long double form an
// interval around V = v * 10^n of width u, so
// - it holds at most one multiple of 10; if it holds one, that is the shortest result, its
//   trailing zeros dropped;
// - otherwise the shortest results are the integers in it, and the closest of them to V is V
//   rounded to the nearest integer, which is inside as the interval reaches u / 2 > 1 / 2 on
//   each side.
// V and u / 2 are computed in 128-bit fixed point (60 fraction bits) from a 128-bit truncated
// power of ten, so each is known to lie in a small range (below). Every decision is taken only
// when it holds for the whole range: a candidate strictly inside or strictly outside the
// interval, a V clearly nearer to one integer. Otherwise (exact ties, a candidate on the very
// edge of the interval: about one value in 2^55) std::to_chars decides.
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int FractionBits = 60;
constexpr Uint128 One = Uint128(1) << FractionBits;

// The powers 10^0 to 10^(PowerCount - 1), each as its leading 128 bits, truncated, and its bit
// length: 10^n = (top + t) * 2^(bits - 128) with 0 <= t < 1 (t = 0 up to 10^38).
constexpr int PowerCount = 100;

struct Power {
    Uint128 top;
    int bits;
};

using Limbs = std::array<std::uint64_t, 6>; // 384 bits, enough for 10^99

// The 64 bits of `number` from bit `offset` on (bits below bit 0 are zeros).
constexpr std::uint64_t BitsAt(const Limbs& number, int offset) {
    if (offset <= -64)
        return 0;
    if (offset < 0)
        return number[0] << -offset;
    const size_t limb = size_t(offset / 64);
    const int shift = offset % 64;
    std::uint64_t bits = number[limb] >> shift;
    if (shift != 0 && limb + 1 < number.size())
        bits |= number[limb + 1] << (64 - shift);
    return bits;
}

constexpr std::array<Power, PowerCount> MakePowers() {
    std::array<Power, PowerCount> powers{};
    Limbs number{1};
    for (Power& power : powers) {
        size_t high = number.size() - 1;
        while (number[high] == 0)
            --high;
        power.bits = int(64 * high) + std::bit_width(number[high]);
        power.top =
            Uint128(BitsAt(number, power.bits - 64)) << 64 | BitsAt(number, power.bits - 128);
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : number) {
            const Uint128 product = Uint128(limb) * 10 + carry;
            limb = std::uint64_t(product);
            carry = std::uint64_t(product >> 64);
        }
    }
    return powers;
}

constexpr std::array<Power, PowerCount> Powers = MakePowers();

// floor(e * log10(2)), exact for |e| < 5,456,721: the constant is 2^41 * log10(2) rounded up,
// as in Giulietti's paper.
constexpr int FloorLog10Pow2(int e) {
    return int((std::int64_t(e) * 661971961083) >> 41);
}

// The smallest binary exponent whose power of ten is in the table.
constexpr int SmallestExponent() {
    int e = -1;
    while (-FloorLog10Pow2(e - 1) < PowerCount)
        --e;
    return e;
}

constexpr int MinExponent = SmallestExponent();
constexpr int MaxExponent = -1; // below 2^63: one unit in the last place is at most 1/2

// Proves, for every exponent of the fast path, that n = -floor(e log10 2) scales one unit in
// the last place into (1, 10): 10^n > 2^-e (bit length of 10^n above -e) and 10^(n-1) < 2^-e.
constexpr bool ScalesIntoOneToTen() {
    for (int e = MinExponent; e <= MaxExponent; ++e) {
        const int n = -FloorLog10Pow2(e);
        if (n < 1 || n >= PowerCount || Powers[size_t(n)].bits - 1 < -e ||
            Powers[size_t(n - 1)].bits > -e)
            return false;
    }
    return true;
}
static_assert(ScalesIntoOneToTen());

struct Decimal {
    Uint128 digits; // at most 21 digits, maybe with trailing zeros
    int exponent;   // the value is digits * 10^exponent
};

// The shortest decimal of m * 2^e for a significand m with its top bit set, not a power of two,
// and e in [MinExponent, MaxExponent]; nothing when the approximation cannot decide.
std::optional<Decimal> ShortestDecimal(std::uint64_t m, int e) {
    const int n = -FloorLog10Pow2(e);
    const Power& power = Powers[size_t(n)];
    // v * 10^n * 2^60 = m * (top + t) * 2^-shift, where m * top is below 2^192 and the result
    // is in [2^123, 10 * 2^124), so shift is in [63, 68].
    const int shift = 68 - e - power.bits;
    const std::uint64_t topHigh = std::uint64_t(power.top >> 64);
    const std::uint64_t topLow = std::uint64_t(power.top);
    const Uint128 product = Uint128(m) * topHigh + (Uint128(m) * topLow >> 64); // m*top / 2^64
    // x <= V * 2^60 < x + 5: m * t * 2^-shift < 2, and the truncations lose less than 3.
    const Uint128 x = shift == 63 ? product << 1 : product >> (shift - 64);
    // half <= (u / 2) * 2^60 < half + 2.
    const Uint128 half = power.top >> (shift + 1);
    // So the interval's ends are: x - half - 2 < low < x - half + 5, x + half <= high < x + half
    // + 7.

    // Multiples of ten within 5 of V: 10 floor(V / 10) or the next; V is at most a + 2.
    const Uint128 a = x >> FractionBits;
    const unsigned remainder = unsigned((std::uint64_t(a >> 64) * 6 + std::uint64_t(a) % 10) % 10);
    const Uint128 tens = a - remainder;
    for (Uint128 candidate = tens; candidate <= tens + 20; candidate += 10) {
        const Uint128 scaled = candidate << FractionBits;
        if (scaled + half > x + 5 && scaled < x + half)
            return Decimal{candidate, -n}; // strictly inside
        if (!(scaled + half + 2 <= x || scaled >= x + half + 7))
            return std::nullopt; // on the edge
    }
    // No multiple of ten: V rounded to the nearest integer, when all of [x, x + 5) round alike
    // and V is not exactly halfway.
    const Uint128 shifted = x + One / 2;
    if ((shifted + 5) >> FractionBits != shifted >> FractionBits || (shifted & (One - 1)) == 0)
        return std::nullopt;
    return Decimal{shifted >> FractionBits, -n};
}

// Writes the decimal digits of `number` (below 10^21) and returns the end.
char* WriteDigits(char* out, Uint128 number) {
    if (number >> 64 == 0)
        return std::to_chars(out, out + 20, std::uint64_t(number)).ptr;
    // number / 10^19 = (number / 2^19) / 5^19, computed on 64 bits.
    constexpr std::uint64_t Pow5_19 = 19073486328125;
    constexpr std::uint64_t Pow10_19 = 10000000000000000000u;
    const std::uint64_t high = std::uint64_t(number >> 19) / Pow5_19;
    const std::uint64_t low = std::uint64_t(number - Uint128(high) * Pow10_19);
    out = std::to_chars(out, out + 2, high).ptr;
    char lowDigits[20];
    const char* lowEnd = std::to_chars(lowDigits, lowDigits + 20, low).ptr;
    const size_t count = size_t(lowEnd - lowDigits);
    std::memset(out, '0', 19 - count);
    std::memcpy(out + 19 - count, lowDigits, count);
    return out + 19;
}

char* Copy(char* out, const char* from, int count) {
    std::memcpy(out, from, size_t(count));
    return out + count;
}

char* Zeros(char* out, int count) {
    std::memset(out, '0', size_t(count));
    return out + count;
}

// Writes digits * 10^exponent (`count` digits, the last not 0) as std::to_chars does without a
// format: fixed notation unless scientific (d.ddde+XX, at least two exponent digits) is shorter.
char* WriteNotation(char* out, const char* digits, int count, int exponent) {
    const int scientific = count - 1 + exponent;
    const int magnitude = scientific < 0 ? -scientific : scientific;
    const int exponentDigits = magnitude >= 1000 ? 4 : magnitude >= 100 ? 3 : 2;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = exponent >= 0     ? count + exponent
                            : scientific >= 0 ? count + 1
                                              : count + 1 - scientific;
    if (fixedLength <= scientificLength) {
        if (exponent >= 0)
            return Zeros(Copy(out, digits, count), exponent);
        if (scientific >= 0) {
            out = Copy(out, digits, scientific + 1);
            *out++ = '.';
            return Copy(out, digits + scientific + 1, count - scientific - 1);
        }
        *out++ = '0';
        *out++ = '.';
        return Copy(Zeros(out, -scientific - 1), digits, count);
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = Copy(out, digits + 1, count - 1);
    }
    *out++ = 'e';
    *out++ = scientific < 0 ? '-' : '+';
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

// Writes the value through the fast path into at least 32 characters and returns the end, or
// nothing when the value is not one of the fast path's.
char* WriteFast(char* out, long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes); // little-endian: significand, then sign and exponent
    std::uint64_t m = 0;
    std::memcpy(&m, bytes, sizeof m);
    const bool negative = (bytes[9] & 0x80) != 0;
    const int biased = (bytes[9] & 0x7f) << 8 | bytes[8];
    if (biased == 0 && m == 0) {
        if (negative)
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    const int e = biased - 16383 - 63;
    // Not normal, a power of two (its interval is lopsided) or out of the table's range.
    if (m >> 63 == 0 || m == std::uint64_t(1) << 63 || e < MinExponent || e > MaxExponent)
        return nullptr;
    const std::optional<Decimal> decimal = ShortestDecimal(m, e);
    if (!decimal)
        return nullptr;
    char digits[24];
    int count = int(WriteDigits(digits, decimal->digits) - digits);
    int exponent = decimal->exponent;
    while (digits[count - 1] == '0') {
        --count;
        ++exponent;
    }
    if (negative)
        *out++ = '-';
    return WriteNotation(out, digits, count, exponent);
}

} // namespace

std::to_chars_result ShortestChars(char* first, char* last, long double value) {
    if (last - first >= 32) {
        if (char* end = WriteFast(first, value))
            return {end, std::errc()};
    }
    return std::to_chars(first, last, value);
}

#else

std::to_chars_result ShortestChars(char* first, char* last, long double value) {
    return std::to_chars(first, last, value);
}

#endif
