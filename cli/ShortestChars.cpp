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
// - it holds at most one multiple of 10, the one nearest to V; if it holds it, that is the
//   shortest result, its trailing zeros dropped;
// - otherwise the shortest results are the integers in it, and the closest of them to V is V
//   rounded to the nearest integer, which is inside as the interval reaches u / 2 > 1 / 2 on
//   each side.
// V and u / 2 are computed in 128-bit fixed point (60 fraction bits) from a 128-bit truncated
// power of ten, so each is known to lie in a small range (below). Every decision is taken only
// when it holds for the whole range: a candidate strictly inside or strictly outside the
// interval, a V clearly nearer to one integer. Otherwise (an exact tie, a candidate within a few
// 2^-60 of the interval's edge) std::to_chars decides: rare, and never a different text.
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int FractionBits = 60;
constexpr std::uint64_t One = std::uint64_t(1) << FractionBits;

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

// The smallest binary exponent whose power of ten is in the table. As 10^n * 2^e > 1, the fast
// path's values are above 10^-n > 10^-100.
constexpr int SmallestExponent() {
    int e = -1;
    while (-FloorLog10Pow2(e - 1) < PowerCount)
        --e;
    return e;
}

constexpr int MinExponent = SmallestExponent();
constexpr int MaxExponent = -1; // below 2^63: one unit in the last place is at most 1/2

// How values of binary exponent e are scaled: by 10^n, n = -floor(e log10 2), so that one unit
// in the last place becomes u = 2^e * 10^n in (1, 10); V * 2^60 = m * (top + t) * 2^-shift for
// the table's top bits of 10^n.
struct Scale {
    int n;
    int shift;
};

constexpr Scale ScaleOf(int e) {
    const int n = -FloorLog10Pow2(e);
    return {n, 68 - e - Powers[size_t(n)].bits};
}

// (u / 2) * 2^60, truncated: half <= the exact value < half + 2.
constexpr Uint128 HalfUnit(int e) {
    const Scale scale = ScaleOf(e);
    return Powers[size_t(scale.n)].top >> (scale.shift + 1);
}

// Proves, for every exponent of the fast path, what ShortestDecimal relies on:
// - u is in (1, 10): 10^n > 2^-e (bit length of 10^n above -e) and 10^(n-1) < 2^-e; then V is
//   in (2^63, 10 * 2^64) and m * top in [2^190, 2^192), so shift is in [63, 68];
// - u / 2 stays below 5 by more than the rounding errors, so that of the multiples of ten only
//   the one nearest to V can be inside the interval.
constexpr bool ScalingHolds() {
    for (int e = MinExponent; e <= MaxExponent; ++e) {
        const Scale scale = ScaleOf(e);
        if (scale.n < 1 || scale.n >= PowerCount || Powers[size_t(scale.n)].bits - 1 < -e ||
            Powers[size_t(scale.n - 1)].bits > -e || scale.shift < 63 || scale.shift > 68 ||
            HalfUnit(e) + 16 >= 5 * One)
            return false;
    }
    return true;
}
static_assert(ScalingHolds());

struct Decimal {
    Uint128 digits; // 19 to 21 digits, maybe with trailing zeros
    int exponent;   // the value is digits * 10^exponent
};

// The shortest decimal of m * 2^e for a significand m with its top bit set, not a power of two,
// and e in [MinExponent, MaxExponent]; nothing when the approximation cannot decide.
std::optional<Decimal> ShortestDecimal(std::uint64_t m, int e) {
    const Scale scale = ScaleOf(e);
    const Power& power = Powers[size_t(scale.n)];
    const std::uint64_t topHigh = std::uint64_t(power.top >> 64);
    const std::uint64_t topLow = std::uint64_t(power.top);
    const Uint128 product = Uint128(m) * topHigh + (Uint128(m) * topLow >> 64); // m*top / 2^64
    // x <= V * 2^60 < x + 5: m * t * 2^-shift < 2, and the truncations lose less than 3.
    const Uint128 x = scale.shift == 63 ? product << 1 : product >> (scale.shift - 64);
    // half <= (u / 2) * 2^60 < half + 2, below 5 * 2^60.
    const std::int64_t half = std::int64_t(power.top >> (scale.shift + 1));
    // So the interval's ends, relative to x: -half - 2 < low - x < -half + 5 and
    // half <= high - x < half + 7.
    const Uint128 a = x >> FractionBits;
    const std::uint64_t fraction = std::uint64_t(x) & (One - 1);

    // The multiple of ten nearest to x, d from x (within 5 * 2^60): a - r below or a + 10 - r
    // above, r = a mod 10 (2^64 = 6 mod 10). The others are too far (u / 2 < 5).
    const std::uint64_t r = (std::uint64_t(a >> 64) * 6 + std::uint64_t(a) % 10) % 10;
    const std::uint64_t above = r * One + fraction; // x - (a - r)
    const bool down = above <= 5 * One;
    const std::int64_t d = down ? -std::int64_t(above) : std::int64_t(10 * One - above);
    if (d > 5 - half && d < half) // strictly inside
        return Decimal{down ? a - r : a + (10 - r), -scale.n};
    if (!(d <= -half - 2 || d >= half + 7))
        return std::nullopt; // on the edge
    // No multiple of ten: V rounded to the nearest integer, when all of [x, x + 5) round alike
    // and V is not exactly halfway.
    const std::uint64_t rounded = fraction + One / 2;
    if ((rounded + 5) >> FractionBits != rounded >> FractionBits || (rounded & (One - 1)) == 0)
        return std::nullopt;
    return Decimal{a + (rounded >> FractionBits), -scale.n};
}

// Writes the eight digits of `number` (below 10^8, with leading zeros) at `out`, all at once in
// the lanes of a 64-bit word (little-endian: the first digit in the lowest byte): two groups of
// four digits in 32-bit lanes, split into pairs in 16-bit lanes, then into digits in bytes. The
// divisions are exact multiplications for these ranges: v / 100 = v * 5243 >> 19 for v < 10^4,
// v / 10 = v * 103 >> 10 for v < 100, and no lane's product reaches into the next.
void WriteEight(char* out, std::uint32_t number) {
    std::uint64_t lanes = number / 10000 | std::uint64_t(number % 10000) << 32;
    const std::uint64_t hundreds = (lanes * 5243 >> 19) & 0x0000007F0000007F;
    lanes = (lanes - 100 * hundreds) << 16 | hundreds;
    const std::uint64_t tens = (lanes * 103 >> 10) & 0x000F000F000F000F;
    lanes = (lanes - 10 * tens) << 8 | tens;
    lanes += 0x3030303030303030; // '0' in every byte
    std::memcpy(out, &lanes, 8);
}

// Writes the decimal digits of `number`, 19 to 21 of them as ShortestDecimal gives them (about V,
// which is in (2^63, 10 * 2^64)), as 24 characters at `out` with leading zeros; returns where
// the digits start.
char* WriteDigits(char* out, Uint128 number) {
    // number / 10^16 = (number / 2^16) / 5^16, on 64 bits: 922 to 18446.
    const std::uint32_t top = std::uint32_t(std::uint64_t(number >> 16) / 152587890625u);
    const std::uint64_t rest = std::uint64_t(number - Uint128(top) * 10000000000000000u);
    WriteEight(out, top);
    WriteEight(out + 8, std::uint32_t(rest / 100000000));
    WriteEight(out + 16, std::uint32_t(rest % 100000000));
    return out + (top >= 10000 ? 3 : top >= 1000 ? 4 : 5);
}

// Copies a fixed 24 characters (enough for 21 digits), so that the copy needs no call: the
// caller's buffers have room for the excess.
char* Copy(char* out, const char* from, int count) {
    std::memcpy(out, from, 24);
    return out + count;
}

// Writes digits * 10^exponent (`count` digits, the last not 0, and 24 readable characters from
// `digits` on) as std::to_chars does without a format: fixed notation unless scientific
// (d.ddde+XX) is shorter. The fast path's values keep the scientific exponent within two digits.
// Writes up to 47 characters, of which it returns the end of those that count.
char* WriteNotation(char* out, const char* digits, int count, int exponent) {
    const int scientific = count - 1 + exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 4;
    const int fixedLength = exponent >= 0     ? count + exponent
                            : scientific >= 0 ? count + 1
                                              : count + 1 - scientific;
    if (fixedLength <= scientificLength) {
        if (exponent >= 0) {
            out = Copy(out, digits, count);
            std::memset(out, '0', 8); // at most 5: fixed is then no longer than scientific
            return out + exponent;
        }
        if (scientific >= 0) {
            out = Copy(out, digits, scientific + 1);
            *out++ = '.';
            return Copy(out, digits + scientific + 1, count - scientific - 1);
        }
        std::memcpy(out, "0.00000", 8); // at most 4 zeros after the point, for the same reason
        return Copy(out + 1 - scientific, digits, count);
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = Copy(out, digits + 1, count - 1);
    }
    *out++ = 'e';
    *out++ = scientific < 0 ? '-' : '+';
    const int magnitude = scientific < 0 ? -scientific : scientific;
    out[0] = char('0' + magnitude / 10);
    out[1] = char('0' + magnitude % 10);
    return out + 2;
}

// Writes the value through the fast path into at least 48 characters and returns the end, or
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
    char digits[48];
    std::memset(digits + 24, 0, sizeof digits - 24); // read past the digits, not used
    const char* start = WriteDigits(digits, decimal->digits);
    char* end = digits + 24;
    int exponent = decimal->exponent;
    while (end[-1] == '0') {
        --end;
        ++exponent;
    }
    if (negative)
        *out++ = '-';
    return WriteNotation(out, start, int(end - start), exponent);
}

} // namespace

std::to_chars_result ShortestChars(char* first, char* last, long double value) {
    if (last - first >= 48) {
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
