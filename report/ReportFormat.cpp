/*
 * Copies the format to the output in a single pass, replacing each directive with the next
 * argument in order. With '.' as separator, "%s = %f" filled with "a" and 2.5 gives "a = 2.50".
 * The first mismatch throws, and the text built so far is dropped.
 */
#include "ReportFormat.h"

#include "Exception.h"
#include "LocaleNumbers.h"

namespace {

[[noreturn]] void FormatError(QStringView format) {
    throw Exception("Format '" + format.toString().toStdString() +
                    "' invalid or incompatible with argument");
}

} // namespace

QString FormatReport(QStringView format, const QList<ReportArg>& args, QChar separator) {
    QString out;
    auto next = args.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        // Steps on to the directive letter; a lone % at the end of the format has none.
        if (++i == format.size())
            FormatError(format);
        const QChar directive = format[i];
        // Handled before the check for a remaining argument, because %% uses none up.
        if (directive == u'%') {
            out += u'%';
            continue;
        }
        if (next == args.end())
            FormatError(format);
        if (directive == u'f' && std::holds_alternative<long double>(next->Value))
            out += FormatFixed2(std::get<long double>(next->Value), separator);
        else if (directive == u's' && std::holds_alternative<QString>(next->Value))
            out += std::get<QString>(next->Value);
        else
            FormatError(format);
        ++next;
    }
    return out;
}
