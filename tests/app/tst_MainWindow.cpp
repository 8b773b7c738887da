// The main window: its layout and fonts, the method list following the check boxes, New, the
// actions and the application-wide error box.
#include "InstalledFont.h"
#include "ReportPage.h"
#include "WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

// Checks the main window by driving its real widgets through WindowDriver and reading back what
// they show. Most tests tick boxes or type into edits, optionally solve, then compare the method
// list, the report page and the recorded messages. The constants here are the exact texts of the
// method list. Expected lists are compared whole, so both the wording and the order of the methods
// count. The placeholder stands alone in the list when no method applies, and the tests treat that
// as the disabled state.
static const QString Placeholder = QStringLiteral("Недостаточно данных для решения треугольника");
static const QString BySide = QStringLiteral("по стороне и двум прилегающим углам");
static const QString ByTwoSides = QStringLiteral("по двум сторонам и углу между ними");
static const QString ByThreeSides = QStringLiteral("по трем сторонам");
static const QString ByPoints = QStringLiteral("по координатам трёх точек");

// Each test that needs a window builds its own WindowDriver, so ticks, typed text and messages do
// not carry over from one test or data row to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the default locale is set before the first
    // window is built.
    void initTestCase() { QLocale::setDefault(PointLocale()); }

    void startsEmptyAndDisabled() {
        WindowDriver d;
        TMainForm& w = d.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("Решение треугольников"));
        QCOMPARE(w.PageControl->currentWidget(), w.SourceDataTab);
        QCOMPARE(w.PageControl->size(), QSize(615, 368));
        QCOMPARE(w.StatusBar->height(), 19);
        QCOMPARE(d.methodTexts(), QStringList{Placeholder});
        QVERIFY(!w.ApplicableMethodsListBox->isEnabled());
        QVERIFY(!w.SolveTriangleAction->isEnabled());
        QVERIFY(!w.SolveTriangleButton->isEnabled());
        QCOMPARE(w.SolveTriangleButton->text(), QStringLiteral("&Решить"));
        QCOMPARE(w.AnglesMeasureComboBox->currentText(), QStringLiteral("градусах"));
        // The edits are found by type, so one added to the group later must also start at "0".
        for (QLineEdit* edit : w.InputGroupBox->findChildren<QLineEdit*>())
            QCOMPARE(edit->text(), QStringLiteral("0"));
        QVERIFY(d.messages.empty());

        // Only visible actions are collected: a hidden help item is ignored, while a newly shown
        // one makes the comparison fail.
        QStringList shownHelp;
        for (QAction* action : w.HelpMenuItem->actions())
            if (action->isVisible())
                shownHelp << action->text();
        QCOMPARE(shownHelp, QStringList{QStringLiteral("&О программе ...")});
        QCOMPARE(w.FileNewAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(w.FileSaveReportAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    }

    // The first installed family of the list is kept, alone, with the rest of the font.
    void installedFamilyIsChosen_data() {
        // The rows need both Liberation Sans and DejaVu Sans installed on the machine that runs
        // the test.
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("chosen");
        const QString liberation = QStringLiteral("Liberation Sans");
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        const QString missing = QStringLiteral("No Such Family Here");
        QTest::newRow("first installed")
            << QStringList{liberation, dejaVu} << QStringList{liberation};
        QTest::newRow("first missing") << QStringList{missing, dejaVu} << QStringList{dejaVu};
        // Matching ignores case, and the family keeps the spelling that was asked for, not the
        // installed one.
        QTest::newRow("name in other case")
            << QStringList{QStringLiteral("dejavu sans"), liberation}
            << QStringList{QStringLiteral("dejavu sans")};
        // With no match the list comes back whole and in order instead of empty.
        QTest::newRow("none installed") << QStringList{missing, missing + QLatin1Char('2')}
                                        << QStringList{missing, missing + QLatin1Char('2')};
    }
    void installedFamilyIsChosen() {
        QFETCH(QStringList, families);
        QFETCH(QStringList, chosen);
        QFont font;
        font.setFamilies(families);
        // Size and weight are set to values other than the defaults, so losing them while the
        // family is replaced would show.
        font.setPixelSize(17);
        font.setBold(true);
        const QFont result = WithInstalledFamily(font);
        QCOMPARE(result.families(), chosen);
        QCOMPARE(result.pixelSize(), 17);
        QVERIFY(result.bold());
    }

    // The controls are drawn in the family the page font's list resolves to, and the report page
    // keeps the whole list, whose first family the saved report names.
    void controlsUseThePageFontsFamily() {
        WindowDriver d;
        TMainForm& w = d.w();
        // QFontInfo gives the family really used and QFont only the one requested, so comparing
        // the resolved names holds whichever font of the list is installed.
        const QString pageFamily = QFontInfo(PageFont()).family();
        QCOMPARE(QFontInfo(w.font()).family(), pageFamily);
        QCOMPARE(QFontInfo(w.SideABEdit->font()).family(), pageFamily);
        QCOMPARE(w.font().pixelSize(), 11);
        // Only the families of this copy are replaced. It serves to learn which serif font the
        // list resolves to here.
        QFont serif = PageFont();
        serif.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QCOMPARE(QFontInfo(w.AngleAlphaCheckBox->font()).family(), QFontInfo(serif).family());
        QCOMPARE(w.AngleAlphaCheckBox->font().pixelSize(), 17);
        QCOMPARE(w.ResultsRichEdit->document()->defaultFont().families(), PageFont().families());
    }

    void methodListFollowsCheckBoxes_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("nothing") << QStringList{} << QStringList{Placeholder};
        QTest::newRow("three sides")
            << QStringList{"SideAB", "SideBC", "SideAC"} << QStringList{ByThreeSides};
        // Alpha lies between AB and AC, so ticking it adds the two-sides method, listed before the
        // three-sides one.
        QTest::newRow("three sides and alpha")
            << QStringList{"SideAB", "SideBC", "SideAC", "AngleAlpha"}
            << QStringList{ByTwoSides, ByThreeSides};
        QTest::newRow("two angles only")
            << QStringList{"AngleAlpha", "AngleBeta"} << QStringList{Placeholder};
        // BC lies opposite alpha, yet the method applies: two angles fix the third, since the
        // three add up to 180 degrees.
        QTest::newRow("two angles and a side not between them")
            << QStringList{"AngleAlpha", "AngleBeta", "SideBC"} << QStringList{BySide};
        // Here AC is missing, so alpha is not enclosed by the two known sides and no method is
        // offered.
        QTest::newRow("alpha with AB and BC")
            << QStringList{"AngleAlpha", "SideAB", "SideBC"} << QStringList{Placeholder};
        QTest::newRow("three points")
            << QStringList{"PointA", "PointB", "PointC"} << QStringList{ByPoints};
        QTest::newRow("two points") << QStringList{"PointA", "PointB"} << QStringList{Placeholder};
        QTest::newRow("everything")
            << QStringList{"SideAB",     "SideBC", "SideAC", "AngleAlpha", "AngleBeta",
                           "AngleGamma", "PointA", "PointB", "PointC"}
            << QStringList{BySide, ByTwoSides, ByThreeSides, ByPoints};
    }
    void methodListFollowsCheckBoxes() {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, methods);
        WindowDriver d;
        // The row's short name plus "CheckBox" must equal the widget's object name, or findChild
        // returns null.
        for (const QString& name : ticked)
            d.click(d.w().findChild<QCheckBox*>(name + "CheckBox"));
        QCOMPARE(d.methodTexts(), methods);
        const bool enabled = methods != QStringList{Placeholder};
        QCOMPARE(d.w().ApplicableMethodsListBox->isEnabled(), enabled);
        QCOMPARE(d.w().SolveTriangleButton->isEnabled(), enabled);
        // Even when methods are offered, none is selected in advance.
        QVERIFY(d.w().ApplicableMethodsListBox->selectedItems().isEmpty());
        // The solver's flags mirror the boxes.
        QCOMPARE(d.w().Solver().DefinedAB, ticked.contains("SideAB"));
        QCOMPARE(d.w().Solver().DefinedC, ticked.contains("PointC"));
    }

    void tickingAnotherBoxClearsTheSelection() {
        WindowDriver d;
        TMainForm& w = d.w();
        for (QCheckBox* box :
             {w.SideABCheckBox, w.SideBCCheckBox, w.SideACCheckBox, w.AngleAlphaCheckBox})
            d.click(box);
        QListWidget* list = w.ApplicableMethodsListBox;
        // The click goes to the viewport because item views take mouse events there and
        // visualItemRect uses its coordinates. Item 1 is the three-sides method, after the
        // two-sides one at item 0.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), ByThreeSides);
        d.type(w.SideABEdit, "7"); // typing leaves the list alone
        QCOMPARE(list->selectedItems().size(), 1);
        // Point A alone makes no new method available, so the texts stay the same and only the
        // selection is lost.
        d.click(w.PointACheckBox);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(d.methodTexts(), (QStringList{ByTwoSides, ByThreeSides}));
    }

    void newResetsEverythingAndKeepsThePage() {
        WindowDriver d;
        TMainForm& w = d.w();
        d.enterSides("3", "4", "5");
        // Moved off index 0 so that the return to it after New can be seen.
        w.AnglesMeasureComboBox->setCurrentIndex(1);
        d.solve();
        QVERIFY(!d.report().isEmpty());
        // The results page is brought to the front to show that New empties it without switching
        // back to the source data.
        w.PageControl->setCurrentWidget(w.ResultsTab);

        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);

        QCOMPARE(w.PageControl->currentWidget(), w.ResultsTab);
        QVERIFY(d.report().isEmpty());
        for (QCheckBox* box : w.InputGroupBox->findChildren<QCheckBox*>())
            QVERIFY(!box->isChecked());
        for (QLineEdit* edit : w.InputGroupBox->findChildren<QLineEdit*>())
            QCOMPARE(edit->text(), QStringLiteral("0"));
        QCOMPARE(w.AnglesMeasureComboBox->currentIndex(), 0);
        QCOMPARE(d.methodTexts(), QStringList{Placeholder});
        QVERIFY(!w.SolveTriangleButton->isEnabled());
        QVERIFY(!w.Solver().DefinedAB);
    }

    void newAfterARejectedNumberLeavesItBlackAndZero() {
        WindowDriver d;
        TMainForm& w = d.w();
        // The second side is BC, so "x" makes the solve mark that edit red, which the next check
        // confirms before New is triggered.
        d.enterSides("3", "x", "5");
        d.solve();
        QCOMPARE(w.SideBCEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
        w.FileNewAction->trigger();
        QCOMPARE(w.SideBCEdit->text(), QStringLiteral("0"));
        QCOMPARE(w.SideBCEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    void ctrlNAtStartChangesNothing() {
        WindowDriver d;
        TMainForm& w = d.w();
        // Taken before the key press, because New also resets the text colour and must leave it as
        // it was on an untouched window.
        const QPalette before = w.SideABEdit->palette();
        w.SideABEdit->setFocus();
        QTest::keyClick(w.SideABEdit, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.SideABEdit->text(), QStringLiteral("0"));
        QCOMPARE(w.SideABEdit->palette().color(QPalette::Text), before.color(QPalette::Text));
        QCOMPARE(d.methodTexts(), QStringList{Placeholder});
        QVERIFY(d.messages.empty());
    }

    // Ctrl+N works with the focus in an edit box, not only on the window.
    void ctrlNWorksFromAnEditBox() {
        WindowDriver d;
        TMainForm& w = d.w();
        d.click(w.SideABCheckBox);
        // Point C's box stays unticked, so this also shows that New clears edits whose value is
        // not in use.
        d.type(w.PointCYEdit, "12");
        QTest::keyClick(w.PointCYEdit, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!w.SideABCheckBox->isChecked());
        QCOMPARE(w.PointCYEdit->text(), QStringLiteral("0"));
    }

    // An exception escaping a handler is shown in the error box and the program goes on.
    void handlerFailureIsShownAndTheProgramGoesOn() {
        WindowDriver d;
        TMainForm& w = d.w();
        // Sides 1, 1 and 5 form no triangle, since 1 + 1 is less than 5, so the solve fails.
        d.enterSides("1", "1", "5");
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Error);
        QCOMPARE(d.messages[0].buttons, MessageBoxButtons::Ok);
        QCOMPARE(d.messages[0].text,
                 QStringLiteral("Произошла внутренняя ошибка :\n"
                                "Треугольник с заданными параметрами существовать не может"));
        QVERIFY(d.report().isEmpty());

        // With AC at 1.5 the sides fit, as 1 + 1 exceeds 1.5, and the same window can solve again.
        d.type(w.SideACEdit, "1.5");
        d.solve();
        // Messages accumulate in the driver, so a count still at one means the second solve raised
        // no error.
        QCOMPARE(d.messages.size(), size_t(1));
        QVERIFY(!d.report().isEmpty());
    }
};

// This makes a plain QApplication, not a GuardedApplication, so the error box in the failure test
// does not depend on that class.
QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
