#pragma once

// Saves that only Windows makes special, as a table shared by the window's test and
// kelvora-solve's: a file another program holds open, a file with the read-only attribute,
// device names, names that Windows trims, names outside the ANSI code page, and a folder whose
// path is longer than MAX_PATH. With what each case expects and what it takes to set it up.

#include "FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <memory>
#include <windows.h>

// What stands at the chosen name, or around it, before the save.
enum class WindowsSetup {
    Nothing,
    HeldSharingReads, // an old file, open for reading and writing with reads shared
    HeldNotShared,    // an old file, open for reading and writing with nothing shared
    ReadOnlyFile,     // an old file with the read-only attribute
    LongFolder,       // nothing, in a folder whose path has LongFolderLength characters
};

// The length of the long folder's path, well over MAX_PATH (260).
inline constexpr qsizetype LongFolderLength = 312;

// How a save is refused: the words its reason holds (ours, Qt's in Russian, or Windows' own) and,
// where the reason is Windows' message for an error, that error.
struct Refusal {
    QString words;
    DWORD error = 0;
};

struct WindowsSave {
    const char* tag;
    WindowsSetup setup;
    QString name;            // in the case's folder
    QList<Refusal> refusals; // where the save fails: any one of them
    QString savedAs;         // where the save succeeds: the name the file then has
    bool fails() const { return !refusals.isEmpty(); }
};
Q_DECLARE_METATYPE(WindowsSave)

inline WindowsSave Refused(const char* tag, WindowsSetup setup, const QString& name,
                           const QList<Refusal>& refusals) {
    return {tag, setup, name, refusals, {}};
}
inline WindowsSave Saved(const char* tag, WindowsSetup setup, const QString& name,
                         const QString& savedAs) {
    return {tag, setup, name, {}, savedAs};
}

inline QList<WindowsSave> WindowsSaves() {
    using enum WindowsSetup;
    // The new content cannot take the name of a file that is open without its deletion shared.
    const Refusal accessDenied{"Доступ запрещён", ERROR_ACCESS_DENIED};
    const Refusal notRegular{"это не обычный файл"};
    // Wine takes CON in a folder for the console, a device, in a program that QProcess starts
    // (with a console of its own, without a window), and for an invalid name elsewhere.
    const Refusal invalidName{"Неверное имя", ERROR_INVALID_NAME};
    // Qt refuses a file with the attribute before it writes anything. (Wine reads the attribute
    // from the permission bits and lets root write through it, so that a save which wrote the
    // file in place would fail this case as root, not pass it.)
    const Refusal readOnly{"защищён от записи"};
    const QString outside1251 = "отчёт αβγ 三角形 😀.rtf";
    return {
        Refused("held open, reads shared", HeldSharingReads, "report.rtf", {accessDenied}),
        Refused("held open, nothing shared", HeldNotShared, "report.rtf", {accessDenied}),
        Refused("read-only attribute", ReadOnlyFile, "report.rtf", {readOnly}),
        Refused("device CON", Nothing, "CON.rtf", {invalidName, notRegular}),
        Refused("device NUL", Nothing, "NUL.rtf", {notRegular}),
        Refused("device COM1", Nothing, "COM1.rtf", {notRegular}),
        // Windows drops the dots that end a name.
        Saved("name ending in a dot", Nothing, "report.", "report"),
        // Windows would drop the space too, but Qt puts it back and names the file by a path
        // that Windows takes as it is.
        Saved("name ending in a space", Nothing, "report.rtf ", "report.rtf "),
        Saved("name outside code page 1251", Nothing, outside1251, outside1251),
        Saved("folder of 312 characters", LongFolder, "report.rtf", "report.rtf"),
    };
}

// Windows' own message for the error in the session's language, as the system gives it to
// every program (without the line break that ends it).
inline QString SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), (LPWSTR)&text, 0, nullptr);
    const QString message = QString::fromWCharArray(text, length).trimmed();
    LocalFree(text);
    return message;
}

// Whether the message (ending where the reason ends) gives one of the save's refusals.
inline bool RefusedAs(const QString& message, const WindowsSave& save) {
    for (const Refusal& refusal : save.refusals)
        if (message.contains(refusal.words) &&
            (refusal.error == 0 || (!SystemMessage(refusal.error).isEmpty() &&
                                    message.endsWith(SystemMessage(refusal.error)))))
            return true;
    return false;
}

// A file held open by another program for reading and writing, with the given sharing, as
// long as this object lives.
class HeldFile {
public:
    HeldFile(const QString& path, DWORD sharing)
        : FHandle(CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                              GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldFile() { Release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return FHandle != INVALID_HANDLE_VALUE; }
    void Release() {
        if (Held())
            CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE FHandle;
};

inline const QByteArray OldContent = "old content\r\n\x01\xff";

// Makes the folder, with as many levels as it takes, so that its path has `length` characters.
inline QString MakeFolderOfLength(const QString& root, qsizetype length) {
    QString path = QDir::toNativeSeparators(root);
    while (path.size() < length) {
        const qsizetype left = length - path.size() - 1; // a separator before each level
        path += u'\\' + QString(left > 120 ? qMin<qsizetype>(100, left - 20) : left, u'd');
    }
    return QDir().mkpath(path) ? path : QString();
}

// The folder the case's name goes in: the root, or the long folder made under it.
inline QString CaseFolder(const WindowsSave& save, const QString& root) {
    return QDir::fromNativeSeparators(
        save.setup == WindowsSetup::LongFolder ? MakeFolderOfLength(root, LongFolderLength) : root);
}

// Puts the old file at the path where the setup has one, with the read-only attribute where it
// asks for it.
inline bool PrepareWindowsSave(WindowsSetup setup, const QString& path) {
    if (setup == WindowsSetup::Nothing || setup == WindowsSetup::LongFolder)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(OldContent) != OldContent.size())
        return false;
    file.close();
    return setup != WindowsSetup::ReadOnlyFile ||
           SetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                              FILE_ATTRIBUTE_READONLY);
}

// Holds the file open where the setup has it held; null where it does not.
inline std::unique_ptr<HeldFile> HoldAsSetUp(WindowsSetup setup, const QString& path) {
    if (setup == WindowsSetup::HeldSharingReads)
        return std::make_unique<HeldFile>(path, FILE_SHARE_READ);
    if (setup == WindowsSetup::HeldNotShared)
        return std::make_unique<HeldFile>(path, 0);
    return nullptr;
}
