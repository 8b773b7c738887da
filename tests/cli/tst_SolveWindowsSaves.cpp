// kelvora-solve's saves where only Windows makes a name special (the cases of WindowsSaves.h),
// the program laid out as installed, with Qt's Russian texts. A save that fails ends with status
// 3 and says on standard error which file and why, keeps the old file byte for byte and leaves no
// temporary file; a save that succeeds leaves the file under the name Windows gives it.
#include "SolveProcess.h"
#include "WindowsSaves.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class SolveWindowsSavesTest : public QObject {
    Q_OBJECT

private slots:
    void rtf_data() {
        QTest::addColumn<WindowsSave>("save");
        for (const WindowsSave& save : WindowsSaves())
            QTest::newRow(save.tag) << save;
    }
    void rtf() {
        QFETCH(WindowsSave, save);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = CaseFolder(save, root.path());
        QVERIFY(!folder.isEmpty());
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(save.name));
        QVERIFY(PrepareWindowsSave(save.setup, path));
        const QMap<QString, QByteArray> before = FolderSnapshot(root.path());
        std::unique_ptr<HeldFile> holder = HoldAsSetUp(save.setup, path);
        QVERIFY(!holder || holder->Held());

        const SolveRun run = RunSolve({"--rtf", path, "AB=3", "BC=4", "AC=5"}, "ru_RU.UTF-8");
        if (holder)
            holder->Release();

        if (!save.fails()) {
            QCOMPARE(run.err, QString());
            QCOMPARE(run.code, 0);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{save.savedAs});
            QVERIFY(ReadFile(QDir(folder).filePath(save.savedAs)).startsWith("{\\rtf1"));
            return;
        }
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.startsWith(QString::fromUtf8("Не удалось сохранить файл ") + path + ": "),
                 qPrintable(run.err));
        QVERIFY2(run.err.endsWith(u'\n') && RefusedAs(run.err.chopped(1), save),
                 qPrintable(run.err));
        QCOMPARE(FolderSnapshot(root.path()), before);
    }

    // A batch whose input and output lie in the long folder: read and written there.
    void csvInLongFolder() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = MakeFolderOfLength(root.path(), LongFolderLength);
        QCOMPARE(folder.size(), LongFolderLength);
        const QString in = folder + QStringLiteral("\\in.csv");
        const QString out = folder + QStringLiteral("\\out.csv");
        QFile input(in);
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write("AB,BC,AC\r\n3,4,5\r\n");
        input.close();

        const SolveRun run = RunSolve({"--csv", in, out});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        const QList<QByteArray> lines = ReadFile(out).split('\n');
        QCOMPARE(lines.size(), 3); // the header, the triangle, nothing after the last line break
        QVERIFY2(lines[0].startsWith("AB,BC,AC,Alpha,"), lines[0].constData());
        QVERIFY2(lines[1].startsWith("3,4,5,"), lines[1].constData());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"in.csv", "out.csv"}));
    }
};

QTEST_MAIN(SolveWindowsSavesTest)
#include "tst_SolveWindowsSaves.moc"
