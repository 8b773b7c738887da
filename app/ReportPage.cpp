#include "ReportPage.h"

#include "AppStrings.h"
#include "Exceptions.h"
#include "rtf/RtfWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QFont PageFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

QTextCharFormat LineFormat(bool bold, int pointSize, const QColor& color) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(pointSize);
    format.setForeground(color);
    return format;
}

void AppendLine(QTextDocument& document, const QString& line, const QTextCharFormat& format,
                bool firstLine) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    if (firstLine)
        cursor.setBlockCharFormat(format);
    else
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(line, format);
}

namespace {

// True when the name does not exist yet, or leads (through any links) to a regular file.
bool IsRegularFileOrNew(const QString& fileName) {
    const QByteArray name = QFile::encodeName(fileName);
    struct stat target {};
    if (stat(name.constData(), &target) == 0)
        return S_ISREG(target.st_mode);
    // A link that leads in a circle exists but names no file; a dangling one names a new file.
    return errno != ELOOP;
}

} // namespace

void SaveRtfFile(const QTextDocument& document, const QString& fileName) {
    const QByteArray rtf = WriteRtf(document);
    QSaveFile file(fileName);
    auto fail = [&](const QString& reason) {
        throw Exception(QString::fromUtf8(SSaveFailed).arg(fileName, reason).toStdString());
    };
    // The new content takes the name by a rename, which would put a regular file in place of
    // a pipe, a device, a folder or a symbolic link that leads in a circle: refuse those
    // instead. A link to a file, or to a name that does not exist yet, is written through.
    if (!IsRegularFileOrNew(fileName))
        fail(QString::fromUtf8(SNotRegularFile));
    // Where the folder refuses the temporary file but the file itself may be written (a shared
    // folder, a file handed over by its owner), the content is written in place instead. Only
    // that refusal falls back; everything else keeps the replace by a rename.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk) shows in the count written here; through
    // Qt's buffer it would be lost and commit() would keep a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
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
