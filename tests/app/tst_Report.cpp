// The solve command, the report it appends, and saving the report.
#include "ThreeFourFive.h"
#include "UnrtfHtml.h"
#include "WindowDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Drives the main window through a WindowDriver as a user would: a test types sides, angles or
// points, solves, then compares the report page, the recorded message boxes or the saved file with
// literal expectations. Tests that need a window create their own driver, so a report starts empty
// and only twoSolvesAccumulate lets two solves pile up. File names and message box answers are put
// into the driver before the save action is triggered. The expected 3-4-5 lines come from a shared
// fixture, while rows with other triangles spell their lines out.
const QString ByThreeSides = QStringLiteral("по трем сторонам");

// The report of sides 3, 4 and 5 solved by three sides, with the locale's separator: the lines
// of the shared fixture, headings bold, all in 10 points and black.
QList<ReportLine> ThreeFourFiveReport(QChar separator) {
    QList<ReportLine> report;
    // Boldness is decided from the text of the line, so the fixture has to hold only plain
    // strings; size and colour are the same for headings and values.
    for (const QString& line : ThreeFourFiveLines(separator))
        report.append({line, IsReportHeading(line), 10, QColor(0, 0, 0)});
    return report;
}

// A file that cannot be opened reads as an empty array, the same as an empty file, so a caller
// that must tell them apart needs a further check.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test finds the private slots by itself. A slot with a "_data" twin runs once per row of that
// twin, and the column names and types declared there must match the QFETCH lines of the test.
class ReportTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts below, such as "AB = 10.00", are fixed strings with a decimal point, so
    // the default locale is set before any test builds a window.
    void initTestCase() { QLocale::setDefault(PointLocale()); }

    void threeFourFiveReport_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point") << PointLocale();
        QTest::newRow("comma") << CommaLocale();
    }
    void threeFourFiveReport() {
        QFETCH(QLocale, locale);
        // Declared before the driver: locals are destroyed in reverse order, so the window is
        // built, used and destroyed while the scope is still alive.
        LocaleScope scope(locale);
        // The same character goes into the typed numbers and into the expected lines, so a row
        // checks both how numbers are read and how they are written.
        const QChar separator = locale.decimalPoint().front();
        WindowDriver d;
        d.enterThreeFourFive(separator);
        d.solve();
        QVERIFY(d.messages.empty());
        const QList<ReportLine> expected = ThreeFourFiveReport(separator);
        const QList<ReportLine> shown = d.report();
        // A failed QCOMPARE leaves the test function, so expected[i] in the loop cannot run past
        // the end.
        QCOMPARE(shown.size(), expected.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].text, expected[i].text);
            QCOMPARE(shown[i].bold, expected[i].bold);
            QCOMPARE(shown[i].pointSize, expected[i].pointSize);
            QCOMPARE(shown[i].color, expected[i].color);
        }
        // The source-data page stays in view.
        QCOMPARE(d.w().PageControl->currentWidget(), d.w().SourceDataTab);
    }

    // Every side and angle appears exactly once: under "Дано:" when it was ticked and the
    // method took the typed value, otherwise among the results, also when the third angle was
    // derived from two ticked ones or the points recomputed every ticked angle. The triangle
    // is the same in every row: BC = 5, AC = 5·√3, AB = 10 with angles 30, 60 and 90 degrees.
    void everySideAndAngleShownOnce_data() {
        QTest::addColumn<QStringList>("ticked"); // name=value, typed in that order
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("given");   // in the report's order
        QTest::addColumn<QStringList>("results"); // in the report's order
        const QString bySide = QStringLiteral("по стороне и двум прилегающим углам");
        const QString byTwoSides = QStringLiteral("по двум сторонам и углу между ними");
        const QString byPoints = QStringLiteral("по координатам трёх точек");
        // These corners give the common triangle: AB = 10, BC = sqrt(2.5² + 4.33²) = 5 and AC =
        // sqrt(7.5² + 4.33²) = 8.66.
        const QStringList points{"A=0;0", "B=10;0", "C=7.5;4.330127018922193"};
        // The angles next to BC are Beta and Gamma. Gamma was not typed and follows as 180 - 30 -
        // 60 = 90, so only Beta counts as given; Alpha, though ticked, moves to the results.
        QTest::newRow("side BC, Gamma derived")
            << QStringList{"BC=5", "Alpha=30", "Beta=60"} << bySide << QStringList{"BC", "Beta"}
            << QStringList{"AB", "AC", "Alpha", "Gamma"};
        QTest::newRow("side AB, Beta derived")
            << QStringList{"AB=10", "Alpha=30", "Gamma=90"} << bySide << QStringList{"AB", "Alpha"}
            << QStringList{"BC", "AC", "Beta", "Gamma"};
        QTest::newRow("side AC, Alpha derived")
            << QStringList{"AC=8.660254037844386", "Beta=60", "Gamma=90"} << bySide
            << QStringList{"AC", "Gamma"} << QStringList{"AB", "BC", "Alpha", "Beta"};
        // The angle between AB and AC is Alpha = 180 - 60 - 90 = 30. Neither ticked angle is an
        // input of the method itself, so all three angles are expected among the results.
        QTest::newRow("sides AB, AC, Alpha derived")
            << QStringList{"AB=10", "AC=8.660254037844386", "Beta=60", "Gamma=90"} << byTwoSides
            << QStringList{"AB", "AC"} << QStringList{"BC", "Alpha", "Beta", "Gamma"};
        QTest::newRow("sides AB, BC, Beta derived")
            << QStringList{"AB=10", "BC=5", "Alpha=30", "Gamma=90"} << byTwoSides
            << QStringList{"AB", "BC"} << QStringList{"AC", "Alpha", "Beta", "Gamma"};
        QTest::newRow("sides BC, AC, Gamma derived")
            << QStringList{"BC=5", "AC=8.660254037844386", "Alpha=30", "Beta=60"} << byTwoSides
            << QStringList{"BC", "AC"} << QStringList{"AB", "Alpha", "Beta", "Gamma"};
        const QStringList allSix{"AB", "BC", "AC", "Alpha", "Beta", "Gamma"};
        // The typed 10 and 20 degrees contradict the points on purpose: the results must show the
        // recomputed 30 and 60, not the typed values.
        QTest::newRow("points with two typed angles")
            << points + QStringList{"Alpha=10", "Beta=20"} << byPoints << points << allSix;
        QTest::newRow("points alone") << points << byPoints << points << allSix;
    }
    void everySideAndAngleShownOnce() {
        QFETCH(QStringList, ticked);
        QFETCH(QString, method);
        QFETCH(QStringList, given);
        QFETCH(QStringList, results);
        WindowDriver d;
        TMainForm& w = d.w();
        d.enter(ticked);
        // The method is looked up by its full text, since its row depends on which other methods
        // the ticked values allow.
        const QList<QListWidgetItem*> items =
            w.ApplicableMethodsListBox->findItems(method, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QListWidget* list = w.ApplicableMethodsListBox;
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
        d.solve();
        QVERIFY(d.messages.empty());

        // The keys for points are the very strings that are typed, so one list serves as both
        // input and expected "given" part. An unknown key yields an empty string, which shows up
        // as a mismatched line.
        const QHash<QString, QString> shown{
            {"AB", "\tAB = 10.00"},
            {"BC", "\tBC = 5.00"},
            {"AC", "\tAC = 8.66"},
            {"Alpha", QStringLiteral("\tAlpha = 30.00 градусов")},
            {"Beta", QStringLiteral("\tBeta = 60.00 градусов")},
            {"Gamma", QStringLiteral("\tGamma = 90.00 градусов")},
            {"A=0;0", QStringLiteral("\tТочка A = (0.00, 0.00)")},
            {"B=10;0", QStringLiteral("\tТочка B = (10.00, 0.00)")},
            {"C=7.5;4.330127018922193", QStringLiteral("\tТочка C = (7.50, 4.33)")},
        };
        QStringList expected{QStringLiteral("Дано:")};
        for (const QString& name : given)
            expected << shown.value(name);
        expected << "" << QStringLiteral("Решаем треугольник используя метод решения ") + method
                 << "" << QStringLiteral("Результаты:");
        for (const QString& name : results)
            expected << shown.value(name);
        // For legs 5 and 8.66 and hypotenuse 10: perimeter 23.66, area 5 · 8.66 / 2 = 21.65,
        // inradius 21.65 / 11.83 = 1.83, circumradius 10 / 2 = 5. The empty string at the end is
        // the blank line that closes a report.
        expected << QStringLiteral("\tПериметр треугольника = 23.66")
                 << QStringLiteral("\tПлощадь треугольника = 21.65")
                 << QStringLiteral("\tРадиус вписанной окружности = 1.83")
                 << QStringLiteral("\tРадиус описанной окружности = 5.00") << "";
        QCOMPARE(d.reportTexts(), expected);
    }

    void twoSolvesAccumulate() {
        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        d.solve();
        QStringList twice;
        for (const ReportLine& line : ThreeFourFiveReport(u'.') + ThreeFourFiveReport(u'.'))
            twice << line.text;
        QCOMPARE(d.reportTexts(), twice);
    }

    // Without a selection the first listed method solves, and the report names it.
    void noSelectionSolvesWithTheFirstMethod() {
        WindowDriver d;
        TMainForm& w = d.w();
        d.enterThreeFourFive();
        // A right angle at Gamma does not fit sides 3, 4 and 5, so the answer tells which method
        // ran: three sides would keep AB = 3.00, while two sides and the angle give sqrt(5² + 4²)
        // = 6.40.
        d.click(w.AngleGammaCheckBox);
        d.type(w.AngleGammaEdit, "90");
        QVERIFY(w.ApplicableMethodsListBox->selectedItems().isEmpty());
        d.solve();
        QCOMPARE(w.ApplicableMethodsListBox->currentRow(), 0);
        const QStringList texts = d.reportTexts();
        QVERIFY(texts.contains(QStringLiteral(
            "Решаем треугольник используя метод решения по двум сторонам и углу между ними")));
        // AC and BC with Gamma between them are the inputs; AB was ticked but is a result.
        const qsizetype results = texts.indexOf(QStringLiteral("Результаты:"));
        for (const char* given : {"\tAC = 5.00", "\tBC = 4.00", "\tGamma = 90.00 градусов"}) {
            const qsizetype at = texts.indexOf(QString::fromUtf8(given));
            // A missing line has index -1 and fails the first half; a missing results heading
            // fails the second.
            QVERIFY2(at >= 0 && at < results, given);
        }
        QVERIFY(texts.indexOf("\tAB = 6.40") > results); // sqrt(41)
    }

    void pointsAreListedOnlyAsGiven() {
        WindowDriver d;
        TMainForm& w = d.w();
        for (QCheckBox* box : {w.PointACheckBox, w.PointBCheckBox, w.PointCCheckBox})
            d.click(box);
        // Only three of the six coordinates are typed. The untouched boxes are expected to count
        // as zero, which puts A at (0, 0) and B at (3, 0).
        d.type(w.PointBXEdit, "3");
        d.type(w.PointCXEdit, "3");
        d.type(w.PointCYEdit, "4");
        d.solve();
        const QStringList texts = d.reportTexts();
        QCOMPARE(texts.mid(0, 4),
                 (QStringList{QStringLiteral("Дано:"), QStringLiteral("\tТочка A = (0.00, 0.00)"),
                              QStringLiteral("\tТочка B = (3.00, 0.00)"),
                              QStringLiteral("\tТочка C = (3.00, 4.00)")}));
        // The match is case-sensitive, so the method's name with its lower-case "точек" is not
        // counted; three hits mean that no point is repeated among the results.
        QCOMPARE(texts.filter(QStringLiteral("Точка")).size(), 3);
        QVERIFY(texts.contains("\tAB = 3.00"));
        QVERIFY(texts.contains(QStringLiteral("\tПлощадь треугольника = 6.00")));
    }

    void rejectedNumberAddsNothing() {
        WindowDriver d;
        d.enterThreeFourFive();
        d.type(d.w().SideBCEdit, "4..");
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Warning);
        // Not even the "Дано:" heading may appear, so a rejected number must be caught before
        // anything is appended.
        QVERIFY(d.report().isEmpty());
    }

    void engineFailureAddsNothing_data() {
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QString>("message");
        // 1 + 1 < 5 breaks the triangle inequality, whereas 1 + 2 = 3 in the next row gives a flat
        // triangle with zero area, which fails with a different message.
        QTest::newRow("no such triangle")
            << QStringList{"1", "1", "5"}
            << QStringLiteral("Треугольник с заданными параметрами существовать не может");
        QTest::newRow("degenerate: zero circumradius divisor")
            << QStringList{"1", "2", "3"} << QStringLiteral("Floating point division by zero");
    }
    void engineFailureAddsNothing() {
        QFETCH(QStringList, sides);
        QFETCH(QString, message);
        WindowDriver d;
        d.enterSides(sides[0], sides[1], sides[2]);
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Error);
        QCOMPARE(d.messages[0].text, QStringLiteral("Произошла внутренняя ошибка :\n") + message);
        QVERIFY(d.report().isEmpty());
    }

    void saveDialogIsConfigured() {
        WindowDriver d;
        d.saveAs = std::nullopt; // the user cancels
        QTest::keyClick(&d.w(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.lastDialogFilters,
                 (QStringList{"Rich Text Format (*.rtf)", QStringLiteral("Все файлы (*)")}));
        QCOMPARE(d.lastDialogSelectedFilter, QStringLiteral("Rich Text Format (*.rtf)"));
        // The program asks about overwriting itself, as saveOverAnExistingName checks; with the
        // dialog's own question the user would be asked twice.
        QVERIFY(d.lastDialogOptions.testFlag(QFileDialog::DontConfirmOverwrite));
        // A default suffix would turn a typed "report" into "report.rtf", against the second row
        // of saveToANewName.
        QVERIFY(d.lastDialogSuffix.isEmpty());
        QVERIFY(d.messages.empty());
    }

    void saveToANewName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("with extension") << "report.rtf";
        QTest::newRow("without extension") << "report";
    }
    void saveToANewName() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        const QStringList before = d.reportTexts();
        d.saveAs = dir.filePath(name);
        d.w().FileSaveReportAction->trigger();
        QVERIFY(d.messages.empty());
        // Comparing the whole directory listing shows that the name was used exactly as given and
        // that no other file was left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        const QByteArray rtf = ReadFile(dir.filePath(name));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("\\b"));
        QCOMPARE(d.reportTexts(), before); // saving never changes the page
    }

    void saveOverAnExistingName_data() {
        QTest::addColumn<MessageBoxAnswer>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes") << MessageBoxAnswer::Yes << true;
        QTest::newRow("no") << MessageBoxAnswer::No << false;
        QTest::newRow("cancel") << MessageBoxAnswer::Cancel << false;
    }
    void saveOverAnExistingName() {
        QFETCH(MessageBoxAnswer, answer);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.rtf");
        {
            // The inner block closes the file, which flushes the old content to disk before the
            // program looks at it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        d.saveAs = path;
        d.answers = {answer};
        d.w().FileSaveReportAction->trigger();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Confirmation);
        QCOMPARE(d.messages[0].buttons, MessageBoxButtons::YesNoCancel);
        QCOMPARE(d.messages[0].text, QStringLiteral("Перезаписать файл %1 ?").arg(path));
        // The old content must survive for No and Cancel, and must be gone only after Yes.
        QCOMPARE(ReadFile(path) == "old content", !written);
    }

    // An independent reader sees the report's lines in order, the tab, the bold headings and
    // the Cyrillic text in the saved file.
    void savedFileReadsInUnrtf() {
        QTemporaryDir dir;
        WindowDriver d;
        d.enterThreeFourFive();
        d.solve();
        d.saveAs = dir.filePath("report.rtf");
        d.w().FileSaveReportAction->trigger();

        const QString html = UnrtfHtml(*d.saveAs);
        QVERIFY2(!html.isEmpty(), "unrtf failed");

        // The helper returns a description of the first mismatch, or an empty string when there is
        // none, so the text doubles as the failure message.
        const QString problem = ReportProblemInUnrtf(html, ThreeFourFiveLines());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

// The test class is defined in a source file, so its moc output has to be included below, after
// the class is complete.
QTEST_MAIN(ReportTest)
#include "tst_Report.moc"
