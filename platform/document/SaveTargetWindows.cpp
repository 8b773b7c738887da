#include "SaveTarget.h"

#include <QDir>
#include <string>
#include <windows.h>

// The name is opened as an existing file without asking for any access, through any links, as
// saving would reach it. Besides files and folders, a name may stand for a device in any folder
// (NUL, CON, COM1, with or without an extension): Windows opens it as one, of another type than
// a disk file.
SaveTarget ClassifySaveTarget(const QString& fileName) {
    const std::wstring name = QDir::toNativeSeparators(fileName).toStdWString();
    const HANDLE file =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Links that lead in a circle cannot be resolved; any other failure (nothing there, a
        // dangling link) leaves the name to a new file, whose saving reports what stops it.
        return GetLastError() == ERROR_CANT_RESOLVE_FILENAME ? SaveTarget::LinkCircle
                                                             : SaveTarget::NewOrRegularFile;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = GetFileType(file) == FILE_TYPE_DISK &&
                         GetFileInformationByHandle(file, &information) &&
                         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return regular ? SaveTarget::NewOrRegularFile : SaveTarget::Other;
}
