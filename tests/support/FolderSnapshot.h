#pragma once

// What a folder holds, to show that a failed save changed nothing and left no temporary file.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every entry under the folder with its kind, files with their content's hash.
inline QMap<QString, QByteArray> FolderSnapshot(const QString& root) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray content = it.fileInfo().isDir() ? "folder" : "not a regular file";
        if (it.fileInfo().isFile()) {
            QFile file(path);
            content = file.open(QIODevice::ReadOnly)
                          ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                          : QByteArray("unreadable");
        }
        entries.insert(QDir(root).relativeFilePath(path), content);
    }
    return entries;
}
