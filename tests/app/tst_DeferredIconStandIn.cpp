// DeferredIcon where Qt has no SVG icon engine, as in the Windows build: there the file gives a
// null icon, and the pixmaps rendered at build time stand in for every size. The icon is given a
// null icon in place of the file's (CountingIcon) wherever the engine is at hand, and the pixels
// expected are the engine's (EngineRendering.h).
#include "BuiltImages.h"
#include "DeferredIcon.h"
#include "EngineRendering.h"

#include <QPainter>
#include <QTest>

namespace {

// A DeferredIcon whose file gives nothing, as where there is no SVG icon engine, and which
// counts how often it is read.
class CountingIcon : public DeferredIcon {
public:
    using DeferredIcon::DeferredIcon;

    mutable int Loads = 0;

protected:
    QIcon Load(const QString&) const override {
        ++Loads;
        return QIcon();
    }
};

QImage Pixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the SVG icon engine renders from `file` at `from` pixels, scaled to `side` as Qt scales
// a pixmap.
QImage Expected(const QString& file, int from, int side) {
    const QPixmap rendering = QPixmap::fromImage(EngineRendering(file, from));
    return Pixels(
        rendering.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
}

// What the icon paints over `side` pixels square into a transparent image of that many pixels
// times `ratio`, at that device pixel ratio.
QImage Painted(DeferredIcon& icon, int side, int ratio) {
    QImage image(side * ratio, side * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, side, side), QIcon::Normal, QIcon::Off);
    painter.end();
    return Pixels(image);
}

const QString ProgramIcon = QStringLiteral(":/images/kelvora.svg");
const QString SaveIcon = QStringLiteral(":/images/filesave.svg");

QByteArray Rendered(const QString& file) {
    return file == ProgramIcon ? ProgramIconPixmaps() : FileSaveIconPixmaps();
}

} // namespace

class tst_DeferredIconStandIn : public QObject {
    Q_OBJECT

private slots:
    // A stand-in for a size is the smallest held pixmap that is not smaller, else the largest,
    // scaled to the size. The held sizes are those app/CMakeLists.txt has rendered.
    void StandIn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("from"); // the held size that stands in
        const auto held = [](const QString& file, std::initializer_list<int> sides) {
            for (const int side : sides)
                QTest::addRow("%s %d px held", qPrintable(file), side) << file << side << side;
        };
        held(ProgramIcon, {16, 24, 32, 48, 64, 96, 128, 192, 256});
        held(SaveIcon, {16, 20, 24, 32});
        const struct {
            QString file;
            int side;
            int from;
        } others[] = {
            {ProgramIcon, 8, 16},    {ProgramIcon, 20, 24},   {ProgramIcon, 40, 48},
            {ProgramIcon, 129, 192}, {ProgramIcon, 300, 256}, {ProgramIcon, 512, 256},
            {SaveIcon, 18, 20},      {SaveIcon, 31, 32},      {SaveIcon, 33, 32},
            {SaveIcon, 64, 32},
        };
        for (const auto& [file, side, from] : others)
            QTest::addRow("%s %d px from %d", qPrintable(file), side, from) << file << side << from;
    }

    void StandIn() {
        QFETCH(QString, file);
        QFETCH(int, side);
        QFETCH(int, from);
        CountingIcon icon(file, Rendered(file));
        const QImage expected = Expected(file, from, side);
        QCOMPARE(expected.size(), QSize(side, side));
        const QSize size(side, side);
        QCOMPARE(Pixels(icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage()), expected);
        QCOMPARE(icon.actualSize(size, QIcon::Normal, QIcon::Off), size);
        QCOMPARE(Painted(icon, side, 1), expected);
    }

    // At 200 % a 32-pixel icon is asked for at 64 device pixels, through QIcon::pixmap and
    // through a painter on a device of that ratio.
    void StandInAtRatio2_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("from");
        QTest::addRow("program icon 32 px") << ProgramIcon << 32 << 64;
        QTest::addRow("program icon 128 px") << ProgramIcon << 128 << 256;
        QTest::addRow("program icon 200 px") << ProgramIcon << 200 << 256;
        QTest::addRow("menu icon 16 px") << SaveIcon << 16 << 32;
        QTest::addRow("menu icon 20 px") << SaveIcon << 20 << 32;
    }

    void StandInAtRatio2() {
        QFETCH(QString, file);
        QFETCH(int, side);
        QFETCH(int, from);
        const QImage expected = Expected(file, from, 2 * side);
        const QIcon icon(new CountingIcon(file, Rendered(file)));
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 2.0);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(Pixels(pixmap.toImage()), expected);
        CountingIcon painted(file, Rendered(file));
        QCOMPARE(Painted(painted, side, 2), expected);
    }

    // The held sizes and what they report need no file; anything else reads it once, though it
    // gives nothing.
    void ReadsTheFileOnce() {
        CountingIcon icon(SaveIcon, FileSaveIconPixmaps());
        QVERIFY(!icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off).isNull());
        QCOMPARE(icon.availableSizes(QIcon::Normal, QIcon::Off), QIcon(SaveIcon).availableSizes());
        QCOMPARE(icon.Loads, 0);
        for (int i = 0; i < 5; ++i) {
            const QImage standIn =
                Pixels(icon.pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off).toImage());
            QCOMPARE(standIn.size(), QSize(18, 18));
            QCOMPARE(Painted(icon, 18, 1), standIn);
            QVERIFY(!icon.pixmap(QSize(20, 20), QIcon::Disabled, QIcon::Off).isNull());
            QCOMPARE(icon.actualSize(QSize(18, 18), QIcon::Normal, QIcon::Off), QSize(18, 18));
            QVERIFY(icon.availableSizes(QIcon::Disabled, QIcon::Off).isEmpty());
        }
        QCOMPARE(icon.Loads, 1);
    }
};

QTEST_MAIN(tst_DeferredIconStandIn)
#include "tst_DeferredIconStandIn.moc"
