/*
 * Builds the 11-pixel page font, falling back to DejaVu Sans where Liberation Sans is missing.
 */
#include "ReportPage.h"

#include <QStringList>

QFont PageFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}
