/*
 * Sets the fallback before opening, because open() is what consults it.
 */
#include "SaveTarget.h"

#include <QSaveFile>

bool OpenSaveFile(QSaveFile& file) {
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}
