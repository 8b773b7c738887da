// Reading the typed numbers: how the window marks, reports and stores what it reads.
#include "WindowDriver.h"

#include <QComboBox>

// Drives the main window through text boxes, tick boxes and the unit list, runs a solve, and then
// checks three places where the result shows: the numbers held by the solver, the messages
// collected by the driver, and the text colour of the boxes. Reading stops at the first bad
// number, so the tests look both at what was stored before it and at what stayed untouched after
// it. Each test fixes the locale first and then builds a window of its own, so no typed text or
// colour carries over.
class SourceInputTest : public QObject {
    Q_OBJECT

private slots:
    // Both separators are tried in both locales: the foreign one has to be refused, not skipped
    // over or taken as the end of the number.
    void windowReadsInItsLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("point locale, point") << PointLocale() << "2.5" << true;
        QTest::newRow("point locale, comma") << PointLocale() << "2,5" << false;
        QTest::newRow("comma locale, comma") << CommaLocale() << "2,5" << true;
        QTest::newRow("comma locale, point") << CommaLocale() << "2.5" << false;
    }
    void windowReadsInItsLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Declared before the driver, so the window is built under this locale and is gone before
        // the scope ends.
        LocaleScope scope(locale);
        WindowDriver d;
        TMainForm& w = d.w();
        tickSides(d);
        d.type(w.SideABEdit, text);
        d.type(w.SideBCEdit, "2");
        d.type(w.SideACEdit, "2");
        d.solve();
        if (accepted) {
            // 2.5 has an exact binary form, so comparing with == is sound here.
            QVERIFY(w.Solver().AB == 2.5L);
            QVERIFY(d.messages.empty());
            QCOMPARE(w.SideABEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
        } else {
            QCOMPARE(d.messages.size(), size_t(1));
            QCOMPARE(d.messages[0].kind, MessageBoxKind::Warning);
            QCOMPARE(d.messages[0].text,
                     QStringLiteral("Неверное значение стороны AB : \"%1\"").arg(text));
            QCOMPARE(w.SideABEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
            QVERIFY(d.report().isEmpty());
        }
    }

    void emptyTickedBoxIsRejectedWithEmptyQuotes() {
        LocaleScope scope(PointLocale());
        WindowDriver d;
        tickSides(d);
        // AB and AC keep the text the window starts with, so the test relies on that text reading
        // as a number.
        d.type(d.w().SideBCEdit, "");
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].text, QStringLiteral("Неверное значение стороны BC : \"\""));
    }

    void onlyTheFirstBadNumberIsReported() {
        LocaleScope scope(PointLocale());
        WindowDriver d;
        TMainForm& w = d.w();
        tickSides(d);
        d.click(w.AngleAlphaCheckBox);
        d.type(w.SideABEdit, "abc");
        d.type(w.AngleAlphaEdit, "def");
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QVERIFY(d.messages[0].text.contains(QStringLiteral("стороны AB")));
        QCOMPARE(w.SideABEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
        // Alpha is ticked and just as wrong as AB, so a red Alpha box would mean that reading went
        // on after the first failure.
        QVERIFY(w.AngleAlphaEdit->palette().color(QPalette::Text) != QColor(255, 0, 0));
    }

    void anUntickedBadNumberIsIgnored() {
        LocaleScope scope(PointLocale());
        WindowDriver d;
        TMainForm& w = d.w();
        tickSides(d);
        d.type(w.SideABEdit, "3");
        d.type(w.SideBCEdit, "4");
        d.type(w.SideACEdit, "5");
        // Point A is never ticked. The sides 3, 4, 5 form a triangle, so the report checked below
        // shows that the solve ran to its end despite this text.
        d.type(w.PointAXEdit, "not a number");
        d.solve();
        QVERIFY(d.messages.empty());
        QVERIFY(w.Solver().AX == 0.0L);
        QVERIFY(!d.report().isEmpty());
    }

    // X of a point is stored before its bad Y is reported; what comes after keeps its value.
    void storesUpToTheBadNumber() {
        LocaleScope scope(PointLocale());
        WindowDriver d;
        TMainForm& w = d.w();
        for (QCheckBox* box : {w.PointACheckBox, w.PointBCheckBox, w.PointCCheckBox})
            d.click(box);
        d.type(w.PointAXEdit, "1.5");
        d.type(w.PointAYEdit, "y?");
        // A good number on purpose: if BX is still 0 afterwards, the cause can only be that
        // reading stopped at the Y of A.
        d.type(w.PointBXEdit, "9");
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].text,
                 QStringLiteral("Неверное значение координата Y точки A : \"y?\""));
        QVERIFY(w.Solver().AX == 1.5L);
        QVERIFY(w.Solver().BX == 0.0L);
    }

    void anglesAreConvertedByTheChosenUnit_data() {
        QTest::addColumn<int>("unit");
        // The row's number is the index chosen in the unit list, 0 or 1.
        QTest::newRow("degrees") << 0;
        QTest::newRow("radians") << 1;
    }
    void anglesAreConvertedByTheChosenUnit() {
        QFETCH(int, unit);
        LocaleScope scope(PointLocale());
        WindowDriver d;
        TMainForm& w = d.w();
        for (QCheckBox* box : {w.SideABCheckBox, w.SideACCheckBox, w.AngleAlphaCheckBox})
            d.click(box);
        d.type(w.SideABEdit, "1");
        d.type(w.SideACEdit, "1");
        d.type(w.AngleAlphaEdit, "90");
        w.AnglesMeasureComboBox->setCurrentIndex(unit);
        d.solve();
        // The angle is an input of the method, so the solver keeps the value read.
        const long double expected =
            unit == 0 ? 90.0L * (3.141592653589793238462643383279502884L / 180.0L) : 90.0L;
        // Exact equality holds only if the window rounds as the expected value does, with pi / 180
        // formed first and then multiplied by 90. Another order of operations may differ in the
        // last bit.
        QVERIFY(w.Solver().Alpha == expected);
    }

    void typingTurnsARedBoxBlack() {
        LocaleScope scope(PointLocale());
        WindowDriver d;
        TMainForm& w = d.w();
        tickSides(d);
        d.type(w.SideACEdit, "?");
        d.solve();
        QCOMPARE(w.SideACEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
        QTest::keyClick(w.SideACEdit, Qt::Key_X); // still not a number
        QCOMPARE(w.SideACEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
        // The text is still wrong, so red returns: black after a key press means only that the box
        // was edited, not that its text was accepted.
        d.solve();
        QCOMPARE(w.SideACEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

private:
    // A click toggles a box, so this is called once per window; a second call would untick the
    // sides. It is no slot, so Qt Test does not run it as a test.
    static void tickSides(WindowDriver& d) {
        for (QCheckBox* box : {d.w().SideABCheckBox, d.w().SideBCCheckBox, d.w().SideACCheckBox})
            d.click(box);
    }
};

QTEST_MAIN(SourceInputTest)
#include "tst_SourceInput.moc"
