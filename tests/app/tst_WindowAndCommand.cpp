// The same triangle given to the main window and to kelvora-solve: the same report lines, and
// the same RTF file from the window's Save command and the program's --rtf.
#include "SolveProcess.h"
#include "WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>

// Solves each row's triangle twice, once by operating the window and once by running the program
// as a separate process, and requires equal results. The report is compared as text first; then
// the file saved by the window is compared byte for byte with the one written by a second program
// run. The same parameter texts go to both sides, so a difference comes from how they are read,
// solved or written.
class WindowAndCommandTest : public QObject {
    Q_OBJECT

private slots:
    void sameReport_data() {
        QTest::addColumn<QStringList>("parameters"); // NAME=VALUE, points x;y
        QTest::addColumn<QString>("method");         // empty: none picked
        QTest::addColumn<bool>("radians");
        QTest::addColumn<bool>("comma");
        const QStringList sides{"AB=3.0", "BC=4", "AC=5"};
        QTest::newRow("three sides") << sides << "" << false << false;
        QTest::newRow("three sides, comma locale")
            << QStringList{"AB=3,0", "BC=4", "AC=5,25"} << "" << false << true;
        QTest::newRow("side and two angles, third derived")
            << QStringList{"BC=5", "Alpha=30", "Beta=60"} << "" << false << false;
        // The angle between AB and BC is Beta, which is not given; it follows as 180 - 30 - 90 =
        // 60.
        QTest::newRow("second method picked")
            << QStringList{"AB=10", "BC=5", "Alpha=30", "Gamma=90"}
            << QStringLiteral("по двум сторонам и углу между ними") << false << false;
        // These points form angles of 30 degrees at A and 60 at B, so the typed 10 and 20
        // contradict them. Window and program must settle that in the same way.
        QTest::newRow("points and two typed angles")
            << QStringList{"A=0;0", "B=10;0", "C=7.5;4.330127018922193", "Alpha=10", "Beta=20"}
            << "" << false << false;
        QTest::newRow("radians, negative coordinates")
            << QStringList{"A=-1;-2", "B=3;0.5", "C=-0.25;4", "Gamma=1.2", "Beta=0.3"}
            << QStringLiteral("по координатам трёх точек") << true << false;
        QTest::newRow("radians, side and angles")
            << QStringList{"AC=2", "Alpha=0,5", "Gamma=1,1"} << "" << true << true;
    }
    void sameReport() {
        QFETCH(QStringList, parameters);
        QFETCH(QString, method);
        QFETCH(bool, radians);
        QFETCH(bool, comma);
        LocaleScope scope(comma ? CommaLocale() : PointLocale());
        // The scope above acts inside this process only; the program is told its locale by name.
        const QString programLocale = comma ? "ru_RU.UTF-8" : "en_US.UTF-8";
        QTemporaryDir dir;

        // The window, as a user fills it in.
        WindowDriver d;
        TMainForm& w = d.w();
        d.enter(parameters);
        if (radians) {
            w.AnglesMeasureComboBox->setFocus();
            QTest::keyClick(w.AnglesMeasureComboBox, Qt::Key_Down);
            QCOMPARE(w.AnglesMeasureComboBox->currentIndex(), 1);
        }
        if (!method.isEmpty()) {
            QListWidget* list = w.ApplicableMethodsListBox;
            const QList<QListWidgetItem*> items = list->findItems(method, Qt::MatchExactly);
            // Guards items[0] below: a method missing from the list fails here instead of indexing
            // an empty result.
            QCOMPARE(items.size(), 1);
            // Item rectangles are in viewport coordinates, so the click goes to the viewport and
            // not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(items[0]).center());
        }
        d.solve();
        QVERIFY(d.messages.empty());
        // Must be set before the trigger, because the Save command runs inside that call.
        d.saveAs = dir.filePath("window.rtf");
        w.FileSaveReportAction->trigger();

        // The program, with the same texts.
        QStringList options;
        if (radians)
            options << "--radians";
        if (!method.isEmpty())
            options << "--method" << method;
        const SolveRun run = RunSolve(options + parameters, programLocale);
        // Checked before the exit code, so that a failing run shows its own error text.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        // Every line ends in a newline, the last one too: texts a and b are expected as "a\nb\n".
        QCOMPARE(run.out, d.reportTexts().join(u'\n') + u'\n');
        const QString rtfPath = dir.filePath("program.rtf");
        QCOMPARE(RunSolve(options + QStringList{"--rtf", rtfPath} + parameters, programLocale).code,
                 0);

        QFile fromWindow(*d.saveAs);
        QFile fromProgram(rtfPath);
        QVERIFY(fromWindow.open(QIODevice::ReadOnly));
        QVERIFY(fromProgram.open(QIODevice::ReadOnly));
        const QByteArray windowRtf = fromWindow.readAll();
        // Two empty files would compare equal, so some formatting has to be found first.
        QVERIFY(windowRtf.contains("\\b"));
        QCOMPARE(fromProgram.readAll(), windowRtf);
    }
};

QTEST_MAIN(WindowAndCommandTest)
#include "tst_WindowAndCommand.moc"
