#include "RtfResource.h"

#include "ResourceError.h"
#include "RtfError.h"
#include "RtfReader.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

void LoadRtfResource(const QString& path, QTextDocument& document) {
    document.clear();
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        throw ResourceError("Не удалось открыть ресурс " + path.toStdString() + ": " +
                            resource.errorString().toStdString());
    const QByteArray content = resource.readAll();
    QTextCursor cursor(&document);
    try {
        ReadRtf(content, cursor);
    } catch (const RtfError& error) {
        throw RtfError("Ресурс " + path.toStdString() + ": " + error.what());
    }
}
