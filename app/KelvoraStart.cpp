#include "KelvoraStart.h"

#include "BuiltImages.h"
#include "CommandLine.h"
#include "DeferredIcon.h"
#include "GuardedApplication.h"
#include "MainUnit.h"
#include "ProjectVersion.h"
#include "QtTranslations.h"

int StartKelvora(int argc, char* argv[]) {
    // The name is the window class an X11 panel groups the window by; the desktop file name is
    // the application ID a Wayland compositor maps the window to its launcher with.
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProjectVersion));
    QApplication::setDesktopFileName(QStringLiteral(APPLICATION_ID));
    if (const std::optional<int> status = AnswerCommandLine(
            argc, argv, QStringLiteral("Solves plane triangles and saves the report as RTF."))) {
        return *status;
    }
    GuardedApplication application(argc, argv);
    InstallQtTranslations(application);
    // The window system gets the icon's pixmaps rendered at build time; no SVG is read at start.
    QApplication::setWindowIcon(
        DeferredIcon::Make(QStringLiteral(":/images/kelvora.svg"), ProgramIconPixmaps()));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
