#include "CommandLine.h"
#include "ProjectVersion.h"
#include "QtTranslations.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The name is the window class an X11 panel groups the window by; the desktop file name is
    // the application ID a Wayland compositor maps the window to its launcher with.
    QApplication::setApplicationName(QStringLiteral("Bounzel"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProjectVersion));
    QApplication::setDesktopFileName(QStringLiteral(APPLICATION_ID));
    if (const std::optional<int> status = AnswerCommandLine(
            argc, argv, QStringLiteral("Shows a red ball bouncing in a sky-blue window."))) {
        return *status;
    }
    QApplication application(argc, argv);
    InstallQtTranslations(application);
    TForm1 window;
    Form1 = &window;
    window.show();
    return application.exec();
}
