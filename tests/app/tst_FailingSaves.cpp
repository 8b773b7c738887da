// Saves in places that are not a plain writable folder, run through the real save command.
// A save that fails is shown by the error box with the file's name, keeps what was there byte
// for byte (unless it had to write into the file itself), leaves no temporary file behind, and
// the program goes on working. A file the user may write in a folder that refuses new files is
// replaced in place.
//
// Root writes into any folder, so the cases about permissions run as the unprivileged user
// "nobody" when the test runs as root: the test runs itself again for that one case.
#include "BoundedProcess.h"
#include "FolderSnapshot.h"
#include "WindowDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at the chosen place before the save.
enum class Setup {
    Nothing,
    ExistingFile,         // the chosen name is a file with old content
    RegularFileAsFolder,  // the first part of the name is a regular file
    Folder,               // the chosen name is a folder
    ReadOnlyFolder,       // the folder of the name may not be written
    FileInReadOnlyFolder, // a file the user may write, in a folder that may not be written
    NamedPipe,            // the chosen name is a named pipe, not a regular file
    SelfLink,             // the chosen name is a symbolic link that points to itself
};

// Gives write permission back to the folders a setup locked, so that they can be removed.
void Unlock(const QString& folder) {
    for (const char* locked : {"locked", "shared"})
        if (QFileInfo(QDir(folder).filePath(QLatin1String(locked))).isDir())
            QFile::setPermissions(QDir(folder).filePath(QLatin1String(locked)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

// Puts what the setup describes at the chosen name in the test's folder.
bool Prepare(Setup setup, const QString& folder, const QString& name) {
    const QDir dir(folder);
    const QString path = dir.filePath(name);
    const auto readOnlyFolder = [&](const char* sub) {
        return QFile::setPermissions(dir.filePath(QLatin1String(sub)),
                                     QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    };
    switch (setup) {
    case Setup::Nothing:
        return true;
    case Setup::ExistingFile:
        return WriteFile(path, "old content\n\x01\xff");
    case Setup::RegularFileAsFolder:
        return WriteFile(dir.filePath("plain.txt"), "not a folder");
    case Setup::Folder:
        return dir.mkdir(name) && WriteFile(dir.filePath(name + "/inside.txt"), "inside");
    case Setup::NamedPipe:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Setup::ReadOnlyFolder:
        return dir.mkdir("locked") && readOnlyFolder("locked");
    case Setup::FileInReadOnlyFolder:
        return dir.mkdir("shared") && WriteFile(path, "old content\n\x01\xff") &&
               readOnlyFolder("shared");
    case Setup::SelfLink:
        return QFile::link(QFileInfo(path).fileName(), path);
    }
    return false;
}

// Whether any user may pass through the folder and every folder above it.
bool OpenToAll(const QString& path) {
    for (QFileInfo folder(QFileInfo(path).absoluteFilePath());;
         folder = QFileInfo(folder.dir().path())) {
        if (!folder.isDir() || !(folder.permissions() & QFile::ExeOther))
            return false;
        if (folder.isRoot())
            return true;
    }
}

// Where the folder for "nobody" is made: the temporary folder when nobody can reach it, else
// /tmp (a TMPDIR under /root, say, is closed to other users).
QString NobodysParent() {
    return OpenToAll(QDir::tempPath()) ? QDir::tempPath() : QStringLiteral("/tmp");
}

// When the test runs as root, runs the current case again in a new process of this test as
// the user "nobody", in a folder the test makes for that user, and tells whether it did. The
// case then passes or fails with that process.
bool RanAsNobody() {
    if (geteuid() != 0)
        return false;
    QTemporaryDir home(NobodysParent() + QStringLiteral("/kelvora-nobody-XXXXXX"));
    const passwd* nobody = getpwnam("nobody");
    if (!home.isValid() || nobody == nullptr ||
        chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        qFatal("cannot give a temporary folder to nobody");
    // The build may lie where nobody may not look (under /root): the test's executable, which
    // takes only system libraries from outside, and the leak checker's suppressions go into
    // the folder.
    const QString executable = QDir(home.path()).filePath("test");
    if (!QFile::copy(QCoreApplication::applicationFilePath(), executable))
        qFatal("cannot copy the test");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString leakOptions = environment.value("LSAN_OPTIONS");
    static const QRegularExpression suppressions("suppressions=([^:]+)");
    const QRegularExpressionMatch named = suppressions.match(leakOptions);
    if (named.hasMatch()) {
        const QString copy = QDir(home.path()).filePath("lsan.supp");
        QFile::copy(named.captured(1), copy);
        leakOptions.replace(named.capturedStart(1), named.capturedLength(1), copy);
        environment.insert("LSAN_OPTIONS", leakOptions);
    }
    environment.insert("TMPDIR", home.path());
    environment.insert("HOME", home.path());
    environment.remove("XDG_RUNTIME_DIR");
    BoundedProcess process(std::chrono::seconds(60)); // one case; the whole test takes seconds
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString testCase =
        QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag());
    const Command test = BuiltProgram(executable, {testCase});
    if (!process.Run("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                            test.program} +
                                    test.arguments))
        return true;
    const QByteArray output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit)
        QTest::qFail(qPrintable("as nobody: " + process.errorString() + "\n" + output), __FILE__,
                     __LINE__);
    else if (process.exitCode() != 0)
        QTest::qFail(qPrintable("as nobody, failed:\n" + output), __FILE__, __LINE__);
    return true;
}

} // namespace

class FailingSavesTest : public QObject {
    Q_OBJECT

private slots:
    void failingSave_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<bool>("unprivileged"); // run as a user without root's rights
        QTest::addColumn<QString>("reason");    // the error's reason, where it is ours
        const QString notRegular = QString::fromUtf8("это не обычный файл");
        QTest::newRow("folder that does not exist")
            << Setup::Nothing << "no such folder/report.rtf" << false << false << QString();
        QTest::newRow("path through a regular file")
            << Setup::RegularFileAsFolder << "plain.txt/report.rtf" << false << false << QString();
        QTest::newRow("name longer than NAME_MAX")
            << Setup::Nothing << QString(NAME_MAX + 1, u'r') << false << false << QString();
        QTest::newRow("name of a folder")
            << Setup::Folder << "reports" << false << false << notRegular;
        QTest::newRow("name ending in a slash")
            << Setup::Nothing << "report.rtf/" << false << false << QString();
        QTest::newRow("disk full, new file")
            << Setup::Nothing << "new.rtf" << true << false << QString();
        QTest::newRow("disk full, existing file")
            << Setup::ExistingFile << "kept.rtf" << true << false << QString();
        QTest::newRow("name of a named pipe")
            << Setup::NamedPipe << "pipe" << false << false << notRegular;
        QTest::newRow("symbolic link to itself")
            << Setup::SelfLink << "loop.rtf" << false << false << notRegular;
        QTest::newRow("folder without write permission")
            << Setup::ReadOnlyFolder << "locked/report.rtf" << false << true << QString();
        // The file is written in place, and the full disk still fails the save.
        QTest::newRow("disk full, file in a folder without write permission")
            << Setup::FileInReadOnlyFolder << "shared/kept.rtf" << true << true << QString();
    }
    void failingSave() {
        QFETCH(Setup, setup);
        QFETCH(QString, name);
        QFETCH(bool, sizeLimit);
        QFETCH(bool, unprivileged);
        QFETCH(QString, reason);
        if (unprivileged && RanAsNobody())
            return;

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        const auto unlock = qScopeGuard([&] { Unlock(dir.path()); });
        QVERIFY(Prepare(setup, dir.path(), name));
        // Written in place, the file itself cannot keep its old content; all else stays.
        const bool inPlace = setup == Setup::FileInReadOnlyFolder;
        QMap<QString, QByteArray> before = FolderSnapshot(dir.path());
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
        QVERIFY2(error.text.endsWith(reason), qPrintable(error.text));

        // Nothing changed, no temporary file left.
        QMap<QString, QByteArray> after = FolderSnapshot(dir.path());
        if (inPlace) {
            QVERIFY(after.contains(name));
            after[name] = before[name];
        }
        QCOMPARE(after, before);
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
    }

    // A file the user may write is replaced in place only where its folder refuses the
    // temporary file; elsewhere the new content takes the name by a rename (a new file).
    void replaceInPlaceOnlyWhereTheFolderRefuses_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("folder with write permission") << Setup::ExistingFile << "kept.rtf" << false;
        QTest::newRow("folder without write permission")
            << Setup::FileInReadOnlyFolder << "shared/kept.rtf" << true;
    }
    void replaceInPlaceOnlyWhereTheFolderRefuses() {
        QFETCH(Setup, setup);
        QFETCH(QString, name);
        QFETCH(bool, inPlace);
        if (RanAsNobody())
            return;

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        const auto unlock = qScopeGuard([&] { Unlock(dir.path()); });
        QVERIFY(Prepare(setup, dir.path(), name));
        struct stat old {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &old), 0);
        const QStringList entries = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries);

        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        d.saveAs = path;
        d.answers = {MessageBoxAnswer::Yes};
        d.w().FileSaveReportAction->trigger();

        QCOMPARE(d.messages.size(), size_t(1)); // the overwrite question, no error
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Confirmation);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray rtf = saved.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        struct stat now {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &now), 0);
        QCOMPARE(now.st_ino == old.st_ino, inPlace);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries), entries);
    }
};

QTEST_MAIN(FailingSavesTest)
#include "tst_FailingSaves.moc"
