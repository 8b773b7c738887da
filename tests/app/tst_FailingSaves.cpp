// Saves that fail, run through the real save command: each is shown by the error box with the
// file's name, keeps what was there byte for byte, leaves no temporary file behind, and the
// program goes on working.
#include "WindowDriver.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at the chosen place before the save.
enum class Setup {
    Nothing,
    ExistingFile,        // the chosen name is a file with old content
    RegularFileAsFolder, // the first part of the name is a regular file
    Folder,              // the chosen name is a folder
    ReadOnlyFolder,      // the folder of the name may not be written
    NamedPipe,           // the chosen name is a named pipe, not a regular file
};

// Every entry under the root with its kind, files with their content's hash: what a save may
// not change.
QMap<QString, QByteArray> Snapshot(const QString& root) {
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

bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Limits the size of any file the process writes, as a full disk would stop it, and ignores
// the signal that the limit raises, so that the write itself fails. Holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = FSaved;
        small.rlim_cur = bytes;
        FActive = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FHandler);
    }
    bool active() const { return FActive; }

private:
    rlimit FSaved{};
    void (*FHandler)(int) = nullptr;
    bool FActive = false;
};

} // namespace

class FailingSavesTest : public QObject {
    Q_OBJECT

private slots:
    void failingSave_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sizeLimit");
        QTest::newRow("folder that does not exist")
            << Setup::Nothing << "no such folder/report.rtf" << false;
        QTest::newRow("path through a regular file")
            << Setup::RegularFileAsFolder << "plain.txt/report.rtf" << false;
        QTest::newRow("name longer than NAME_MAX")
            << Setup::Nothing << QString(NAME_MAX + 1, u'r') << false;
        QTest::newRow("name of a folder") << Setup::Folder << "reports" << false;
        QTest::newRow("name ending in a slash") << Setup::Nothing << "report.rtf/" << false;
        QTest::newRow("disk full, new file") << Setup::Nothing << "new.rtf" << true;
        QTest::newRow("disk full, existing file") << Setup::ExistingFile << "kept.rtf" << true;
        QTest::newRow("name of a named pipe") << Setup::NamedPipe << "pipe" << false;
        QTest::newRow("folder without write permission")
            << Setup::ReadOnlyFolder << "locked/report.rtf" << false;
    }
    void failingSave() {
        QFETCH(Setup, setup);
        QFETCH(QString, name);
        QFETCH(bool, sizeLimit);
        if (setup == Setup::ReadOnlyFolder && geteuid() == 0)
            QSKIP("root writes into any folder");

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        switch (setup) {
        case Setup::Nothing:
            break;
        case Setup::ExistingFile:
            QVERIFY(WriteFile(path, "old content\n\x01\xff"));
            break;
        case Setup::RegularFileAsFolder:
            QVERIFY(WriteFile(dir.filePath("plain.txt"), "not a folder"));
            break;
        case Setup::Folder:
            QVERIFY(QDir(dir.path()).mkdir(name));
            QVERIFY(WriteFile(dir.filePath(name + "/inside.txt"), "inside"));
            break;
        case Setup::NamedPipe:
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Setup::ReadOnlyFolder:
            QVERIFY(QDir(dir.path()).mkdir("locked"));
            QVERIFY(
                QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        const QMap<QString, QByteArray> before = Snapshot(dir.path());
        const bool existed = QFileInfo::exists(path);

        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        const qsizetype reportLines = d.report().size();
        QVERIFY(reportLines > 0);
        d.saveAs = path;
        d.answers = {MessageBoxAnswer::Yes}; // to the overwrite question, where it is asked
        {
            FileSizeLimit limit(sizeLimit ? 64 : RLIM_INFINITY);
            QVERIFY(limit.active());
            d.w().FileSaveReportAction->trigger();
        }

        // The overwrite question where the name existed, then the error.
        QCOMPARE(d.messages.size(), size_t(existed ? 2 : 1));
        const ShownMessage& error = d.messages.back();
        QCOMPARE(error.kind, MessageBoxKind::Error);
        QCOMPARE(error.buttons, MessageBoxButtons::Ok);
        QVERIFY2(error.text.startsWith(QStringLiteral("Произошла внутренняя ошибка :\n")),
                 qPrintable(error.text));
        QVERIFY2(error.text.contains(path), qPrintable(error.text));

        QCOMPARE(Snapshot(dir.path()), before);   // nothing changed, no temporary file left
        QCOMPARE(d.report().size(), reportLines); // the page keeps its content

        // The program goes on: the next solve reports, the next save to a good name writes.
        d.solve();
        QCOMPARE(d.report().size(), 2 * reportLines);
        d.messages.clear();
        d.saveAs = dir.filePath("good.rtf");
        d.w().FileSaveReportAction->trigger();
        QVERIFY(d.messages.empty());
        QFile good(*d.saveAs);
        QVERIFY(good.open(QIODevice::ReadOnly));
        QVERIFY(good.readAll().startsWith("{\\rtf1"));

        if (setup == Setup::ReadOnlyFolder)
            QFile::setPermissions(dir.filePath("locked"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(FailingSavesTest)
#include "tst_FailingSaves.moc"
