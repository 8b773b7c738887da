// The fonts the programs draw their texts with, carried in the program: a browser page has no
// fonts of the system's for Qt to find. They are added before the first window is made.
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

void AddPageFonts() {
    const QDir folder(QStringLiteral(":/page_fonts"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0)
            qWarning("cannot add the font %s", qPrintable(name));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AddPageFonts)
