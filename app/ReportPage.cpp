#include "ReportPage.h"

#include "AppStrings.h"
#include "Exceptions.h"
#include "rtf/RtfWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <cstring>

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

void SaveRtfFile(const QTextDocument& document, const QString& fileName) {
    const QByteArray rtf = WriteRtf(document);
    QSaveFile file(fileName);
    auto fail = [&](const QString& reason) {
        throw Exception(QString::fromUtf8(SSaveFailed).arg(fileName, reason).toStdString());
    };
    // The new content takes the name by a rename, which would put a regular file in place of
    // a pipe, a device or a folder of that name: refuse those instead.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile())
        fail(QString::fromUtf8(SNotRegularFile));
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
