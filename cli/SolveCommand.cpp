#include "SolveCommand.h"

#include "BatchFiles.h"
#include "CommandErrors.h"
#include "CommandStrings.h"
#include "LocaleNumbers.h"
#include "ParameterArgs.h"
#include "PlatformStrings.h"
#include "ReportModel.h"
#include "ReportPage.h"
#include "ReportStrings.h"
#include "RtfFile.h"
#include "TextPage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextDocument>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// A message to standard error shows at once, after what standard output has been given before it
// (where both are buffered, as at a Windows console).
void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (stream == stderr)
        std::fflush(stdout);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (stream == stderr)
        std::fflush(stderr);
}

// The help's description, its names taken from the tables that the program reads them with.
QString Description() {
    // Pads to 28 columns so that the texts after the names line up: "  AB=, BC=, AC=" has 15
    // characters and gets 13 spaces. A longer list is kept whole.
    auto parameters = [](TParameterKind kind, const char* suffix) {
        QStringList list;
        for (const QString& name : ParameterNames(kind))
            list.append(name + QLatin1String(suffix));
        return (QStringLiteral("  ") + ListNames(list)).leftJustified(28);
    };
    QString methods;
    for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
        methods += QStringLiteral("  %1  %2\n").arg(m).arg(MethodName(m));
    // One arg() call with all the texts replaces the markers in a single pass, so a '%' followed
    // by a digit inside an inserted text is left alone.
    return QString::fromUtf8(SDescription)
        .arg(parameters(TParameterKind::Side, "="), parameters(TParameterKind::Angle, "="),
             parameters(TParameterKind::Point, "=x;y"), methods, ListInputColumns(),
             ListOutputColumns());
}

struct Options {
    bool Radians = false;
    bool List = false;
    QString Method;
    // No value means that the report goes to standard output; a value, even an empty one, selects
    // the RTF branch.
    std::optional<QString> Rtf;
    bool CsvMode = false;
    QString Csv;
    // NAME=VALUE arguments for a single triangle; with CsvMode, at most one entry, the output.
    QStringList Positional;
};

[[noreturn]] void Usage(const QString& problem) {
    throw EBadInput(QString::fromUtf8(SMoreHelp).arg(problem).toStdString());
}

// Parses the command line; --help and --version print and end the process here.
Options ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const QCommandLineOption method(QStringLiteral("method"), text(SMethodOption),
                                    text(SMethodValue));
    const QCommandLineOption radians(QStringLiteral("radians"), text(SRadiansOption));
    const QCommandLineOption list(QStringLiteral("list"), text(SListOption));
    const QCommandLineOption rtf(QStringLiteral("rtf"), text(SRtfOption), text(SRtfValue));
    const QCommandLineOption csv(QStringLiteral("csv"), text(SCsvOption), text(SCsvValue));
    parser.addOptions({method, radians, list, rtf, csv});
    parser.addPositionalArgument(text(SParametersArgument), text(SParametersHelp),
                                 text(SParametersSyntax));
    // parse() hands an error back instead of ending the process as process() would, so a bad
    // option takes the same way out through Usage as the checks below.
    if (!parser.parse(arguments))
        Usage(parser.errorText());
    // Printed through this program's own stream and ended with its own exit, as every other
    // output: the text of Qt's showHelp() and showVersion() did not reach a redirected standard
    // output on Windows (seen under Wine).
    if (parser.isSet(help) || parser.isSet(version)) {
        // Help wins when both options are given. This comes before the checks of combinations, so
        // --help needs no parameters beside it.
        Print(stdout, parser.isSet(help) ? parser.helpText()
                                         : QCoreApplication::applicationName() + u' ' +
                                               QCoreApplication::applicationVersion() + u'\n');
        std::fflush(stdout);
        std::exit(ExitSolved);
    }

    // The values are matched to the members of Options by position, so both orders must change
    // together. An absent --method gives an empty string, which ChooseMethod takes as a request
    // for the first applicable method.
    Options options{parser.isSet(radians),
                    parser.isSet(list),
                    parser.value(method),
                    parser.isSet(rtf) ? std::optional(parser.value(rtf)) : std::nullopt,
                    parser.isSet(csv),
                    parser.value(csv),
                    parser.positionalArguments()};
    if (parser.isSet(csv) && (options.List || parser.isSet(rtf) || parser.isSet(method)))
        Usage(QString::fromUtf8(SCsvAlone));
    if (parser.isSet(csv) && options.Positional.size() > 1)
        Usage(QString::fromUtf8(SCsvOneOutput));
    if (options.List && parser.isSet(rtf))
        Usage(QString::fromUtf8(SListNoRtf));
    if (!parser.isSet(csv) && options.Positional.isEmpty())
        Usage(QString::fromUtf8(SNoParameters));
    return options;
}

// Looks at which parameters are given, not at their values: the numbers are not read, so "AB=x"
// counts as a defined AB.
int ListMethods(const TriangleInput& input) {
    TKelvora solver;
    SetDefined(input.Given, solver);
    const QList<TSolveMethod> methods = ApplicableMethods(solver);
    if (methods.isEmpty())
        throw Exception(SNotEnoughData);
    for (const TSolveMethod m : methods)
        Print(stdout, MethodName(m) + u'\n');
    return ExitSolved;
}

int SolveOne(const Options& options) {
    const QChar separator = DecimalSeparator();
    TriangleInput input = ParseParameterArgs(options.Positional, separator);
    input.Radians = options.Radians;
    if (options.List)
        return ListMethods(input);

    TKelvora solver;
    const TSolveMethod method = ReadInput(input, options.Method, separator, solver);
    // Solving ends before any output starts, so a triangle that fails here leaves neither a
    // partial report nor an RTF file.
    solver.Solve(method);
    if (!options.Rtf) {
        // Each line goes out as it is made: a line that cannot be made stops the report after
        // the lines before it, as on the window's page.
        BuildReport(solver, method,
                    [&](const ReportRow& row) { Print(stdout, row.Text(separator) + u'\n'); });
        return ExitSolved;
    }
    QTextDocument document;
    document.setDefaultFont(PageFont());
    TextPage page(document);
    // The same rows as in the printed report, here with their formatting, which is set before the
    // line it applies to. The file is not touched until the whole report is built, so a row that
    // throws means no file is written.
    BuildReport(solver, method, [&](const ReportRow& row) {
        page.SetAttributes(row.Bold, row.Size, row.Color);
        page.AppendLine(row.Text(separator));
    });
    try {
        SaveRtfFile(document, *options.Rtf);
    } catch (const Exception& e) {
        // Rethrown as EFileError so that RunSolveCommand answers with ExitFileError. The try block
        // holds just the save, which keeps errors from solving or building the report out of this
        // case.
        throw EFileError(e.Message());
    }
    return ExitSolved;
}

int SolveCsv(const Options& options) {
    const CsvBatchCounts counts = SolveCsvFiles(
        options.Csv, options.Positional.value(0, QStringLiteral("-")), options.Radians);
    // One failed record is enough for ExitNotSolved, however many others were solved.
    return counts.Failed == 0 ? ExitSolved : ExitNotSolved;
}

} // namespace

int RunSolveCommand(const QStringList& arguments) {
    const int code = [&] {
        try {
            const Options options = ParseCommandLine(arguments);
            return options.CsvMode ? SolveCsv(options) : SolveOne(options);
        } catch (const EBadInput& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitBadInput);
        } catch (const EBadNumber& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitBadInput);
        } catch (const EFileError& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitFileError);
        } catch (const std::exception& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitNotSolved);
        }
    }();
    // A report that did not reach standard output (a full disk, a closed pipe) was not written.
    // A file error has been reported already: it may be this one, met by the batch's own writing
    // (as under Windows, where the write itself fails; glibc's buffer meets the failure here).
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code != ExitFileError) {
        const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                          : QString::fromUtf8(SWriteError);
        Print(stderr,
              QString::fromUtf8(SSaveFailed).arg(QString::fromUtf8(SStandardOutput), reason) +
                  u'\n');
        return ExitFileError;
    }
    return code;
}
