// The window icon's pixmaps prepared at build time against what Qt's SVG icon engine renders
// from the same file when the program runs: every size the program holds, and sizes it does not
// hold, must give the same pixels.
#include "BuiltImages.h"
#include "DeferredIcon.h"

#include <QTest>

namespace {

const QString IconFile = QStringLiteral(":/images/kelvora.svg");

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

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

    void SizesAsTheFileReports() {
        DeferredIcon held(IconFile, ProgramIconPixmaps());
        QCOMPARE(held.availableSizes(QIcon::Normal, QIcon::Off), QIcon(IconFile).availableSizes());
    }
};

QTEST_MAIN(tst_DeferredIcon)
#include "tst_DeferredIcon.moc"
