/*
 * Narrows a font's family list to the first entry found in the font database, ignoring case, and
 * keeps its other attributes.
 */
#include "InstalledFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont WithInstalledFamily(QFont font) {
    const QStringList installed = QFontDatabase::families();
    const QStringList families = font.families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            break;
        }
    }
    return font;
}
