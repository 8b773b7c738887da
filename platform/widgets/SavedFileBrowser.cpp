/*
 * Reads the saved file back whole and passes its bytes to the browser, throwing if it cannot be
 * opened.
 */
#include "SavedFile.h"

#include "Exception.h"
#include "PlatformStrings.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

void HandOverSavedFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(
            QString::fromUtf8(SSaveFailed).arg(fileName, file.errorString()).toStdString());
    // Folders are dropped: "/tmp/a.rtf" is offered as "a.rtf".
    QFileDialog::saveFileContent(file.readAll(), QFileInfo(fileName).fileName());
}
