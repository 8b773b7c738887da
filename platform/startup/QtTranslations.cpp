#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <initializer_list>

namespace {

// Loads the first of the catalogues that the folder holds for the locale and installs it in the
// application, which owns it. Returns false, installing nothing, where there is none.
bool InstallCatalogue(QCoreApplication& application, const QLocale& locale,
                      std::initializer_list<const char*> catalogues, const QString& folder) {
    auto* translator = new QTranslator(&application);
    for (const char* catalogue : catalogues) {
        if (translator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}

} // namespace

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
    // "qtbase" holds all of Qt's texts that the programs show; "qt", which pulls in the
    // catalogues of every Qt module, is the fallback where a language has no "qtbase" of its own.
    // They are in Qt's folder of translations, or among the program's resources where it carries
    // them itself (in a browser page, which has no folder of Qt's).
    if (!InstallCatalogue(application, locale, {"qtbase", "qt"},
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !InstallCatalogue(application, locale, {"qtbase"}, QStringLiteral(":/qt_translations")))
        return false;
    // Ours, with the texts Qt's catalogue lacks, is installed last and so asked first.
    InstallCatalogue(application, locale, {"qt_additions"}, QStringLiteral(":/qt_additions"));
    return true;
}
