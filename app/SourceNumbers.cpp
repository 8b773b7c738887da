/*
 * Fills the warning template in one pass, so a typed %1 stays literal.
 */
#include "SourceNumbers.h"

#include "AppStrings.h"

QString BadValueMessage(const QString& description, const QString& text) {
    return QString::fromUtf8(SBadValue).arg(description, text);
}
