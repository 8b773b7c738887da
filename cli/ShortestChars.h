#pragma once

#include <charconv>

// Writes `value` exactly as std::to_chars(first, last, value) does, byte for byte: the fewest
// significant digits that read back as the same long double (of those, the one closest to the
// value), in fixed or scientific notation, whichever is shorter (fixed on a tie).
//
// On the x87 80-bit format, normal values from about 1.7e-80 up to 2^63 (except powers of two)
// take a fast exact path; every other value, and every other long double format, goes to
// std::to_chars itself.
std::to_chars_result ShortestChars(char* first, char* last, long double value);
