// console_session.exe: runs a program as a user at a console runs it. It makes a console of its
// own in the given code page (input and output), types the given text into it, starts the
// program on that console with its standard output and error left to the console or redirected
// to a file or a pipe, and waits for it to end. Then it prints, in UTF-8, to the standard output
// it was started with:
//
//   status N                    the program's exit status
//   code pages IN OUT           the console's code pages after the program ended
//   screen                      then the console's lines up to the cursor, trailing spaces cut
//   ...
//   redirected                  then what the program wrote into the file or the pipe
//   ...
//
// Usage: console_session CODEPAGE console|file|pipe INPUT PROGRAM [ARGUMENT...]
// INPUT is typed key by key: "\n" is the Enter key and U+001A is Ctrl+Z (end of file at a line's
// start). The program's command line starts with its file name without folder or ".exe", as
// typed at a prompt.
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

HANDLE Report = INVALID_HANDLE_VALUE;
constexpr DWORD TimeLimit = 60000; // milliseconds
constexpr UINT TimedOut = 124;     // the exit status of a program ended for it, as timeout's

void Print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(Report, bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

[[noreturn]] void Fail(const std::wstring& what) {
    Print(L"console_session: " + what + L" failed, error " + std::to_wstring(GetLastError()) +
          L"\n");
    ExitProcess(3);
}

HANDLE OpenConsole(const wchar_t* name) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE handle =
        CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        Fail(std::wstring(L"opening ") + name);
    return handle;
}

// A console of this program's own, wide enough that no line wraps, in the code page given. It
// becomes the standard input, output and error that the program started here inherits (where
// this one was started with handles of its own, AllocConsole keeps them).
void MakeConsole(UINT codePage) {
    FreeConsole();
    if (!AllocConsole())
        Fail(L"AllocConsole");
    SetStdHandle(STD_INPUT_HANDLE, OpenConsole(L"CONIN$"));
    SetStdHandle(STD_OUTPUT_HANDLE, OpenConsole(L"CONOUT$"));
    SetStdHandle(STD_ERROR_HANDLE, GetStdHandle(STD_OUTPUT_HANDLE));
    const COORD size{400, 300};
    if (!SetConsoleScreenBufferSize(GetStdHandle(STD_OUTPUT_HANDLE), size))
        Fail(L"SetConsoleScreenBufferSize");
    if (!SetConsoleCP(codePage) || !SetConsoleOutputCP(codePage))
        Fail(L"setting the code pages");
}

INPUT_RECORD Key(wchar_t character, WORD key, DWORD control, bool down) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = key;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    record.Event.KeyEvent.dwControlKeyState = control;
    return record;
}

void Type(const std::wstring& text) {
    std::vector<INPUT_RECORD> records;
    for (const wchar_t c : text) {
        const wchar_t character = c == L'\n' ? L'\r' : c;
        const WORD key = c == L'\n' ? VK_RETURN : c == 0x1a ? WORD('Z') : 0;
        const DWORD control = c == 0x1a ? LEFT_CTRL_PRESSED : 0;
        records.push_back(Key(character, key, control, true));
        records.push_back(Key(character, key, control, false));
    }
    DWORD written = 0;
    if (!records.empty() && !WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), records.data(),
                                                DWORD(records.size()), &written))
        Fail(L"WriteConsoleInputW");
}

std::wstring CommandLineOf(int argc, wchar_t* argv[]) {
    std::wstring name = argv[0];
    name = name.substr(name.find_last_of(L"\\/:") + 1);
    if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0)
        name.resize(name.size() - 4);
    std::wstring line = name;
    for (int i = 1; i < argc; ++i)
        line += L" \"" + std::wstring(argv[i]) + L"\"";
    return line;
}

// Where the program's standard output and error go other than the console: the handle the
// program writes to and the one this program reads back.
struct Redirection {
    HANDLE Write = nullptr;
    HANDLE Read = nullptr;
    bool Pipe = false; // read while the program runs, as it waits for a full pipe to empty
};

Redirection Redirect(const std::wstring& mode) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Redirection redirection;
    if (mode == L"pipe") {
        if (!CreatePipe(&redirection.Read, &redirection.Write, &inherited, 0))
            Fail(L"CreatePipe");
        SetHandleInformation(redirection.Read, HANDLE_FLAG_INHERIT, 0);
        redirection.Pipe = true;
    } else if (mode == L"file") {
        wchar_t folder[MAX_PATH], name[MAX_PATH];
        if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"cs", 0, name))
            Fail(L"naming a temporary file");
        redirection.Write =
            CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherited,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        redirection.Read =
            CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (redirection.Write == INVALID_HANDLE_VALUE || redirection.Read == INVALID_HANDLE_VALUE)
            Fail(L"CreateFileW");
    } else if (mode != L"console") {
        Fail(L"the mode " + mode);
    }
    return redirection;
}

std::string ReadAll(HANDLE from) {
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(from, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

// Whether the program is of the windowed subsystem. Windows gives such a program no console,
// not even the one of the program that starts it; Wine 8 does give it that console, so it is
// started detached from it here, as Windows starts it.
bool Windowed(const std::wstring& program) {
    return HIWORD(SHGetFileInfoW(program.c_str(), 0, nullptr, 0, SHGFI_EXETYPE)) != 0;
}

struct Outcome {
    DWORD Status = 0;
    std::string Redirected;
};

Outcome Run(const std::wstring& program, std::wstring commandLine, const Redirection& redirection) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (redirection.Write) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = startup.hStdError = redirection.Write;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                        redirection.Write != nullptr, Windowed(program) ? DETACHED_PROCESS : 0,
                        nullptr, nullptr, &startup, &process))
        Fail(L"CreateProcessW of " + program);
    CloseHandle(process.hThread);
    Outcome outcome;
    if (redirection.Write)
        CloseHandle(redirection.Write); // the pipe ends when the program's end is closed
    if (redirection.Pipe)
        outcome.Redirected = ReadAll(redirection.Read);
    // A program still waiting for input is ended, so that the screen shows how far it came.
    if (WaitForSingleObject(process.hProcess, TimeLimit) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, TimedOut);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &outcome.Status);
    CloseHandle(process.hProcess);
    if (redirection.Read && !redirection.Pipe)
        outcome.Redirected = ReadAll(redirection.Read);
    return outcome;
}

std::wstring Screen() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output, &info))
        Fail(L"GetConsoleScreenBufferInfo");
    std::wstring text;
    std::wstring line(info.dwSize.X, L' ');
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(output, line.data(), info.dwSize.X, COORD{0, row}, &read))
            Fail(L"ReadConsoleOutputCharacterW");
        const std::wstring shown = line.substr(0, read);
        text += shown.substr(0, shown.find_last_not_of(L' ') + 1) + L"\n";
    }
    return text;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    Report = GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc < 5) {
        Print(L"usage: console_session CODEPAGE console|file|pipe INPUT PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    MakeConsole(UINT(std::wcstoul(argv[1], nullptr, 10)));
    const Redirection redirection = Redirect(argv[2]);
    Type(argv[3]);
    const Outcome outcome = Run(argv[4], CommandLineOf(argc - 4, argv + 4), redirection);
    Print(L"status " + std::to_wstring(outcome.Status) + L"\ncode pages " +
          std::to_wstring(GetConsoleCP()) + L" " + std::to_wstring(GetConsoleOutputCP()) +
          L"\nscreen\n" + Screen() + L"redirected\n");
    DWORD written = 0;
    WriteFile(Report, outcome.Redirected.data(), DWORD(outcome.Redirected.size()), &written,
              nullptr);
    return 0;
}
