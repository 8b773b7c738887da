/*
 * Loads an RTF resource into an emptied document: the file is read whole, and ReadRtf inserts its
 * content through a cursor.
 */
#include "RtfResource.h"

#include "ResourceError.h"
#include "RtfError.h"
#include "RtfReader.h"
#include "RtfStrings.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

void LoadRtfResource(const QString& path, QTextDocument& document) {
    document.clear();
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        throw ResourceError(
            QString::fromUtf8(SResourceNotOpened).arg(path, resource.errorString()).toStdString());
    const QByteArray content = resource.readAll();
    QTextCursor cursor(&document);
    try {
        ReadRtf(content, cursor);
    } catch (const RtfError& error) {
        // The two-argument arg fills both places in one pass, so a percent sign in the path is not
        // taken for a marker.
        throw RtfError(QString::fromUtf8(SResourceUnreadable)
                           .arg(path, QString::fromUtf8(error.what()))
                           .toStdString());
    }
}
