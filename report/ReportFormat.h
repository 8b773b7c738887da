#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <variant>

// One argument of a report format: a number for %f or a text for %s.
struct ReportArg {
    ReportArg(long double number) : Value(number) {}
    ReportArg(const QString& text) : Value(text) {}
    std::variant<long double, QString> Value;
};

// Fills a format in which %f takes the next number (fixed point, two decimals, the given
// decimal separator), %s the next text and %% a percent sign. A directive without an argument
// of its kind throws.
QString FormatReport(QStringView format, const QList<ReportArg>& args, QChar separator);
