#pragma once

// A program of this machine that a test runs on the files it wrote: a reader of saved reports
// (unrtf, LibreOffice), given the files' Unix paths (UnixPath.h) and a stated time to end. When
// its time is up the program is stopped and the test program stops with a fatal error that names
// it and shows what it printed, as BoundedProcess does.
//
// A Windows test runs under Wine, which starts a Linux program yet gives the test no process
// handle to wait on (QProcess never sees it end). There the program runs through host_run.sh,
// which keeps to the time, writes the program's outputs into a folder and its exit status last;
// the test waits until the status is there.

#include "BoundedProcess.h"
#include "UnixPath.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <optional>
#include <source_location>

struct HostRun {
    int code = -1; // the exit status; -1 when the program crashed
    QByteArray out;
    QByteArray err;
};

namespace host_program {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[noreturn]] inline void Hung(const QString& name, std::chrono::seconds limit, const HostRun& run,
                              std::source_location where) {
    QMessageLogger(where.file_name(), int(where.line()), where.function_name())
        .fatal("%s did not end within %lld s and was stopped. Its standard output:\n%s\nIts "
               "standard error:\n%s",
               qPrintable(name), static_cast<long long>(limit.count()), run.out.constData(),
               run.err.constData());
}

} // namespace host_program

// Runs the program and waits until it ends. Nothing when it could not be started: the test has
// then failed, at the caller's line.
inline std::optional<HostRun>
RunHostProgram(const QString& program, const QStringList& arguments, std::chrono::seconds limit,
               std::source_location where = std::source_location::current()) {
#ifdef Q_OS_WIN
    using namespace std::chrono_literals;
    const QString name = program + u' ' + arguments.join(u' ');
    QTemporaryDir dir;
    if (!dir.isValid()) {
        QTest::qFail("no temporary folder for the program's output", where.file_name(),
                     int(where.line()));
        return std::nullopt;
    }
    const QStringList script{QStringLiteral(HOST_RUN_SCRIPT), UnixPath(dir.path(), where),
                             QString::number(limit.count()), program};
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), script + arguments)) {
        QTest::qFail(qPrintable(name + QStringLiteral(" did not start through /bin/sh")),
                     where.file_name(), int(where.line()));
        return std::nullopt;
    }
    // host_run.sh kills the program 5 s after its time at the latest, then writes the status.
    const QDeadlineTimer deadline(limit + 10s);
    const QString status = dir.filePath(QStringLiteral("status"));
    while (!QFile::exists(status)) {
        if (deadline.hasExpired())
            host_program::Hung(name + QStringLiteral(" (no status from host_run.sh)"), limit, {},
                               where);
        QThread::msleep(10);
    }
    HostRun run{host_program::ReadAll(status).trimmed().toInt(),
                host_program::ReadAll(dir.filePath(QStringLiteral("out"))),
                host_program::ReadAll(dir.filePath(QStringLiteral("err")))};
    if (run.code == 124 || run.code == 137) // timeout's status for a program it stopped
        host_program::Hung(name, limit, run, where);
    if (run.code > 128) // the shell's status for a program ended by a signal
        run.code = -1;
    return run;
#else
    BoundedProcess process(limit);
    if (!process.Run(program, arguments, {}, where))
        return std::nullopt;
    return HostRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   process.readAllStandardOutput(), process.readAllStandardError()};
#endif
}
