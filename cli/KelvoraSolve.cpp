// kelvora-solve: the triangle solver of Kelvora on the command line.
#include "ProjectVersion.h"
#include "QtTranslations.h"
#include "SolveCommand.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // No window and no display: the report is written as a document (Qt Gui's text classes,
    // which need no platform plugin), so a core application is all that runs.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvora-solve"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProjectVersion));
    // The program speaks Russian; Qt's own words in --help and its errors follow.
    InstallQtTranslations(application, QLocale(QLocale::Russian));
    return RunSolveCommand(QCoreApplication::arguments());
}
