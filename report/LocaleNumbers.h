#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the user types and reads them: the decimal separator is the one of the user's
// locale (QLocale(), which follows LC_ALL, LC_NUMERIC or LANG unless a default is set), and the
// conversion goes straight between the text and long double, independent of the C library's
// locale.

// The decimal separator of the current locale.
QChar DecimalSeparator();

// Reads the whole text as a number: leading spaces, an optional sign, digits with at most one
// decimal separator among them, an optional exponent (E or e, an optional sign, digits),
// trailing spaces. Anything else, and a value too large for long double, gives nothing; a value
// too small for it rounds to the nearest subnormal or zero.
std::optional<long double> ParseNumber(QStringView text, QChar separator);

// Fixed point with exactly two decimals, rounded half away from zero on the exact value, a
// leading minus for negatives, no digit grouping.
QString FormatFixed2(long double value, QChar separator);
