#include "LocaleNumbers.h"

#include "Exceptions.h"

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

QChar DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QChar(u'.');
}

namespace {

// Checks the text against the number grammar and copies the number into `out` in the C
// locale's form (point as separator, no spaces, no plus sign).
bool Normalise(QStringView text, QChar separator, std::string& out) {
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
            out += '.';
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
    std::string normal;
    if (!Normalise(text, separator, normal))
        return std::nullopt;
    // strtold_l in the C locale reads the normalised text whatever the C library's current
    // locale is. A value too large for long double is refused; one too small to be held
    // exactly becomes the nearest subnormal or zero, as arithmetic would round it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (c == locale_t(nullptr))
        throw Exception("The C locale cannot be created");
    char* end = nullptr;
    const long double value = strtold_l(normal.c_str(), &end, c);
    if (end != normal.c_str() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatFixed2(long double value, QChar separator) {
    // Enough for the widest finite long double written in full.
    char buffer[5000];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc())
        return QString();
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(u'.', separator);
    return text;
}
