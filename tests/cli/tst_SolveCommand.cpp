// kelvora-solve run as a process: its report, its failures, --list, --rtf and --csv.
#include "HostProgram.h"
#include "SolveProcess.h"
#include "ThreeFourFive.h"
#include "UnrtfHtml.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>

namespace {

// The build's long double is the x87 extended format; otherwise binary128 (arm64).
constexpr bool X87 = std::numeric_limits<long double>::digits == 64;

#ifdef Q_OS_WIN
// Under Windows a program has the locale of the user's session, Russian in the test session
// (scripts/cross-test.sh): the LC_ALL a test gives it changes nothing.
const QString SessionLocale = QStringLiteral("ru_RU.UTF-8");
#else
const QString SessionLocale; // each run has the locale of its LC_ALL
#endif

// The locale of a case whose result no locale changes: it has no number with a fraction to read
// or to write (a CSV's numbers are the same in every locale). It runs in the C locale, and
// where the system's session decides the locale, in that one.
const QString AnyLocale;

// Why a case cannot run here: where the session decides the locale, a case that needs another.
QString LocaleMissing(const QString& locale) {
    if (SessionLocale.isEmpty() || locale == AnyLocale || locale == SessionLocale)
        return QString();
    return QStringLiteral("kelvora-solve runs in the session's locale %1 here, not in %2")
        .arg(SessionLocale, locale);
}

QString RunLocale(const QString& locale) {
    return locale == AnyLocale ? QStringLiteral("C.UTF-8") : locale;
}

// Makes `path` a symbolic link that leads to itself, and tells whether it still is one. Under
// Wine the link is made and read on this machine's side: Wine's CreateSymbolicLinkW makes
// nothing, and QFile::link makes a Windows shortcut, which is a regular file.
bool LinkToItself(const QString& path) {
#ifdef Q_OS_WIN
    const QString unixPath = UnixPath(path);
    const std::optional<HostRun> run = RunHostProgram(
        QStringLiteral("/bin/ln"), {"-s", unixPath, unixPath}, std::chrono::seconds(10));
    return run && run->code == 0;
#else
    return QFile::link(path, path);
#endif
}
bool LinksToItself(const QString& path) {
#ifdef Q_OS_WIN
    const QString unixPath = UnixPath(path);
    const std::optional<HostRun> run =
        RunHostProgram(QStringLiteral("/bin/readlink"), {unixPath}, std::chrono::seconds(10));
    return run && run->code == 0 && QString::fromUtf8(run->out.trimmed()) == unixPath;
#else
    return QFileInfo(path).symLinkTarget() == path;
#endif
}

// The report of the points (0, 0), (3, 0) and (3, 4) by their coordinates.
QString PointsReport(QChar separator) {
    QString report = QStringLiteral("Дано:\n"
                                    "\tТочка A = (0.00, 0.00)\n"
                                    "\tТочка B = (3.00, 0.00)\n"
                                    "\tТочка C = (3.00, 4.00)\n"
                                    "\n"
                                    "Решаем треугольник используя метод решения по координатам "
                                    "трёх точек\n"
                                    "\n"
                                    "Результаты:\n"
                                    "\tAB = 3.00\n"
                                    "\tBC = 4.00\n"
                                    "\tAC = 5.00\n"
                                    "\tAlpha = 53.13 градусов\n"
                                    "\tBeta = 90.00 градусов\n"
                                    "\tGamma = 36.87 градусов\n"
                                    "\tПериметр треугольника = 12.00\n"
                                    "\tПлощадь треугольника = 6.00\n"
                                    "\tРадиус вписанной окружности = 1.00\n"
                                    "\tРадиус описанной окружности = 2.50\n"
                                    "\n");
    // The text above has full stops in its numbers only, so replacing them all is enough: with a
    // comma, (3.00, 4.00) becomes (3,00, 4,00). A sentence ending in a full stop would be changed
    // too.
    return report.replace(u'.', separator);
}

// The two messages as they arrive on standard error, line end included. In a CSV batch the same
// words stand in the Error cell without it, so the rows of csv_data spell them out.
const QString NotEnoughData = QStringLiteral("Недостаточно данных для решения треугольника\n");
const QString NoTriangle =
    QStringLiteral("Треугольник с заданными параметрами существовать не может\n");

// A file that cannot be opened gives a text no CSV of the program starts with, so a comparison
// fails visibly instead of taking it for an empty file.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because QVERIFY leaves the function with a plain return. It leaves this function
// alone: the caller goes on, with the test already marked as failed. The file is closed, and so
// flushed, on return, before the caller starts the program.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The header of every CSV the program writes.
const QByteArray CsvHeader =
    "AB,BC,AC,Alpha,Beta,Gamma,Perimeter,Area,InRadius,CircumRadius,Method,Error\r\n";

} // namespace

class SolveCommandTest : public QObject {
    Q_OBJECT

private slots:
    // One triangle on the command line: what goes to standard output and standard error, and
    // the exit code.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("code");
        const QString any = AnyLocale;
        const QString point = "C.UTF-8";
        const QString russian = "ru_RU.UTF-8";
        const QString german = "de_DE.UTF-8";

        QTest::newRow("3-4-5") << QStringList{"AB=3", "BC=4", "AC=5"} << point
                               << ThreeFourFiveText(u'.') << "" << 0;
        QTest::newRow("3-4-5, parameters in any order, spaces and exponent")
            << QStringList{"AC=0.5e1", "AB= 3 ", "BC=+4."} << point << ThreeFourFiveText(u'.') << ""
            << 0;
        QTest::newRow("3-4-5 in a Russian locale") << QStringList{"AB=3,0", "BC=4", "AC=5"}
                                                   << russian << ThreeFourFiveText(u',') << "" << 0;
        QTest::newRow("3-4-5 in a German locale") << QStringList{"AB=3", "BC=4,0", "AC=5"} << german
                                                  << ThreeFourFiveText(u',') << "" << 0;
        QTest::newRow("by name of the method")
            << QStringList{"--method", "по трем сторонам", "AB=3", "BC=4", "AC=5"} << point
            << ThreeFourFiveText(u'.') << "" << 0;
        QTest::newRow("a ticked point that the method does not use is not given")
            << QStringList{"AB=3", "BC=4", "AC=5", "B=3;0"} << point << ThreeFourFiveText(u'.')
            << "" << 0;
        // A right angle at C: BC = 5 sin 30° = 2.5, AC = 5 sin 60° = 4.3301..., the typed 100°
        // replaced by 90°; area 2.5 × 4.3301 / 2 = 5.4127, in-radius 2 × area / perimeter.
        QTest::newRow("a side and three angles, the third recomputed")
            << QStringList{"--method", "0", "AB=5", "Alpha=30", "Beta=60", "Gamma=100"} << point
            << QStringLiteral("Дано:\n"
                              "\tAB = 5.00\n"
                              "\tAlpha = 30.00 градусов\n"
                              "\tBeta = 60.00 градусов\n"
                              "\n"
                              "Решаем треугольник используя метод решения по стороне и двум "
                              "прилегающим углам\n"
                              "\n"
                              "Результаты:\n"
                              "\tBC = 2.50\n"
                              "\tAC = 4.33\n"
                              "\tGamma = 90.00 градусов\n"
                              "\tПериметр треугольника = 11.83\n"
                              "\tПлощадь треугольника = 5.41\n"
                              "\tРадиус вписанной окружности = 0.92\n"
                              "\tРадиус описанной окружности = 2.50\n"
                              "\n")
            << "" << 0;
        QTest::newRow("points, x;y and x,y")
            << QStringList{"A=0;0", "B=3,0", "C=3;4"} << point << PointsReport(u'.') << "" << 0;
        QTest::newRow("point with commas in a Russian locale")
            << QStringList{"A=0,0;0", "B=3,0;0", "C=3;4,0"} << russian << PointsReport(u',') << ""
            << 0;
        QTest::newRow("side and two angles, in radians")
            << QStringList{"--radians", "BC=4", "Beta=1.5707963267948966192",
                           "Gamma=0.64350110879328438680"}
            << point
            << QStringLiteral("Дано:\n"
                              "\tBC = 4.00\n"
                              "\tBeta = 90.00 градусов\n"
                              "\tGamma = 36.87 градусов\n"
                              "\n"
                              "Решаем треугольник используя метод решения по стороне и двум "
                              "прилегающим углам\n"
                              "\n"
                              "Результаты:\n"
                              "\tAB = 3.00\n"
                              "\tAC = 5.00\n"
                              "\tAlpha = 53.13 градусов\n"
                              "\tПериметр треугольника = 12.00\n"
                              "\tПлощадь треугольника = 6.00\n"
                              "\tРадиус вписанной окружности = 1.00\n"
                              "\tРадиус описанной окружности = 2.50\n"
                              "\n")
            << "" << 0;

        // Numbers the window refuses, named as its warning names them; only the first in the
        // window's reading order is reported.
        auto bad = [](const char* what, const char* text) {
            return QStringLiteral("Неверное значение %1 : \"%2\"\n")
                .arg(QString::fromUtf8(what), QString::fromUtf8(text));
        };
        QTest::newRow("not a number")
            << QStringList{"AB=x", "BC=4", "AC=5"} << any << "" << bad("стороны AB", "x") << 2;
        QTest::newRow("empty") << QStringList{"AB=3", "BC=", "AC=5"} << any << ""
                               << bad("стороны BC", "") << 2;
        QTest::newRow("point as separator in a Russian locale")
            << QStringList{"AB=3", "BC=4", "AC=2.5"} << russian << "" << bad("стороны AC", "2.5")
            << 2;
        QTest::newRow("digit grouping") << QStringList{"AB=3", "BC=4", "AC=1,000"} << point << ""
                                        << bad("стороны AC", "1,000") << 2;
        QTest::newRow("first in reading order, not on the command line")
            << QStringList{"Alpha=y", "AB=x", "BC=4"} << any << "" << bad("стороны AB", "x") << 2;
        QTest::newRow("angle") << QStringList{"AB=3", "Alpha=30°", "Beta=60"} << any << ""
                               << bad("угла Альфа", "30°") << 2;
        QTest::newRow("point without y") << QStringList{"A=1", "B=3;0", "C=3;4"} << any << ""
                                         << bad("координата Y точки A", "") << 2;
        QTest::newRow("point with a comma in a Russian locale")
            << QStringList{"A=0;0", "B=1,5", "C=3;4"} << russian << ""
            << bad("координата Y точки B", "") << 2;
        QTest::newRow("too large for long double") << QStringList{"AB=1e5000", "BC=4", "AC=5"}
                                                   << any << "" << bad("стороны AB", "1e5000") << 2;

        // The engine's failures, with its own messages.
        QTest::newRow("no applicable method")
            << QStringList{"AB=3", "BC=4"} << any << "" << NotEnoughData << 1;
        QTest::newRow("method not applicable")
            << QStringList{"--method", "0", "AB=3", "BC=4", "AC=5"} << any << ""
            << QStringLiteral("Метод \"по стороне и двум прилегающим углам\" не применим для "
                              "решения заданного треугольника.\n")
            << 1;
        QTest::newRow("no such triangle")
            << QStringList{"AB=1", "BC=1", "AC=5"} << any << "" << NoTriangle << 1;
        QTest::newRow("negative angle")
            << QStringList{"BC=1", "Beta=100", "Gamma=100"} << any << "" << NoTriangle << 1;
        QTest::newRow("division by zero")
            << QStringList{"AB=1", "BC=2", "AC=3"} << any << ""
            << QStringLiteral("Floating point division by zero\n") << 1;
        QTest::newRow("invalid operation")
            << QStringList{"BC=0", "Beta=60", "Gamma=60"} << any << ""
            << QStringLiteral("Invalid floating point operation\n") << 1;

        // The command line itself.
        QTest::newRow("unknown parameter")
            << QStringList{"AB=3", "XY=4"} << any << ""
            << QStringLiteral("Неизвестный параметр \"XY\"; известны AB, BC, AC, Alpha, Beta, "
                              "Gamma, A, B, C\n")
            << 2;
        QTest::newRow("parameter twice") << QStringList{"AB=3", "AB=4"} << any << ""
                                         << QStringLiteral("Параметр AB задан дважды\n") << 2;
        QTest::newRow("no value") << QStringList{"AB"} << any << ""
                                  << QStringLiteral(
                                         "Параметр без значения: \"AB\" (нужно ИМЯ=ЗНАЧЕНИЕ)\n")
                                  << 2;
        QTest::newRow("unknown method")
            << QStringList{"--method", "4", "AB=3", "BC=4", "AC=5"} << any << ""
            << QStringLiteral("Неизвестный метод решения: \"4\"\n") << 2;
        // Qt's own message for an unknown option, in its Russian translation.
        QTest::newRow("unknown option")
            << QStringList{"--degrees", "AB=3"} << any << ""
            << QStringLiteral("Неизвестный параметр «degrees».\nПодробнее: kelvora-solve --help\n")
            << 2;
        QTest::newRow("nothing") << QStringList{} << any << ""
                                 << QStringLiteral("Не задано ни одного параметра треугольника\n"
                                                   "Подробнее: kelvora-solve --help\n")
                                 << 2;
        QTest::newRow("version") << QStringList{"--version"} << any << "kelvora-solve 1.4\n"
                                 << "" << 0;

        // The methods the parameters allow, in the window's order; the values are not read,
        // as the window's list follows its check boxes alone.
        QTest::newRow("list") << QStringList{"--list", "AB=3", "BC=4", "AC=x", "Gamma=90"} << any
                              << QStringLiteral(
                                     "по двум сторонам и углу между ними\nпо трем сторонам\n")
                              << "" << 0;
        QTest::newRow("list of all")
            << QStringList{"--list", "AB=1",    "BC=1",  "AC=1",  "Alpha=1",
                           "Beta=1", "Gamma=1", "A=0;0", "B=1;0", "C=0;1"}
            << any
            << QStringLiteral("по стороне и двум прилегающим углам\n"
                              "по двум сторонам и углу между ними\n"
                              "по трем сторонам\n"
                              "по координатам трёх точек\n")
            << "" << 0;
        QTest::newRow("list of none") << QStringList{"--list", "Alpha=1", "Beta=1", "Gamma=1"}
                                      << any << "" << NotEnoughData << 1;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, code);
        if (const QString missing = LocaleMissing(locale); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const SolveRun run = RunSolve(arguments, RunLocale(locale));
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QCOMPARE(run.code, code);
    }

    void help() {
        const SolveRun run = RunSolve({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("--csv"));
        QVERIFY(run.out.contains(QStringLiteral("В CSV числа всегда пишутся с точкой")));
        // Every method under the number --method takes for it.
        for (const QString& line : {QStringLiteral("  0  по стороне и двум прилегающим углам\n"),
                                    QStringLiteral("  1  по двум сторонам и углу между ними\n"),
                                    QStringLiteral("  2  по трем сторонам\n"),
                                    QStringLiteral("  3  по координатам трёх точек\n")})
            QVERIFY2(run.out.contains(line), qUtf8Printable(line));
    }

    // The saved report, read back by an independent reader: lines in order, tabs, bold
    // headings, Cyrillic text.
    void rtfReadsInUnrtf() {
        QTemporaryDir dir;
        const QString path = dir.filePath("report"); // written under exactly this name
        const SolveRun run = RunSolve({"--rtf", path, "AB=3,0", "BC=4", "AC=5"}, "ru_RU.UTF-8");
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString());

        const QString html = UnrtfHtml(path);
        QVERIFY2(!html.isEmpty(), "unrtf failed");
        const QString problem = ReportProblemInUnrtf(html, ThreeFourFiveLines(u','));
        QVERIFY2(problem.isEmpty(), qUtf8Printable(problem));
    }

    void rtfThatCannotBeWritten() {
        QTemporaryDir dir;
        const SolveRun run = RunSolve({"--rtf", dir.path(), "AB=3", "BC=4", "AC=5"});
        QCOMPARE(run.code, 3);
        QVERIFY2(
            run.err.startsWith(QStringLiteral("Не удалось сохранить файл %1: ").arg(dir.path())),
            qUtf8Printable(run.err));
        const SolveRun failed = RunSolve({"--rtf", dir.filePath("r.rtf"), "AB=1", "BC=1", "AC=5"});
        QCOMPARE(failed.code, 1);
        QVERIFY(!QFile::exists(dir.filePath("r.rtf")));
    }

    // Standard output that cannot take the report or the batch (a full disk), said once. The
    // full device is this machine's /dev/full, also for a Windows test: Wine opens the name as
    // Z:\dev\full, which is that device.
    void fullStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("report") << QStringList{"AB=3", "BC=4", "AC=5"};
        QTest::newRow("list") << QStringList{"--list", "AB=3", "BC=4", "AC=5"};
        QTest::newRow("batch") << QStringList{"--csv", "-"};
    }
    void fullStandardOutput() {
        QFETCH(QStringList, arguments);
        const SolveRun run = RunSolve(arguments, "C.UTF-8", "AB,BC,AC\n3,4,5\n", "/dev/full");
        QCOMPARE(run.code, 3);
        QVERIFY2(
            run.err.startsWith(QStringLiteral("Не удалось сохранить файл стандартный вывод: ")),
            qUtf8Printable(run.err));
        QVERIFY2(run.err.count(u'\n') == 1 && run.err.endsWith(u'\n'), qUtf8Printable(run.err));
    }

    // A batch: input CSV against output CSV and exit code.
    void csv_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out"); // without the header
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("code");
        const QString any = AnyLocale;
        const QString known = QStringLiteral(
            "; известны AB, BC, AC, Alpha, Beta, Gamma, AX, AY, BX, BY, CX, CY, Method\n");
        const QByteArray byThreeSides = "по трем сторонам";
        // Numbers in the fewest digits that read back as the engine's long double: the angles
        // are arccos(0.6) and arccos(0.8) in degrees, 53.13010235415597870314... and
        // 36.86989764584402129685..., each within one unit in the last place. A binary128 long
        // double (arm64) needs more digits: there the first is the value correctly rounded to
        // 113 bits, the second one unit in its last place above it.
        const QByteArray right =
            X87 ? "3,4,5,53.130102354155978702,90,36.8698976458440213,12,6,1,2.5,"
                : "3,4,5,53.13010235415597870314438744090659,90,36."
                  "869897645844021296855612559093415,"
                  "12,6,1,2.5,";
        QTest::newRow("good rows")
            << any << QByteArray("AB,BC,AC\n3,4,5\n 3 ,4.0,5e0\n")
            << right + byThreeSides + ",\r\n" + right + byThreeSides + ",\r\n"
            << "" << 0;
        // A failed row keeps the sides and angles it was given; a cell that cannot be read
        // stays empty and its error names it.
        QTest::newRow("good and bad rows")
            << any
            << QByteArray("AB,BC,AC,Method\n1,1,5,\n3,x,5,\n3,4,5,2\n1,2,3,\n3,4,,\n3,4,5,0\n")
            << "1,1,5,,,,,,,," + byThreeSides +
                   ",Треугольник с заданными параметрами существовать не может\r\n"
                   "3,,5,,,,,,,,,\"Неверное значение стороны BC : \"\"x\"\"\"\r\n" +
                   right + byThreeSides + ",\r\n" + "1,2,3,,,,,,,," + byThreeSides +
                   ",Floating point division by zero\r\n"
                   "3,4,,,,,,,,,,Недостаточно данных для решения треугольника\r\n"
                   "3,4,5,,,,,,,,по стороне и двум прилегающим углам,\"Метод \"\"по стороне и двум "
                   "прилегающим углам\"\" не применим для решения заданного треугольника.\"\r\n"
            << "" << 1;
        // A failed row's numbers as solved rows write them: the fewest digits that read back as
        // the value read, angles in the input's unit; the cells after an unreadable one too.
        QTest::newRow("a failed row's numbers as read")
            << any << QByteArray("AB,Alpha,Beta\n0.10, 90.0 ,1e2\n2.50,1e5000,1E1\n")
            << QByteArray("0.1,,,90,100,,,,,,по стороне и двум прилегающим углам,"
                          "Треугольник с заданными параметрами существовать не может\r\n"
                          "2.5,,,,10,,,,,,,\"Неверное значение угла Альфа : \"\"1e5000\"\"\"\r\n")
            << "" << 1;
        QTest::newRow("quoted header with an unknown name")
            << any << QByteArray("\"Method\",AC,\"B\"\"C\"\r\n") << QByteArray()
            << QStringLiteral("Неизвестный столбец \"B\"C\" в заголовке CSV") + known << 2;
        QTest::newRow("quoted cells, CRLF, columns in any order")
            << any
            << QByteArray("\"Method\",AC,BC,AB\r\n\"по трем сторонам\",\"5\",4,\"3\"\r\n"
                          "\"2\r\nx\",5,4,3\r\n")
            << right + byThreeSides + ",\r\n" +
                   "3,4,5,,,,,,,,,\"Неизвестный метод решения: \"\"2\r\nx\"\"\"\r\n"
            << "" << 1;
        QTest::newRow("a quote inside an unquoted cell is part of it")
            << any << QByteArray("AB,BC,AC\n3,4,5\"\n3,4,5\n")
            << "3,4,,,,,,,,,,\"Неверное значение стороны AC : \"\"5\"\"\"\"\"\r\n" + right +
                   byThreeSides + ",\r\n"
            << "" << 1;
        QTest::newRow("byte order mark and blank lines") << any
                                                         << QByteArray("\xEF\xBB\xBF"
                                                                       "AB,BC,AC\n\n3,4,5\n\n")
                                                         << right + byThreeSides + ",\r\n"
                                                         << "" << 0;
        QTest::newRow("points, a point with one cell, wrong number of cells")
            << any << QByteArray("AX,AY,BX,BY,CX,CY\n0,0,3,0,3,4\n0,,3,0,3,4\n1,2\n")
            << right + "по координатам трёх точек,\r\n" +
                   ",,,,,,,,,,,\"Неверное значение координата Y точки A : \"\"\"\"\"\r\n"
                   ",,,,,,,,,,,\"Полей в строке 2, а в заголовке 6\"\r\n"
            << "" << 1;
        QTest::newRow("a point in CSV also in a comma locale")
            << "ru_RU.UTF-8" << QByteArray("AB,BC,AC\n3.0,4,5\n3,0,4\n")
            << right + byThreeSides + ",\r\n" + "3,0,4,,,,,,,," + byThreeSides +
                   ",Треугольник с заданными параметрами существовать не может\r\n"
            << "" << 1;
        QTest::newRow("unterminated quote")
            << any << QByteArray("AB,BC,AC\n3,4,5\n3,\"4,5\n")
            << right + byThreeSides + ",\r\n" + ",,,,,,,,,,,Кавычки не закрыты до конца файла\r\n"
            << "" << 1;
        QTest::newRow("empty file") << any << QByteArray() << QByteArray() << "" << 0;
        QTest::newRow("header only")
            << any << QByteArray("AB,BC,AC\r\n") << QByteArray() << "" << 0;
        QTest::newRow("unknown column")
            << any << QByteArray("AB,BC,AC,Delta\n3,4,5,1\n") << QByteArray()
            << QStringLiteral("Неизвестный столбец \"Delta\" в заголовке CSV") + known << 2;
        QTest::newRow("column twice")
            << any << QByteArray("AB,BC,AB\n3,4,5\n") << QByteArray()
            << QStringLiteral("Столбец \"AB\" в заголовке CSV дважды\n") << 2;
    }
    void csv() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QFETCH(int, code);
        if (const QString missing = LocaleMissing(locale); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir dir;
        const QString inPath = dir.filePath("in.csv");
        const QString outPath = dir.filePath("out.csv");
        WriteFile(inPath, in);
        const SolveRun toFile = RunSolve({"--csv", inPath, outPath}, RunLocale(locale));
        QCOMPARE(toFile.code, code);
        QCOMPARE(toFile.out, QString());
        QCOMPARE(toFile.err, err);
        if (code == 2) {
            // An unusable header: no output file at all.
            QVERIFY(!QFile::exists(outPath));
            return;
        }
        const QByteArray written = ReadFile(outPath);
        QVERIFY(written.startsWith(CsvHeader));
        QCOMPARE(written.mid(CsvHeader.size()), out);
        // The same through standard input and output.
        const SolveRun piped = RunSolve({"--csv", "-"}, RunLocale(locale), in);
        QCOMPARE(piped.code, code);
        QCOMPARE(piped.out.toUtf8(), written);
    }

    // Radians in, radians out, and a method by name in a cell.
    void csvRadians() {
        const SolveRun run =
            RunSolve({"--radians", "--csv", "-"}, "C.UTF-8",
                     "BC,Beta,Gamma,Method\n4,1.5707963267948966192,0.64350110879328438680,"
                     "по стороне и двум прилегающим углам\n");
        QCOMPARE(run.code, 0);
        // value(1) gives an empty string if there is no second line, so the count below fails
        // instead of an index going out of range. trimmed() drops the CR left by the split. A
        // plain split at commas will do, as no cell of a solved row is quoted.
        const QStringList cells = run.out.split(u'\n').value(1).trimmed().split(u',');
        QCOMPARE(cells.size(), 12);
        // The inputs come back as the same long double they were read as: in the x87 format the
        // shortest texts of the values read; binary128 holds these 20 digits, so gives them back.
        QCOMPARE(cells[4], X87 ? "1.5707963267948966191" : "1.5707963267948966192");
        // The input ended in 80; the shortest text drops the zero, in both formats.
        QCOMPARE(cells[5], "0.6435011087932843868");
        QCOMPARE(cells[10], QStringLiteral("по стороне и двум прилегающим углам"));
        // AB and Alpha are computed, not copied from the input, so they are compared with a
        // tolerance: 4 × 0.75 = 3, and π/2 - 0.6435... = 0.9272... in radians.
        QVERIFY(std::abs(cells[0].toDouble() - 3) < 1e-15);
        QVERIFY(std::abs(cells[3].toDouble() - 0.9272952180016122) < 1e-15);
    }

    void csvFiles() {
        QTemporaryDir dir;
        const SolveRun missing = RunSolve({"--csv", dir.filePath("none.csv")});
        QCOMPARE(missing.code, 3);
        QVERIFY(missing.err.startsWith(QStringLiteral("Не удалось открыть файл")));
        WriteFile(dir.filePath("in.csv"), "AB,BC,AC\n3,4,5\n");
        const SolveRun unwritable =
            RunSolve({"--csv", dir.filePath("in.csv"), dir.filePath("no/such/out.csv")});
        QCOMPARE(unwritable.code, 3);
        QVERIFY(unwritable.err.startsWith(QStringLiteral("Не удалось сохранить файл")));
        const SolveRun withList = RunSolve({"--csv", dir.filePath("in.csv"), "--list"});
        QCOMPARE(withList.code, 2);
        // A link that leads to itself is refused, not replaced by a regular file.
        const QString loop = dir.filePath("loop.csv");
        QVERIFY(LinkToItself(loop));
        const SolveRun circle = RunSolve({"--csv", dir.filePath("in.csv"), loop});
        QCOMPARE(circle.code, 3);
        QVERIFY2(circle.err.startsWith(QStringLiteral("Не удалось сохранить файл %1: ").arg(loop)),
                 qUtf8Printable(circle.err));
        QVERIFY(LinksToItself(loop));
    }
};

// No GUI application is created for the test itself; kelvora-solve runs as a process of its own.
QTEST_GUILESS_MAIN(SolveCommandTest)
#include "tst_SolveCommand.moc"
