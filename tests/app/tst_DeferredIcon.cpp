// The window icon's and the menu icons' pixmaps prepared at build time against what Qt's SVG icon
// engine renders from the same file when the program runs: every size the program holds, and
// sizes it does not hold, must give the same pixels. Where there is no SVG icon engine (here a
// file that gives nothing), the held pixmaps stand in.
#include "BuiltImages.h"
#include "DeferredIcon.h"
#include "EngineRendering.h"

#include <QPainter>
#include <QTest>

namespace {

const QString IconFile = QStringLiteral(":/images/kelvora.svg");

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Skips a case that compares with the SVG icon engine as the program runs.
#define SKIP_WITHOUT_SVG_ICON_ENGINE()                                                             \
    if (!HasSvgIconEngine())                                                                       \
    QSKIP("Qt for Windows has no SVG module, so no SVG icon engine to compare with; "              \
          "tst_DeferredIconStandIn checks the stand-ins against the build's renderings")

} // namespace

class tst_DeferredIcon : public QObject {
    Q_OBJECT

private slots:
    void SameAsSvgEngine_data() {
        QTest::addColumn<int>("side");
        // The sizes held (those the window system is given at scales 1, 1.5 and 2), and two that
        // are rendered from the file on demand.
        for (const int side : {16, 24, 32, 48, 64, 96, 128, 192, 256, 20, 300})
            QTest::addRow("%d px", side) << side;
    }

    void SameAsSvgEngine() {
        SKIP_WITHOUT_SVG_ICON_ENGINE();
        QFETCH(int, side);
        const QIcon file(IconFile);
        QVERIFY(!file.isNull());
        DeferredIcon held(IconFile, ProgramIconPixmaps());
        const QSize size(side, side);
        const QImage expected = Pixels(file.pixmap(size, 1.0));
        QCOMPARE(expected.size(), size);
        QCOMPARE(Pixels(held.pixmap(size, QIcon::Normal, QIcon::Off)), expected);
        QCOMPARE(Pixels(held.pixmap(size, QIcon::Disabled, QIcon::Off)),
                 Pixels(file.pixmap(size, 1.0, QIcon::Disabled)));
    }

    void MenuIconsSameAsSvgEngine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("rendered");
        QTest::addColumn<int>("side");
        const std::pair<const char*, QByteArray> icons[] = {
            {":/images/filenew.svg", FileNewIconPixmaps()},
            {":/images/filesave.svg", FileSaveIconPixmaps()},
            {":/images/helpindex.svg", HelpIndexIconPixmaps()},
        };
        for (const auto& [file, rendered] : icons)
            for (const int side : {16, 20, 24, 32, 18})
                QTest::addRow("%s %d px", file, side)
                    << QString::fromLatin1(file) << rendered << side;
    }

    void MenuIconsSameAsSvgEngine() {
        SKIP_WITHOUT_SVG_ICON_ENGINE();
        QFETCH(QString, file);
        QFETCH(QByteArray, rendered);
        QFETCH(int, side);
        DeferredIcon held(file, rendered);
        const QSize size(side, side);
        const QImage expected = Pixels(QIcon(file).pixmap(size, 1.0));
        QCOMPARE(expected.size(), size);
        QCOMPARE(Pixels(held.pixmap(size, QIcon::Normal, QIcon::Off)), expected);
    }

    // Without an SVG engine: a held size as the engine rendered it, another size scaled from the
    // nearest held one, a disabled look that differs, and something painted. A file that gives
    // nothing stands for one: a missing SVG file, which the SVG icon engine reports null, or a
    // file that Qt's pixmap icon engine takes but cannot read, as it takes every SVG file where
    // there is no SVG icon engine.
    void StandInWithoutSvgEngine_data() {
        QTest::addColumn<QString>("file");
        QTest::addRow("missing SVG file") << QStringLiteral(":/images/no such icon.svg");
        QTest::addRow("unread by the pixmap engine") << QStringLiteral(":/images/no such icon.png");
    }
    void StandInWithoutSvgEngine() {
        QFETCH(QString, file);
        DeferredIcon held(file, FileSaveIconPixmaps());
        const QImage engine20 = EngineRendering(QStringLiteral(":/images/filesave.svg"), 20)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(Pixels(held.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off)), engine20);
        const QImage scaled = Pixels(held.pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
        QCOMPARE(scaled.size(), QSize(18, 18));
        QCOMPARE(scaled, Pixels(QPixmap::fromImage(engine20).scaled(18, 18, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation)));
        QCOMPARE(held.actualSize(QSize(18, 18), QIcon::Normal, QIcon::Off), QSize(18, 18));
        const QImage disabled = Pixels(held.pixmap(QSize(20, 20), QIcon::Disabled, QIcon::Off));
        QCOMPARE(disabled.size(), QSize(20, 20));
        QVERIFY(disabled != engine20);
        QImage painted(20, 20, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        held.paint(&painter, painted.rect(), QIcon::Normal, QIcon::Off);
        painter.end();
        QCOMPARE(painted, engine20);
    }

    void SizesAsTheFileReports() {
        DeferredIcon held(IconFile, ProgramIconPixmaps());
        QCOMPARE(held.availableSizes(QIcon::Normal, QIcon::Off), QIcon(IconFile).availableSizes());
    }
};

QTEST_MAIN(tst_DeferredIcon)
#include "tst_DeferredIcon.moc"
