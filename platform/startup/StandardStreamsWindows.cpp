#include "StandardStreams.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#include <windows.h>

namespace {

constexpr size_t ConsoleBufferSize = 1 << 16;

// The console's code pages as the program found them, while it has set them to UTF-8.
UINT InputCodePage = 0;
UINT OutputCodePage = 0;

// What is still buffered for the console is written in UTF-8 first.
void RestoreConsoleCodePages() {
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleCP(InputCodePage);
    SetConsoleOutputCP(OutputCodePage);
}

// Ctrl+C, Ctrl+Break and closing the console end the program without its exit actions: the code
// pages are given back first, and the handling that ends the program follows as before.
BOOL WINAPI RestoreConsoleCodePagesOnSignal(DWORD) {
    RestoreConsoleCodePages();
    return FALSE;
}

// A console reads typed characters and shows written ones in its input and output code pages
// (866 in a Russian Windows); both become UTF-8 for as long as the program runs.
void UseUtf8Console() {
    const UINT input = GetConsoleCP();
    const UINT output = GetConsoleOutputCP();
    // Without a console (input and output are files or pipes) there is nothing to set.
    if (input == 0 || output == 0 || (input == CP_UTF8 && output == CP_UTF8))
        return;
    InputCodePage = input;
    OutputCodePage = output;
    if (!SetConsoleCP(CP_UTF8) || !SetConsoleOutputCP(CP_UTF8)) {
        RestoreConsoleCodePages();
        return;
    }
    std::atexit(RestoreConsoleCodePages);
    SetConsoleCtrlHandler(RestoreConsoleCodePagesOnSignal, TRUE);
}

bool AtConsole(FILE* stream) {
    DWORD mode = 0;
    return GetConsoleMode(HANDLE(_get_osfhandle(_fileno(stream))), &mode);
}

// Whether the standard handle leads somewhere other than a console: a file, a pipe, or a device
// such as NUL. A windowed program started at a console has none, or one it cannot use.
bool Redirected(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN && !GetConsoleMode(handle, &mode);
}

// The console of the program that started this one, attached on first use; INVALID_HANDLE_VALUE
// where that program has none (Explorer), and then no console is made.
HANDLE StartingConsole() {
    static const HANDLE console = [] {
        // ERROR_ACCESS_DENIED: the program is on a console already.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return INVALID_HANDLE_VALUE;
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

} // namespace

void UseUtf8StandardStreams() {
    // Input typed at a console keeps the C library's text mode, in which a line ends in "\n" and
    // Ctrl+Z at a line's start ends the input, as it does for every program there.
    for (FILE* stream : {stdin, stdout, stderr})
        if (stream != stdin || !AtConsole(stdin))
            _setmode(_fileno(stream), _O_BINARY);
    // A console shows the bytes of each write on their own: a character whose UTF-8 bytes came
    // in two writes would show as two wrong ones. Output to it is written in large pieces, the
    // rest when the program ends (kelvora-solve flushes standard output before each message to
    // standard error, and that message at once).
    for (FILE* stream : {stdout, stderr})
        if (AtConsole(stream))
            std::setvbuf(stream, nullptr, _IOFBF, ConsoleBufferSize);
    // Qt's command-line parser shows --help, --version and its errors in a message box where it
    // sees no console window, as when the output goes to a file from a script.
    qputenv("QT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES", QByteArrayLiteral("1"));
    UseUtf8Console();
}

void PrintCommandLineAnswer(FILE* stream, const QString& text) {
    if (!Redirected(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        const HANDLE console = StartingConsole();
        DWORD written = 0;
        // Characters, not bytes: the console shows them whatever its code page.
        if (console != INVALID_HANDLE_VALUE &&
            WriteConsoleW(console, text.utf16(), DWORD(text.size()), &written, nullptr))
            return;
    }
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
