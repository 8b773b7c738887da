#include "StandardStreams.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#include <windows.h>

namespace {

UINT ConsoleCodePage = 0;

void RestoreConsoleCodePage() {
    SetConsoleOutputCP(ConsoleCodePage);
}

} // namespace

void UseUtf8StandardStreams() {
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    // Qt's command-line parser shows --help, --version and its errors in a message box where it
    // sees no console window, as when the output goes to a file from a script.
    qputenv("QT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES", QByteArrayLiteral("1"));
    // Without a console (output to a file or a pipe) there is nothing to set.
    ConsoleCodePage = GetConsoleOutputCP();
    if (ConsoleCodePage != 0 && ConsoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleCodePage);
}
