// Reading and writing numbers as the edit boxes and the report do, in a locale with a point and
// in one with a comma as the decimal separator.
//
// The first byte picks the separator and the mode; the rest is either the typed text (UTF-8) or
// ten bytes that make a long double to be written and read back.
//
// Properties:
// - ParseNumber accepts a text exactly when it matches the number grammar (checked by a regular
//   expression written from the grammar) and its value is within the range of long double;
//   the value read is the correctly rounded one (the C library's strtold in the "C" locale).
// - FormatFixed2 writes an optional minus, digits, the separator and two digits: the exact value
//   rounded half away from zero; what it writes reads back and writes again to the same text.
#include "FuzzCheck.h"
#include "FuzzValues.h"
#include "LocaleNumbers.h"

#include <QRegularExpression>
#include <QString>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace {

// The "C" locale for the C library's reading and writing of numbers while it lives: this thread's
// locale where the C library has one per thread, the process's numeric locale on Windows.
class CNumbers {
public:
#ifdef _WIN32
    CNumbers() : FPrevious(Current()) {
        setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers() {
        setlocale(LC_NUMERIC, FPrevious.c_str());
    }

private:
    static std::string Current() {
        const char* name = setlocale(LC_NUMERIC, nullptr);
        return name ? name : "C";
    }
    std::string FPrevious;
#else
    CNumbers() : FPrevious(uselocale(Locale())) {}
    ~CNumbers() {
        uselocale(FPrevious);
    }

private:
    static locale_t Locale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t FPrevious;
#endif
};

// The grammar: spaces, a sign, digits with at most one separator among them and at least one
// digit, an exponent with at least one digit, spaces.
bool MatchesGrammar(const QString& text, char separator) {
    static const QRegularExpression point(
        QStringLiteral(R"(\A *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *\z)"));
    static const QRegularExpression comma(
        QStringLiteral(R"(\A *[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)? *\z)"));
    return (separator == '.' ? point : comma).match(text).hasMatch();
}

enum class Range { Within, Overflow, Underflow };

struct Reference {
    long double value;
    Range range;
};

// The value of a text that matches the grammar, read by the C library.
Reference ReadByCLibrary(const QString& text, char separator) {
    std::string plain = text.trimmed().toStdString();
    for (char& c : plain)
        if (c == separator)
            c = '.';
    errno = 0;
    char* end = nullptr;
    const CNumbers c;
    const long double value = std::strtold(plain.c_str(), &end);
    Require(*end == '\0', "the C library reads the whole of a text that matches the grammar");
    if (errno != ERANGE)
        return {value, Range::Within};
    return {value, std::isinf(value) ? Range::Overflow : Range::Underflow};
}

// Two decimals rounded half away from zero, from the C library's exact decimal expansion: the
// third decimal decides alone, as the digits after it only add to a 5.
std::string PrintFixed2(long double value, char separator) {
    // The widest expansion: 4933 integer digits and 16446 decimals of the smallest subnormal.
    static char buffer[22000];
    int length = 0;
    {
        const CNumbers c;
        length = std::snprintf(buffer, sizeof buffer, "%.16500Lf", value);
    }
    std::string text(buffer, std::size_t(length));
    const std::size_t point = text.find('.');
    const bool up = text[point + 3] >= '5';
    text.resize(point + 3);
    for (std::size_t i = text.size(); up && i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] == '-') { // every digit was a 9
            text.insert(i + 1, 1, '1');
            break;
        }
        if (text[i] != '9') {
            ++text[i];
            break;
        }
        text[i] = '0';
        if (i == 0)
            text.insert(0, 1, '1');
    }
    text[text.find('.')] = separator;
    return text;
}

void CheckWritten(long double value, char separator) {
    const QChar sep = QChar::fromLatin1(separator);
    const QString written = FormatFixed2(value, sep);
    Require(written.toStdString() == PrintFixed2(value, separator),
            "FormatFixed2 rounds the exact value half away from zero");
    static const QRegularExpression pointShape(QStringLiteral(R"(\A-?[0-9]+\.[0-9][0-9]\z)"));
    static const QRegularExpression commaShape(QStringLiteral(R"(\A-?[0-9]+,[0-9][0-9]\z)"));
    Require((separator == '.' ? pointShape : commaShape).match(written).hasMatch(),
            "FormatFixed2 writes a minus, digits, the separator and two digits");
    const std::optional<long double> reread = ParseNumber(written, sep);
    Require(reread.has_value(), "what FormatFixed2 writes reads back");
    Require(FormatFixed2(*reread, sep) == written, "written, read and written again is the same");
}

void CheckRead(const QString& text, char separator) {
    const std::optional<long double> read = ParseNumber(text, QChar::fromLatin1(separator));
    if (!MatchesGrammar(text, separator)) {
        Require(!read.has_value(), "a text outside the grammar is rejected");
        return;
    }
    const Reference expected = ReadByCLibrary(text, separator);
    switch (expected.range) {
    case Range::Overflow:
        Require(!read.has_value(), "a number beyond the range of long double is rejected");
        return;
    case Range::Underflow:
        // Below the smallest normal long double the reader may refuse the number; when it
        // takes it, it takes the correctly rounded value.
        if (!read.has_value())
            return;
        break;
    case Range::Within:
        Require(read.has_value(), "a text of the grammar within range is accepted");
        break;
    }
    Require(SameBits(*read, expected.value), "the value read is the correctly rounded one");
    CheckWritten(*read, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const bool writeFirst = (data[0] & 2) != 0;
    ++data;
    --size;
    if (writeFirst) {
        if (size < 10)
            return 0;
        CheckWritten(DecodeValue(data), separator);
        return 0;
    }
    CheckRead(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), separator);
    return 0;
}
