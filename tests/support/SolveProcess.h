#pragma once

// Runs kelvora-solve as a user's shell would, with a locale of its own and no display at all.

#include "BoundedProcess.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct SolveRun {
    QString out;
    QString err;
    int code = -1;
};

// `locale` goes into LC_ALL. The environment is the test's own (the sanitizers' settings among
// it) without any display or locale of its own. Qt warnings are fatal, so a program that reaches
// for a display or a platform plugin fails instead of printing a warning.
// With `outputFile` standard output goes to that file. A run that does not end within its time
// stops the test program (BoundedProcess.h).
inline SolveRun RunSolve(const QStringList& arguments, const QString& locale = "C.UTF-8",
                         const QByteArray& input = {}, const QString& outputFile = {},
                         std::source_location where = std::source_location::current()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith("LC_") || name.startsWith("LANG"))
            env.remove(name);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("LC_ALL", locale);
    env.insert("QT_FATAL_WARNINGS", "1");
    // tst_SolveCommand's 72 runs take 2.5 s in the Release build and 8 s under the sanitizers.
    BoundedProcess process(std::chrono::seconds(10));
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    const Command solve = BuiltProgram(QStringLiteral(KELVORA_SOLVE), arguments);
    if (!process.Run(solve.program, solve.arguments, input, where))
        return {};
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}
