#pragma once

// A file a test wrote, as a program of this machine names it. The readers of saved files (unrtf,
// LibreOffice) are this machine's own programs. A Windows test runs under Wine, which starts them
// as Linux programs: they take Unix paths, and a file on Wine's drive Z: (this machine's root,
// where the Windows tests' temporary folder is) has the path that follows "Z:". A file anywhere
// else cannot be handed to them: the test program stops with a fatal error that names the file,
// as every other reading would fail the same way.

#include <QDir>
#include <QMessageLogger>
#include <QString>

#include <source_location>

inline QString UnixPath(const QString& path,
                        std::source_location where = std::source_location::current()) {
#ifdef Q_OS_WIN
    const QString name = QDir::fromNativeSeparators(path);
    if (name.startsWith(QStringLiteral("Z:/"), Qt::CaseInsensitive))
        return name.mid(2);
    QMessageLogger(where.file_name(), int(where.line()), where.function_name())
        .fatal("%s is not on drive Z:, Wine's view of this machine's root, so no program of this "
               "machine can read it (is the temporary folder of the Wine prefix on Z:?)",
               qPrintable(path));
#else
    Q_UNUSED(where);
    return path;
#endif
}
