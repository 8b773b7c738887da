#include "StandardStreams.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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
    // Without a console (output to a file or a pipe) there is nothing to set.
    ConsoleCodePage = GetConsoleOutputCP();
    if (ConsoleCodePage != 0 && ConsoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleCodePage);
}
