#pragma once

#include <QLocale>

class QCoreApplication;

// Loads the translation of Qt's own texts (file dialogs, the edit boxes' context menu, the
// details of file errors) for the locale from Qt's translations folder and installs it
// in the application, which owns it, with our additions for the texts that Qt's catalogue leaves
// untranslated (carried in the program). Returns false, and changes nothing, where Qt has no
// catalogue for that language. Texts the program sets itself are never translated.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale = QLocale());
