// Saves that Windows alone makes special (the cases of WindowsSaves.h), run through the real save
// command. A save that fails is shown by the error box with the file's name and the reason in
// Russian, keeps the old file byte for byte, leaves no temporary file behind, and the program
// goes on working. A save that succeeds leaves the report under the name Windows gives it, and
// nothing else.
#include "WindowDriver.h"
#include "WindowsSaves.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Solves the 3-4-5 triangle (typed with the session's decimal separator) and saves its report
// under the name, saying yes to the overwrite question where it is asked.
void SolveAndSave(WindowDriver& d, const QString& path) {
    d.enterThreeFourFive(QLocale().decimalPoint().at(0));
    d.solve();
    d.saveAs = path;
    d.answers = {MessageBoxAnswer::Yes};
    d.w().FileSaveReportAction->trigger();
}

QString Texts(const std::vector<ShownMessage>& messages) {
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts << message.text;
    return texts.join(u'\n');
}

} // namespace

class WindowsSavesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As Kelvora does when it starts: Qt's own texts (the file errors among them) in Russian.
        QVERIFY(FQtRussian.load(QStringLiteral(QT_RUSSIAN_CATALOGUE)));
        QVERIFY(QCoreApplication::installTranslator(&FQtRussian));
    }

    void save_data() {
        QTest::addColumn<WindowsSave>("save");
        for (const WindowsSave& save : WindowsSaves())
            QTest::newRow(save.tag) << save;
    }
    void save() {
        QFETCH(WindowsSave, save);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = CaseFolder(save, root.path());
        QVERIFY(!folder.isEmpty());
        const QString path = QDir(folder).filePath(save.name);
        QVERIFY(PrepareWindowsSave(save.setup, path));
        const QMap<QString, QByteArray> before = FolderSnapshot(root.path());
        std::unique_ptr<HeldFile> holder = HoldAsSetUp(save.setup, path);
        QVERIFY(!holder || holder->Held());

        WindowDriver d;
        SolveAndSave(d, path);
        const QString shown = Texts(d.messages);
        if (holder)
            holder->Release();

        if (!save.fails()) {
            QVERIFY2(d.messages.empty(), qPrintable(shown));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{save.savedAs});
            QFile saved(QDir(folder).filePath(save.savedAs));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QVERIFY(saved.readAll().startsWith("{\\rtf1"));
            return;
        }
        QVERIFY(!d.messages.empty());
        const ShownMessage& error = d.messages.back();
        QCOMPARE(error.kind, MessageBoxKind::Error);
        QVERIFY2(error.text.contains(path), qPrintable(error.text));
        QVERIFY2(RefusedAs(error.text, save), qPrintable(error.text));
        // Nothing changed, no temporary file left.
        QCOMPARE(FolderSnapshot(root.path()), before);

        // The program goes on: the next save to a good name writes.
        d.messages.clear();
        SolveAndSave(d, root.filePath("good.rtf"));
        QVERIFY2(d.messages.empty(), qPrintable(Texts(d.messages)));
        QFile good(root.filePath("good.rtf"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QVERIFY(good.readAll().startsWith("{\\rtf1"));
    }

private:
    QTranslator FQtRussian;
};

QTEST_MAIN(WindowsSavesTest)
#include "tst_WindowsSaves.moc"
