#include "LocaleNumbers.h"

#include <QLocale>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

QChar DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QChar(u'.');
}

namespace {

// Checks the text against the number grammar and copies the number into `out` in the form the
// C library reads: `point` (its locale's decimal point) as separator, no spaces, no plus sign.
bool Normalise(QStringView text, QChar separator, const char* point, std::string& out) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (isDigit(i)) {
            out += char(text[i].unicode());
            ++digits;
        } else if (text[i] == separator && !separatorSeen) {
            out += point;
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            out += char(text[i].unicode());
            ++i;
        }
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            out += char(text[i++].unicode());
    }
    while (i < n && text[i] == u' ')
        ++i;
    return i == n;
}

} // namespace

std::optional<long double> ParseNumber(QStringView text, QChar separator) {
    // strtold reads with the decimal point of the C library's current locale, whatever that
    // is, so the normalised text carries that point. (std::from_chars would need no locale, but
    // some C++ libraries read a long double through double with it.) A value too large for long
    // double is refused; one too small to be held exactly becomes the nearest subnormal or zero,
    // as arithmetic would round it.
    std::string normal;
    if (!Normalise(text, separator, std::localeconv()->decimal_point, normal))
        return std::nullopt;
    char* end = nullptr;
    const long double value = std::strtold(normal.c_str(), &end);
    if (end != normal.c_str() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// True when the value lies exactly halfway between two hundredths. A long double is a binary
// fraction, so that happens only when eight times it is an odd integer (x.125, x.375, x.625,
// x.875); values too large to have such a fraction give an infinite or even product.
bool IsHundredthsTie(long double value) {
    const long double eighths = std::ldexp(value, 3);
    return std::isfinite(eighths) && eighths == std::trunc(eighths) &&
           std::fmod(eighths, 2.0L) != 0;
}

// Writes the value with that many decimals, rounded exactly (ties to even), with a point as the
// separator; the end of what it wrote, or null where the buffer is too small. A C++ library
// without std::to_chars for floating point (emscripten's) has the C library's printf, which
// rounds the same way but writes its locale's decimal point: that is made a point.
char* FixedDigits(char* first, char* last, long double value, int decimals) {
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? end : nullptr;
#else
    const int length = std::snprintf(first, std::size_t(last - first), "%.*Lf", decimals, value);
    if (length < 0 || length >= last - first)
        return nullptr;
    std::replace_if(
        first, first + length,
        [](char c) { return c != '-' && !std::isalnum(static_cast<unsigned char>(c)); }, '.');
    return first + length;
#endif
}

} // namespace

QString FormatFixed2(long double value, QChar separator) {
    // Enough for the widest finite long double written in full.
    char buffer[5000];
    // to_chars rounds the exact value, ties to even. A tie goes away from zero instead: its
    // three decimals are exact and end in .125, .375, .625 or .875, so rounding it away from
    // zero drops the 5 and raises the digit before it by one, which never carries.
    const bool tie = IsHundredthsTie(value);
    char* end = FixedDigits(buffer, buffer + sizeof buffer, value, tie ? 3 : 2);
    if (!end)
        return QString();
    if (tie) {
        --end;     // the final 5
        ++end[-1]; // 2 becomes 3, 7 becomes 8
    }
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(u'.', separator);
    return text;
}
