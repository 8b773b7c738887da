// ShortestChars against std::to_chars for long double.
//
// shortest_chars_bench [rounds]   CPU time per number of each, alternating, median of the rounds,
//                                 on two sets: computed values (full 64-bit significands, 0.01 to
//                                 1e4, as a solved batch writes them) and doubles read as long
//                                 double (as the copy run writes the batch's inputs).
// shortest_chars_bench --agree N  compares the two on N random values: random significands with
//                                 exponents in and around the fast path, random bit patterns,
//                                 doubles read as long double; prints how many differ.
#include "ShortestChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The clock counts CPU time used by this process, so time spent waiting for a processor stays out.
// Only the difference between two calls is used.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The value passes through its shortest decimal text, so the result is the long double read from
// that text, not the double widened: 0.1 becomes 0.1L, without the double's own rounding error.
// One byte of the buffer is held back for the terminator strtold needs.
long double FromDouble(double value) {
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    return std::strtold(text, nullptr);
}

// Each operand lies between 1 and 100, so the results run from 1 * 1 / 100 = 0.01 to 100 * 100 / 1
// = 10,000.
std::vector<long double> Computed(std::mt19937_64& random) {
    std::uniform_real_distribution<long double> side(1, 100);
    std::vector<long double> values(1 << 16);
    for (long double& value : values)
        value = side(random) * side(random) / side(random);
    return values;
}

std::vector<long double> Read(std::mt19937_64& random) {
    std::uniform_real_distribution<double> side(1, 100);
    std::vector<long double> values(1 << 16);
    for (long double& value : values)
        value = FromDouble(side(random));
    return values;
}

// One pass over the set is timed and divided by its size. The set must not be empty, or length
// stays 0 and the program aborts.
template <typename Write>
double NanosecondsPerNumber(const std::vector<long double>& values, Write write) {
    char text[64];
    size_t length = 0;
    const double start = CpuSeconds();
    for (const long double value : values)
        length += size_t(write(text, text + sizeof text, value).ptr - text);
    const double seconds = CpuSeconds() - start;
    if (length == 0)
        std::abort(); // keeps the writes
    return seconds * 1e9 / double(values.size());
}

// Sorts its own copy, so the caller's order stays. At least one value is needed, which main
// ensures by raising the rounds to 1. Nine values give index 4, the middle; four give index 2, the
// upper of the two middle ones.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Time(const char* name, const std::vector<long double>& values, int rounds) {
    const auto library = [](char* first, char* last, long double value) {
        return std::to_chars(first, last, value);
    };
    std::vector<double> theirs, ours;
    // Both conversions run in every round, so a slow drift in the machine's speed touches both
    // medians alike.
    for (int i = 0; i < rounds; ++i) {
        theirs.push_back(NanosecondsPerNumber(values, library));
        ours.push_back(NanosecondsPerNumber(values, ShortestChars));
    }
    // A ratio above 1 means ShortestChars took less time: 60 ns against 20 ns prints 3.00.
    std::printf("%-34s %10.1f %10.1f %8.2f\n", name, Median(theirs), Median(ours),
                Median(theirs) / Median(ours));
}

// Builds the x87 80-bit format byte by byte: eight bytes of significand, low byte first, then 15
// bits of exponent with the sign on top. The exponent's bias is 16383 and the significand's top
// bit is the explicit integer bit, so significand 2^63 with biased 16383 is 1.0.
long double Compose(std::uint64_t significand, int biased, bool negative) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = std::uint8_t(biased);
    bytes[9] = std::uint8_t((biased >> 8) | (negative ? 0x80 : 0));
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

int Agree(long count) {
    std::mt19937_64 random(17);
    long differ = 0;
    for (long i = 0; i < count; ++i) {
        const bool negative = (random() & 1) != 0;
        long double value = 0;
        switch (i % 4) {
        case 0:
        case 1: // 2^-340 to 2^80: the fast path and around it
            // Setting the top bit makes the number normal. The lowest exponent is 16043 - 16383 =
            // -340, the highest 16043 + 419 - 16383 = 79.
            value =
                Compose(random() | std::uint64_t(1) << 63, 16043 + int(random() % 420), negative);
            break;
        case 2:
            // Here the top bit stays random and the exponent takes its whole range, including 0
            // and the 0x7FFF of infinities and NaNs.
            value = Compose(random(), int(random() % 0x8000), negative);
            break;
        default:
            // The shift leaves 53 bits, which a double holds exactly; ldexp then scales them by
            // 2^-90 to 2^9.
            value = FromDouble(std::ldexp(double(random() >> 11), int(random() % 100) - 90));
        }
        char ours[64], theirs[64];
        char* oursEnd = ShortestChars(ours, ours + sizeof ours, value).ptr;
        char* theirsEnd = std::to_chars(theirs, theirs + sizeof theirs, value).ptr;
        // Texts are compared, not values, so another spelling of the same number counts too. The
        // count grows at each difference, but only the first ten are printed.
        if (std::string_view(ours, size_t(oursEnd - ours)) !=
                std::string_view(theirs, size_t(theirsEnd - theirs)) &&
            differ++ < 10)
            std::printf("%La: %.*s, std::to_chars %.*s\n", value, int(oursEnd - ours), ours,
                        int(theirsEnd - theirs), theirs);
    }
    std::printf("%ld values, %ld written differently from std::to_chars\n", count, differ);
    return differ == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "--agree")
        return Agree(std::atol(argv[2]));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::mt19937_64 random(20261217);
    std::printf("CPU ns per number, median of %d alternating rounds of 65,536 numbers\n", rounds);
    std::printf("%-34s %10s %10s %8s\n", "values", "to_chars", "Shortest", "ratio");
    Time("computed (a * b / c, 1 to 100)", Computed(random), rounds);
    Time("doubles read as long double", Read(random), rounds);
    return 0;
}
