// DeferredIcon where Qt has no SVG icon engine, as in the Windows build: there the file gives a
// null icon, and the pixmaps rendered at build time stand in for every size. Here the SVG icon
// engine is at hand, so the icon is given a null icon in place of the file's (CountingIcon), and
// the engine renders the pixels expected.
#include "BuiltImages.h"
#include "DeferredIcon.h"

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

const QString SaveIcon = QStringLiteral(":/images/filesave.svg");

} // namespace

class tst_DeferredIconStandIn : public QObject {
    Q_OBJECT

private slots:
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
