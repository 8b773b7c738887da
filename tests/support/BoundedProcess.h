#pragma once

// A program a test starts, given a stated time to end. On Linux it runs in a process group of its
// own and is killed when the test process dies; on Windows it is killed alone (our programs start
// none of their own). When its time is up, the program (with whatever it started) is killed and
// the test program stops at once with a fatal error that names the program and shows what it
// printed until then: the runs after it would likely hang as well, each for its whole time. So a
// program that hangs fails its test in seconds and leaves nothing running.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <source_location>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

// A program of this build as a test starts it: in a cross build through the emulator that runs
// the tests themselves (qemu-user), as the system cannot run the program directly. (A Windows
// test runs inside Wine, which starts the Windows programs it asks for itself: that build's
// emulator is left empty here.)
struct Command {
    QString program;
    QStringList arguments;
};
inline Command BuiltProgram(const QString& program, const QStringList& arguments) {
    const QStringList emulator = QStringLiteral(KELVORA_EMULATOR).split(u';', Qt::SkipEmptyParts);
    if (emulator.isEmpty())
        return {program, arguments};
    return {emulator.first(), emulator.mid(1) + QStringList{program} + arguments};
}

class BoundedProcess : public QProcess {
public:
    explicit BoundedProcess(std::chrono::seconds limit) : FLimit(limit) {
#ifndef Q_OS_WIN
        setChildProcessModifier([] {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
#endif
    }
    ~BoundedProcess() override {
        KillGroup();
    }

    // Starts the program, writes `input` to its standard input and closes it, and waits until
    // the program ends, whatever its exit status; its output is then read as from any QProcess.
    // False when it could not be started: the test has then failed, at the caller's line.
    bool Run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
             std::source_location where = std::source_location::current()) {
        const auto name = QStringLiteral("%1 %2").arg(program, arguments.join(u' '));
        start(program, arguments);
        if (!waitForStarted(int(std::chrono::milliseconds(FLimit).count()))) {
            QTest::qFail(qPrintable(name + QStringLiteral(" did not start: ") + errorString()),
                         where.file_name(), int(where.line()));
            return false;
        }
        write(input);
        closeWriteChannel();
        // False also when the program crashed; it has ended all the same.
        if (waitForFinished(int(std::chrono::milliseconds(FLimit).count())) ||
            state() == QProcess::NotRunning)
            return true;
        KillGroup();
        const QString message =
            QStringLiteral("%1 did not end within %2 s and was killed with the processes it "
                           "started. Its standard output until then:\n%3\nIts standard error:\n%4")
                .arg(name)
                .arg(FLimit.count())
                .arg(Tail(readAllStandardOutput()), Tail(readAllStandardError()));
        QMessageLogger(where.file_name(), int(where.line()), where.function_name())
            .fatal("%s", qPrintable(message));
    }

private:
    void KillGroup() {
        if (state() == QProcess::NotRunning)
            return;
#ifdef Q_OS_WIN
        kill();
#else
        ::kill(-pid_t(processId()), SIGKILL);
#endif
        waitForFinished(10000);
    }

    // The last lines of a long output: a program that loops may have printed without end.
    static QString Tail(const QByteArray& output) {
        constexpr qsizetype Shown = 4000;
        const QString text = QString::fromUtf8(output);
        return text.size() <= Shown
                   ? text
                   : QStringLiteral("[... %1 characters before]\n").arg(text.size() - Shown) +
                         text.right(Shown);
    }

    std::chrono::seconds FLimit;
};
