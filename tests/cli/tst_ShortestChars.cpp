// The shortest text of a long double: against texts computed apart (shortest_expected.py, exact
// rational arithmetic) and, byte for byte, against std::to_chars on many values.
#include "ShortestChars.h"

#include <QTest>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

QByteArray Written(long double value) {
    char text[64];
    const auto [end, error] = ShortestChars(text, text + sizeof text, value);
    return error == std::errc() ? QByteArray(text, end - text) : QByteArray("error");
}

QByteArray Library(long double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? QByteArray(text, end - text) : QByteArray("error");
}

// A long double of the given significand, biased exponent and sign.
long double Compose(std::uint64_t significand, int biased, bool negative) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = std::uint8_t(biased);
    bytes[9] = std::uint8_t((biased >> 8) | (negative ? 0x80 : 0));
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

class ShortestCharsTest : public QObject {
    Q_OBJECT
private slots:
    void knownTexts() {
        struct Case {
            const char* name;
            long double value;
            const char* text;
        };
        // Printed by tests/cli/shortest_expected.py.
        static const Case cases[] = {
            {"negative zero", -0.0L, "-0"},
            {"zero", 0.0L, "0"},
            {"3", 0xC000000000000000p-62L, "3"},
            {"100", 0xC800000000000000p-57L, "100"},
            {"-1.5", -0xC000000000000000p-63L, "-1.5"},
            {"0.1", 0xCCCCCCCCCCCCCCCDp-67L, "0.1"},
            {"0.001", 0x83126E978D4FDF3Bp-73L, "0.001"},
            {"0.0001", 0xD1B71758E219652Cp-77L, "1e-04"},
            {"1/3", 0xAAAAAAAAAAAAAAABp-65L, "0.33333333333333333334"},
            {"-2/3", -0xAAAAAAAAAAAAAAABp-64L, "-0.6666666666666666667"},
            {"123.456", 0xF6E978D4FDF3B646p-57L, "123.456"},
            {"1e18", 0xDE0B6B3A76400000p-4L, "1e+18"},
            {"1e19", 0x8AC7230489E80000p0L, "1e+19"},
            {"pi", 0xC90FDAA22168C235p-62L, "3.1415926535897932385"},
            {"an angle of the 3-4-5 triangle", 0xD485398D30EE1E7Fp-58L, "53.130102354155978702"},
            {"2^63 - 1", 0x7FFFFFFFFFFFFFFFp0L, "9223372036854775807"},
            {"2^63 - 1/2", 0xFFFFFFFFFFFFFFFFp-1L, "9223372036854775807.5"},
            {"2^63", 0x8000000000000000p0L, "9223372036854775808"},
            {"2^64 - 2", 0xFFFFFFFFFFFFFFFFp1L, "36893488147419103230"},
            {"2^-10", 0x8000000000000000p-73L, "0.0009765625"},
            {"21 digits", 0xF000FEB0BCE240C6p-67L, "0.117189397591219381055"},
            {"smallest of the power table", 0xC000000000000000p-328L, "2.5301275063753255738e-80"},
            {"below the power table", 0xC000000000000000p-329L, "1.2650637531876627869e-80"},
            {"1e-80", 0x97C560BA6B0919A6p-329L, "1e-80"},
            {"largest", 0xFFFFFFFFFFFFFFFFp16320L, "1.189731495357231765e+4932"},
            {"smallest normal", 0x8000000000000000p-16445L, "3.3621031431120935063e-4932"},
            {"smallest subnormal", 0x0000000000000001p-16445L, "4e-4951"},
            {"epsilon", 0x8000000000000000p-126L, "1.084202172485504434e-19"},
        };
        for (const Case& c : cases) {
            if (std::numeric_limits<long double>::digits == 64) {
                QCOMPARE(Written(c.value), QByteArray(c.text));
                QCOMPARE(Library(c.value), QByteArray(c.text));
            } else {
                // The texts are those of the x87 format. A wider long double (binary128) holds
                // each of these values exactly and may need more digits to tell it from its
                // neighbours: its text reads back as the value and is never shorter.
                const QByteArray text = Written(c.value);
                QCOMPARE(std::strtold(text.constData(), nullptr), c.value);
                QVERIFY2(text.size() >= qsizetype(std::strlen(c.text)), text.constData());
            }
        }
    }

    // Random significands across the fast path's exponents and beyond, random bit patterns, and
    // doubles' shortest texts read as long double (the CSV batch's inputs): the same bytes as
    // the standard library's.
    void sameAsLibrary() {
        std::mt19937_64 random(20261217);
        for (int i = 0; i < 300'000; ++i) {
            long double value = 0;
            const bool negative = (random() & 1) != 0;
            switch (i % 3) {
            case 0: // 1e-82 to 1e21
                value = Compose(random() | std::uint64_t(1) << 63,
                                16383 - 340 + int(random() % 420), negative);
                break;
            case 1:
                value = Compose(random(), int(random() % 0x8000), negative);
                break;
            default: {
                const double d = std::ldexp(double(random() >> 11), int(random() % 80) - 80);
                char text[32];
                *std::to_chars(text, text + sizeof text - 1, d).ptr = '\0';
                value = std::strtold(text, nullptr);
            }
            }
            const QByteArray written = Written(value);
            if (written != Library(value))
                QFAIL(
                    qPrintable(QStringLiteral("%1 written as %2, std::to_chars writes %3")
                                   .arg(QString::asprintf("%La", value), written, Library(value))));
        }
    }

    // Too small a buffer: the library's answer.
    void smallBuffer() {
        char text[4];
        const auto [end, error] = ShortestChars(text, text + sizeof text, 0.1234L);
        QVERIFY(error == std::errc::value_too_large);
        QVERIFY(end == text + sizeof text); // pointers: QCOMPARE would compare char* as strings
    }
};

QTEST_APPLESS_MAIN(ShortestCharsTest)
#include "tst_ShortestChars.moc"
