// kelvora-solve: the triangle solver of Kelvora on the command line.
#include "ProjectVersion.h"
#include "QtTranslations.h"
#include "SolveCommand.h"
#include "StandardStreams.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace {

// The report is a text document with fonts, which need a GUI application, yet the program
// shows nothing and must run where there is no display. Unless the user names a platform it
// runs on Qt's minimal one, meant for tools that use Qt GUI without a window system: it needs
// no display, prints nothing and loads no fonts. Its font database is empty, which the report
// does not notice: the RTF is written from the document's formats, never from a layout.
// A desktop's platform theme (QT_QPA_PLATFORMTHEME, e.g. gtk3, which wants a display) has
// no use there and is left out. The user's own QT_QPA_PLATFORM is kept, and -platform on the
// command line overrides the variable either way (the application takes that option out of
// the arguments).
void ChooseHeadlessPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("minimal"));
        qunsetenv("QT_QPA_PLATFORMTHEME");
    }
}

// As it starts, the application looks into the session's runtime directory and, where
// XDG_RUNTIME_DIR is not set (cron, su, a service), warns on standard error and makes a
// folder of its own in /tmp. While this object lives the start has a private empty directory
// instead, owner-only as a runtime directory must be; it is gone again with the object.
class StartRuntimeDir {
public:
    StartRuntimeDir() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        FDir.emplace(QDir::tempPath() + QStringLiteral("/kelvora-solve-XXXXXX"));
        if (FDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FDir->path()));
    }
    ~StartRuntimeDir() {
        if (FDir)
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<QTemporaryDir> FDir;
};

std::unique_ptr<QGuiApplication> StartApplication(int& argc, char* argv[]) {
    ChooseHeadlessPlatform();
    const StartRuntimeDir runtimeDir;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    UseUtf8StandardStreams();
    const std::unique_ptr<QGuiApplication> application = StartApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvora-solve"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProjectVersion));
    // The program speaks Russian; Qt's own words in --help and its errors follow.
    InstallQtTranslations(*application, QLocale(QLocale::Russian));
    return RunSolveCommand(QCoreApplication::arguments());
}
