#include "RtfFile.h"

#include "Exception.h"
#include "PlatformStrings.h"
#include "RtfWriter.h"
#include "SaveTarget.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

void SaveRtfFile(const QTextDocument& document, const QString& fileName) {
    const QByteArray rtf = WriteRtf(document);
    QSaveFile file(fileName);
    auto fail = [&](const QString& reason) {
        throw Exception(QString::fromUtf8(SSaveFailed).arg(fileName, reason).toStdString());
    };
    // The new content takes the name by a rename, which would put a regular file in place of
    // a pipe, a device, a folder or a symbolic link that leads in a circle: refuse those
    // instead. A link to a file, or to a name that does not exist yet, is written through.
    if (ClassifySaveTarget(fileName) != SaveTarget::NewOrRegularFile)
        fail(QString::fromUtf8(SNotRegularFile));
    if (!OpenSaveFile(file))
        fail(file.errorString());
    errno = 0;
    if (file.write(rtf) != rtf.size()) {
        const int error = errno;
        fail(file.error() != QFileDevice::NoError || error == 0
                 ? file.errorString()
                 : QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!file.commit())
        fail(file.errorString());
}
