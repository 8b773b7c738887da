#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    // "qtbase" holds all of Qt's texts that the programs show; "qt", which pulls in the
    // catalogues of every Qt module, is the fallback where a language has no "qtbase" of its own.
    for (const char* catalogue : {"qtbase", "qt"}) {
        if (translator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}
