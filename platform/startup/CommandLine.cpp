/*
 * Checks a copy of the arguments against a table of Qt's options plus help and version, and turns
 * the outcome into an exit status or nothing. Errors and stray words are settled before help and
 * version are looked at, so "--help extra" prints the usage message and gives 2. argv is only
 * read, and all output goes through PrintCommandLineAnswer.
 */
#include "CommandLine.h"
#include "StandardStreams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {
// Options that QGuiApplication, QApplication and the X11 platform plugin take themselves.
struct QtOption {
    // Without dashes, as QCommandLineOption wants it.
    const char* name;
    const char* valueName; // nullptr for a switch
};
// An option missing here counts as unknown, and the program then ends with 2 instead of starting.
constexpr QtOption qtOptions[] = {
    {"platform", "name"},    {"platformpluginpath", "path"}, {"platformtheme", "name"},
    {"plugin", "name"},      {"qmljsdebugger", "value"},     {"qwindowgeometry", "geometry"},
    {"qwindowicon", "file"}, {"qwindowtitle", "title"},      {"session", "id"},
    {"display", "display"},  {"geometry", "geometry"},       {"style", "name"},
    {"stylesheet", "file"},  {"reverse", nullptr},           {"widgetcount", nullptr},
};
} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], const QString& description) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }

    QCommandLineParser parser;
    // Qt's options are single words after one dash; -h and -v are the short forms below.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        description +
        QStringLiteral("\n\nQt's own options (-platform, -style, ...) are accepted."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qtOption : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        // With a value name the option takes the next argument: in "-style fusion", "fusion" would
        // otherwise be refused as a stray word.
        if (qtOption.valueName != nullptr) {
            option.setValueName(QString::fromLatin1(qtOption.valueName));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The command as typed (kelvora), which may differ from the name people see (Kelvora).
    QString command = QFileInfo(arguments.value(0)).fileName();
    // Empty when argc is 0 or argv[0] ends in a slash.
    if (command.isEmpty())
        command = QCoreApplication::applicationName();
    // parse() only reports a failure, whereas process() would end the program itself and needs the
    // application object.
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        // constFirst() is reached only after a successful parse, when the list cannot be empty;
        // for "a b" just 'a' is named.
        const QString problem = parsed ? QStringLiteral("Unexpected argument '%1'.")
                                             .arg(parser.positionalArguments().constFirst())
                                       : parser.errorText();
        // Both texts go in with one arg() call, so a "%1" typed by the user is not filled in
        // again.
        PrintCommandLineAnswer(
            stderr, QStringLiteral("%1: %2\nUsage: %1 [options]\nTry '%1 --help' for more "
                                   "information.\n")
                        .arg(command, problem));
        return 2;
    }
    // Help wins when both options are given.
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the executable's name.
        PrintCommandLineAnswer(
            stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), command));
        return 0;
    }
    if (parser.isSet(version)) {
        PrintCommandLineAnswer(
            stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}
