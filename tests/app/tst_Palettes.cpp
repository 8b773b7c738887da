// Kelvora's windows under light, dark and high-contrast palettes: the colours the typed numbers,
// a rejected number, the report, the About description and the triangle picture are drawn in,
// read from the rendered pixels, and their contrast against what they stand on.
#include "AboutBoxUnit.h"
#include "InkPicture.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines (WCAG 2) define them.
double Luminance(const QColor& color) {
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette with the given text and surface colours; the shades between come from them.
QPalette MakePalette(QColor text, QColor window, QColor base, QColor highlight) {
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120),
                     text, text, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// The application's own palette as the test starts: the light default.
QPalette& LightPalette() {
    static QPalette light;
    return light;
}

QPalette NamedPalette(const QString& name) {
    if (name == u"light")
        return LightPalette();
    if (name == u"light tinted") // light, with a cream page: not to be turned into paper
        return MakePalette(Qt::black, QColor(230, 225, 210), QColor(255, 250, 230),
                           QColor(48, 140, 198));
    if (name == u"dark") // Breeze Dark's colours
        return MakePalette(QColor(239, 240, 241), QColor(49, 54, 59), QColor(35, 38, 41),
                           QColor(61, 174, 233));
    if (name == u"dark grey") // a grey dark scheme, where pure red reads poorly
        return MakePalette(QColor(226, 226, 226), QColor(83, 83, 85), QColor(61, 61, 61),
                           QColor(42, 111, 184));
    if (name == u"dark charcoal") // pure red reads at 3.02 : 1 on its boxes, just above 3 : 1
        return MakePalette(QColor(230, 230, 230), QColor(45, 45, 45), QColor(54, 54, 54),
                           QColor(42, 111, 184));
    if (name == u"high contrast") // white on black
        return MakePalette(Qt::white, Qt::black, Qt::black, QColor(0, 255, 255));
    qFatal("no palette named %s", qPrintable(name));
}

bool IsLight(const QString& name) {
    return name.startsWith(u"light");
}

// What a piece of a window shows: the colour most of its pixels have (what it stands on) and,
// among the others, the one that stands out most from it (its ink).
struct Shown {
    QColor ink;
    QColor background;
};

Shown ShownIn(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    QColor ink = QColor::fromRgb(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (Contrast(QColor::fromRgb(it.key()), QColor::fromRgb(background)) >
            Contrast(ink, QColor::fromRgb(background)))
            ink = QColor::fromRgb(it.key());
    return {ink, QColor::fromRgb(background)};
}

// The piece as its window draws it, within a margin that leaves out its frame.
Shown ShownOn(QWidget* piece, int margin) {
    QWidget* window = piece->window();
    const QRect area(piece->mapTo(window, QPoint(margin, margin)),
                     piece->size() - QSize(2 * margin, 2 * margin));
    return ShownIn(window->grab(area).toImage());
}

void SolveThreeFourFive(WindowDriver& d) {
    d.enterThreeFourFive();
    d.solve();
    QCOMPARE(d.reportTexts().value(1), QStringLiteral("\tAB = 3.00"));
}

} // namespace

class tst_Palettes : public QObject {
    Q_OBJECT

private:
    // The typed number, the report and the picture of a solved 3-4-5 window, as shown.
    struct Solved {
        Shown typed;
        Shown report;
        Shown picture;
    };
    static Solved Look(WindowDriver& d) {
        TMainForm& w = d.w();
        Solved seen;
        w.PageControl->setCurrentWidget(w.SourceDataTab);
        seen.typed = ShownOn(w.SideABEdit, 3);
        seen.picture = ShownOn(w.TriangleImage, 0);
        w.PageControl->setCurrentWidget(w.ResultsTab);
        seen.report = ShownOn(w.ResultsRichEdit->viewport(), 0);
        return seen;
    }

    // Where the palette is light, the fixed colours are shown exactly; everywhere the text
    // reads at 4.5 : 1 and the picture's lines at 3 : 1.
    static void CheckReadable(const Solved& seen, const QString& name) {
        const QPalette palette = NamedPalette(name);
        if (IsLight(name)) {
            QCOMPARE(seen.typed.ink, QColor(0, 0, 0));
            QCOMPARE(seen.typed.background, palette.color(QPalette::Base));
            QCOMPARE(seen.report.ink, QColor(0, 0, 0));
            QCOMPARE(seen.report.background, palette.color(QPalette::Base));
            QCOMPARE(seen.picture.ink, QColor(0, 0, 0));
        } else {
            QCOMPARE(seen.typed.ink, palette.color(QPalette::Text));
            QCOMPARE(seen.report.ink, QColor(0, 0, 0));
            QCOMPARE(seen.report.background, QColor(255, 255, 255)); // a page of paper
            QCOMPARE(seen.picture.ink, palette.color(QPalette::WindowText));
        }
        QVERIFY2(Contrast(seen.typed.ink, seen.typed.background) >= 4.5,
                 qPrintable(QString::number(Contrast(seen.typed.ink, seen.typed.background))));
        QVERIFY(Contrast(seen.report.ink, seen.report.background) >= 4.5);
        QVERIFY2(Contrast(seen.picture.ink, seen.picture.background) >= 3.0,
                 qPrintable(QString::number(Contrast(seen.picture.ink, seen.picture.background))));
    }

    static void AddPalettes() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"light", "light tinted", "dark", "dark grey", "dark charcoal", "high contrast"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(PointLocale());
        LightPalette() = QApplication::palette();
        QCOMPARE(LightPalette().color(QPalette::Base), QColor(255, 255, 255));
    }
    void cleanup() { QApplication::setPalette(LightPalette()); }

    void solvedWindowReads_data() { AddPalettes(); }
    void solvedWindowReads() {
        QFETCH(QString, name);
        QApplication::setPalette(NamedPalette(name));
        WindowDriver d;
        SolveThreeFourFive(d);
        // The report keeps the document's black, whatever the screen shows.
        for (const ReportLine& line : d.report())
            QCOMPARE(line.color, QColor(0, 0, 0));
        CheckReadable(Look(d), name);
        if (IsLight(name))
            QCOMPARE(d.w().SideABEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    void rejectedNumberIsClearlyRed_data() { AddPalettes(); }
    void rejectedNumberIsClearlyRed() {
        QFETCH(QString, name);
        QApplication::setPalette(NamedPalette(name));
        WindowDriver d;
        // Upright letters: some of their pixels are wholly in the font's colour.
        d.enterSides(QStringLiteral("HH"), QStringLiteral("4"), QStringLiteral("5"));
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        const Shown seen = ShownOn(d.w().SideABEdit, 3);
        if (IsLight(name))
            QCOMPARE(seen.ink, QColor(255, 0, 0));
        // Where pure red already reads at 3 : 1 on the box, it is shown as it is.
        const QColor box = NamedPalette(name).color(QPalette::Base);
        if (Contrast(QColor(255, 0, 0), box) >= 3.0)
            QCOMPARE(seen.ink, QColor(255, 0, 0));
        QCOMPARE(seen.ink.hue(), 0);
        QVERIFY2(seen.ink.hsvSaturation() >= 160, qPrintable(seen.ink.name()));
        QVERIFY2(Contrast(seen.ink, seen.background) >= 3.0,
                 qPrintable(QString::number(Contrast(seen.ink, seen.background))));
    }

    void aboutDescriptionReads_data() { AddPalettes(); }
    void aboutDescriptionReads() {
        QFETCH(QString, name);
        const QPalette palette = NamedPalette(name);
        QApplication::setPalette(palette);
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const Shown seen = ShownOn(box.AboutBoxRichEdit->viewport(), 0);
        const QColor page = IsLight(name) ? palette.color(QPalette::Base) : QColor(255, 255, 255);
        QCOMPARE(seen.background, page);
        QVERIFY2(Contrast(seen.ink, seen.background) >= 4.5, qPrintable(seen.ink.name()));
    }

    // A desktop switching palettes while the program runs: every piece follows at once, and
    // coming back shows the first palette's colours again.
    void paletteChangeIsFollowed_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("light, dark, light") << QStringList{"light", "dark", "light"};
        QTest::newRow("tinted, contrast, tinted")
            << QStringList{"light tinted", "high contrast", "light tinted"};
        QTest::newRow("dark, high contrast") << QStringList{"dark", "high contrast"};
    }
    void paletteChangeIsFollowed() {
        QFETCH(QStringList, names);
        QApplication::setPalette(NamedPalette(names.first()));
        WindowDriver d;
        SolveThreeFourFive(d);
        for (const QString& name : names) {
            QApplication::setPalette(NamedPalette(name));
            // Qt hands the new palette to the windows through the event loop.
            QTRY_COMPARE(d.w().palette().color(QPalette::Base),
                         NamedPalette(name).color(QPalette::Base));
            CheckReadable(Look(d), name);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after changing to ") + name));
        }
    }

    // The saved report carries the document's colours, not the screen's.
    void savedReportIsTheSame() {
        QTemporaryDir dir;
        QList<QByteArray> saved;
        for (const char* name : {"light", "dark", "high contrast"}) {
            QApplication::setPalette(NamedPalette(QString::fromLatin1(name)));
            WindowDriver d;
            SolveThreeFourFive(d);
            d.saveAs = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".rtf"));
            d.w().FileSaveReportAction->trigger();
            QFile file(*d.saveAs);
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved << file.readAll();
        }
        QVERIFY(!saved.first().isEmpty());
        QCOMPARE(saved[1], saved[0]);
        QCOMPARE(saved[2], saved[0]);
    }
};

QTEST_MAIN(tst_Palettes)
#include "tst_Palettes.moc"
