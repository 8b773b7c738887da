#pragma once

// Runs kelvora-solve as a user's shell would, with a locale of its own and no display at all.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

struct SolveRun {
    QString out;
    QString err;
    int code = -1;
};

// `locale` goes into LC_ALL. The environment is the test's own (the sanitizers' settings among
// it) without any display or locale of its own. Qt warnings are fatal, so a program that reaches
// for a display or a platform plugin fails instead of printing a warning.
// With `outputFile` standard output goes to that file.
inline SolveRun RunSolve(const QStringList& arguments, const QString& locale = "C.UTF-8",
                         const QByteArray& input = {}, const QString& outputFile = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith("LC_") || name.startsWith("LANG"))
            env.remove(name);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("LC_ALL", locale);
    env.insert("QT_FATAL_WARNINGS", "1");
    QProcess process;
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(KELVORA_SOLVE), arguments);
    if (!process.waitForStarted())
        qFatal("kelvora-solve did not start");
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("kelvora-solve did not finish");
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}
