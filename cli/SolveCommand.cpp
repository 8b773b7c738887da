#include "SolveCommand.h"

#include "AppStrings.h"
#include "BatchFiles.h"
#include "CommandErrors.h"
#include "CommandStrings.h"
#include "LocaleNumbers.h"
#include "ParameterArgs.h"
#include "ReportModel.h"
#include "ReportPage.h"
#include "TriangleInput.h"

#include <QCommandLineParser>
#include <QTextDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

const char* const Description =
    R"(Решает плоский треугольник, как программа Kelvora, и печатает её отчёт.
Параметры задаются как ИМЯ=ЗНАЧЕНИЕ:
  AB=, BC=, AC=             стороны
  Alpha=, Beta=, Gamma=     углы при A, B и C (в градусах, с --radians в радианах)
  A=x;y, B=x;y, C=x;y       координаты вершин (где десятичный разделитель не запятая,
                            можно и A=x,y); точку с запятой в оболочке берут в кавычки
Числа пишутся с десятичным разделителем локали пользователя, как в окне программы.

Методы решения (--method принимает номер или название):
  0  по стороне и двум прилегающим углам
  1  по двум сторонам и углу между ними
  2  по трем сторонам
  3  по координатам трёх точек
Без --method решается первым применимым методом, как в окне без выбора.

--csv ВХОД [ВЫХОД] решает по треугольнику на строку CSV (RFC 4180; "-" означает
стандартный ввод или вывод). Заголовок называет столбцы из AB, BC, AC, Alpha, Beta,
Gamma, AX, AY, BX, BY, CX, CY, Method; пустая ячейка означает, что число не задано.
В CSV числа всегда пишутся с точкой, в любой локали. Выход: AB, BC, AC, Alpha, Beta,
Gamma (углы в единицах входа), Perimeter, Area, InRadius, CircumRadius, Method, Error;
строка с ошибкой не останавливает остальные.

Коды выхода: 0 решено; 1 треугольник не решён (сообщение ядра; в CSV хотя бы одна
строка с ошибкой); 2 неверное число, параметр или заголовок CSV; 3 ошибка файла.)";

struct Options {
    bool Radians = false;
    bool List = false;
    QString Method;
    std::optional<QString> Rtf;
    bool CsvMode = false;
    QString Csv;
    QStringList Positional;
};

[[noreturn]] void Usage(const QString& problem) {
    throw EBadInput(QString::fromUtf8(SMoreHelp).arg(problem).toStdString());
}

// Parses the command line; --help and --version print and end the process here.
Options ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption method(QStringLiteral("method"),
                                    QStringLiteral("Метод решения: номер 0-3 или название."),
                                    QStringLiteral("метод"));
    const QCommandLineOption radians(QStringLiteral("radians"),
                                     QStringLiteral("Углы в радианах, а не в градусах."));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QStringLiteral("Напечатать методы, применимые к заданным параметрам, по одному в строке "
                       "(как список в окне, значения не читаются)."));
    const QCommandLineOption rtf(QStringLiteral("rtf"),
                                 QStringLiteral("Записать отчёт в файл RTF, как команда "
                                                "«Сохранить», вместо печати; файл с тем же "
                                                "именем заменяется."),
                                 QStringLiteral("файл"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Решить треугольники из файла CSV (см. выше)."),
                                 QStringLiteral("вход"));
    parser.addOptions({method, radians, list, rtf, csv});
    parser.addPositionalArgument(QStringLiteral("параметры"),
                                 QStringLiteral("ИМЯ=ЗНАЧЕНИЕ ... или ВЫХОД при --csv."),
                                 QStringLiteral("[ИМЯ=ЗНАЧЕНИЕ...]"));
    if (!parser.parse(arguments))
        Usage(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(ExitSolved);
    if (parser.isSet(version))
        parser.showVersion();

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

int ListMethods(const TriangleInput& input) {
    TKelvora solver;
    SetDefined(input, solver);
    const TSolveMethods methods = solver.GetApplicableMethods();
    if (methods == 0)
        throw Exception(SNotEnoughData);
    for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
        if (Contains(methods, m))
            Print(stdout, MethodName(m) + u'\n');
    return ExitSolved;
}

int SolveOne(const Options& options) {
    const QChar separator = DecimalSeparator();
    const TriangleInput input = [&] {
        TriangleInput parsed = ParseParameterArgs(options.Positional, separator);
        parsed.Method = options.Method;
        return parsed;
    }();
    if (options.List)
        return ListMethods(input);

    TKelvora solver;
    ReadInput(input, options.Radians, separator, solver);
    const TSolveMethod method = ChooseMethod(solver, input.Method);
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
    bool first = true;
    BuildReport(solver, method, [&](const ReportRow& row) {
        const QColor color(row.Color.Red, row.Color.Green, row.Color.Blue);
        AppendLine(document, row.Text(separator), LineFormat(row.Bold, row.Size, color), first);
        first = false;
    });
    try {
        SaveRtfFile(document, *options.Rtf);
    } catch (const Exception& e) {
        throw EFileError(e.Message());
    }
    return ExitSolved;
}

int SolveCsv(const Options& options) {
    const CsvBatchCounts counts = SolveCsvFiles(
        options.Csv, options.Positional.value(0, QStringLiteral("-")), options.Radians);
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
        } catch (const EFileError& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitFileError);
        } catch (const std::exception& e) {
            Print(stderr, QString::fromUtf8(e.what()) + u'\n');
            return int(ExitNotSolved);
        }
    }();
    // A report that did not reach standard output (a full disk, a closed pipe) was not written.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                          : QString::fromUtf8(SWriteError);
        Print(stderr,
              QString::fromUtf8(SSaveFailed).arg(QString::fromUtf8(SStandardOutput), reason) +
                  u'\n');
        return ExitFileError;
    }
    return code;
}
