// kelvora-solve: the triangle solver of Kelvora on the command line.
#include "SolveCommand.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    // No window and no display: the report is written as a document (Qt Gui's text classes,
    // which need no platform plugin), so a core application is all that runs.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvora-solve"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVORA_VERSION));
    // The program speaks Russian; Qt's own words in --help and its errors follow.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    return RunSolveCommand(QCoreApplication::arguments());
}
