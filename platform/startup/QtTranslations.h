#pragma once

#include <QLocale>

class QCoreApplication;

// Loads the translation of Qt's own texts (file dialogs, the edit boxes' context menu, the
// details of file errors) for the locale from Qt's translations folder and installs it
// in the application, which owns it. Returns false, and changes nothing, where there is none
// for that language. Texts the program sets itself are never translated.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale = QLocale());
