/*
 * Judges the name by what stat finds at the end of its links, so a link to a folder counts as
 * Other.
 */
#include "SaveTarget.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

SaveTarget ClassifySaveTarget(const QString& fileName) {
    const QByteArray name = QFile::encodeName(fileName);
    struct stat target {};
    if (stat(name.constData(), &target) == 0)
        return S_ISREG(target.st_mode) ? SaveTarget::NewOrRegularFile : SaveTarget::Other;
    // A dangling link names a new file.
    return errno == ELOOP ? SaveTarget::LinkCircle : SaveTarget::NewOrRegularFile;
}
