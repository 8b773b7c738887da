#include "BatchFiles.h"

#include "CommandErrors.h"
#include "CommandStrings.h"
#include "PlatformStrings.h"
#include "SaveTarget.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <memory>

namespace {

// Opens a file, or standard input or output for "-". Standard input is read through its file
// descriptor: read through the C stream, the end of a pipe or a console was a read error
// ("Invalid argument") on Windows (seen under Wine).
std::unique_ptr<QFile> OpenInput(const QString& name) {
    auto file = std::make_unique<QFile>(name);
    const bool opened = name == u"-" ? file->open(fileno(stdin), QIODevice::ReadOnly)
                                     : file->open(QIODevice::ReadOnly);
    if (!opened)
        throw EFileError(
            QString::fromUtf8(SOpenFailed).arg(name, file->errorString()).toStdString());
    return file;
}

// The output takes its name only when written whole, as a saved report does; a pipe or a device
// is written directly, and a link that leads in a circle is refused rather than replaced.
std::unique_ptr<QFileDevice> OpenOutput(const QString& name) {
    std::unique_ptr<QFileDevice> file;
    bool opened = false;
    if (name == u"-") {
        auto out = std::make_unique<QFile>();
        // Unbuffered output goes to the stream at once, so a write error shows at the write and
        // not at closing.
        opened = out->open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
        file = std::move(out);
    } else {
        switch (ClassifySaveTarget(name)) {
        case SaveTarget::LinkCircle:
            throw EFileError(QString::fromUtf8(SSaveFailed)
                                 .arg(name, QString::fromUtf8(SNotRegularFile))
                                 .toStdString());
        case SaveTarget::Other:
            file = std::make_unique<QFile>(name);
            opened = file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            break;
        case SaveTarget::NewOrRegularFile: {
            auto saved = std::make_unique<QSaveFile>(name);
            opened = OpenSaveFile(*saved);
            file = std::move(saved);
            break;
        }
        }
    }
    if (!opened)
        throw EFileError(
            QString::fromUtf8(SSaveFailed).arg(name, file->errorString()).toStdString());
    return file;
}

} // namespace

CsvBatchCounts SolveCsvFiles(const QString& inName, const QString& outName, bool radians) {
    // With the input opened first, a missing input throws before the output is touched.
    std::unique_ptr<QFile> in = OpenInput(inName);
    std::unique_ptr<QFileDevice> out = OpenOutput(outName);
    CsvReader reader(*in, inName);
    CsvWriter writer(*out, outName == u"-" ? QString::fromUtf8(SStandardOutput) : outName);
    CsvBatchCounts counts;
    try {
        counts = RunCsvBatch(reader, writer, CsvBatchOptions{radians});
    } catch (const EBadInput&) {
        // EBadInput is an Exception too, so this handler must stand first, or a bad header would
        // be reported as a file error.
        throw;
    } catch (const Exception& e) {
        throw EFileError(e.Message());
    }
    // The cast gives null for a plain QFile, which has nothing to commit. An exception above skips
    // this step, and the QSaveFile is destroyed uncommitted, leaving an earlier file as it was.
    // Rows that failed to solve do not prevent the commit.
    if (auto* saved = dynamic_cast<QSaveFile*>(out.get()); saved && !saved->commit())
        throw EFileError(
            QString::fromUtf8(SSaveFailed).arg(outName, saved->errorString()).toStdString());
    return counts;
}
