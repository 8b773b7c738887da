#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// Ten bytes as a finite long double: a 64-bit significand, a 15-bit binary exponent and a sign,
// so that every input gives a valid value (raw bytes could make unnormal encodings) and every
// finite value, from the smallest subnormal to the largest, can come out.
inline long double DecodeValue(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    const int exponent = (bytes[8] | (bytes[9] << 8)) & 0x7fff;
    long double value = std::ldexp(static_cast<long double>(significand), exponent - 16446);
    if (!std::isfinite(value))
        value = LDBL_MAX;
    return (bytes[9] & 0x80) != 0 ? -value : value;
}

// The bits of two long doubles are the same: the 80 of the x87 format (the padding after them is
// not compared), all of any other format.
inline bool SameBits(long double a, long double b) {
    constexpr std::size_t Bytes = LDBL_MANT_DIG == 64 ? 10 : sizeof(long double);
    return std::memcmp(&a, &b, Bytes) == 0;
}
