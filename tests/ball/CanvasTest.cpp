// The ball's drawing surface at the device pixel ratios of scaled screens: at 1 it draws
// exactly the pixels it always drew, at other ratios it draws at the screen's resolution inside
// the area it reports, and erasing leaves nothing behind.
#include "Canvas.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>

namespace {
const QColor skyBlue(166, 202, 240);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QSize canvasSize(100, 90);
// The ball of radius 40 of the window, as a canvas of canvasSize draws it.
constexpr int left = 10, top = 5, right = 90, bottom = 85;

void drawBall(Canvas& canvas, QColor pen, QColor brush) {
    canvas.setPenColor(pen);
    canvas.setBrushColor(brush);
    canvas.setBrushStyle(Qt::SolidPattern);
    canvas.ellipse(left, top, right, bottom);
}

// Bounding box of the pixels that are not sky blue.
QRect drawnArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != skyBlue) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// Number of black pixels from the left edge of the drawn area inwards along its middle row.
int outlineWidth(const QImage& image, const QRect& drawn) {
    const int y = drawn.center().y();
    int width = 0;
    while (image.pixelColor(drawn.left() + width, y) == black) {
        ++width;
    }
    return width;
}
} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void ballAtRatioOneIsAsBefore();
    void ballAtRatio_data();
    void ballAtRatio();
    void outlineAtRatioTwoIsNotEnlarged();
    void resizeToAnotherRatioKeepsTheBall();
};

void CanvasTest::ballAtRatioOneIsAsBefore() {
    // ball-1x.png is the ball as the canvas drew it before it knew about pixel ratios.
    const QImage before(QFINDTESTDATA("ball-1x.png"));
    QVERIFY(!before.isNull());
    Canvas canvas(canvasSize, 1.0, skyBlue);
    drawBall(canvas, black, red);
    QCOMPARE(canvas.image().convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));
}

void CanvasTest::ballAtRatio_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
    }
}

void CanvasTest::ballAtRatio() {
    QFETCH(qreal, ratio);
    Canvas canvas(canvasSize, ratio, skyBlue);
    QRect reported;
    canvas.setChangeHandler([&](const QRect& area) { reported = area; });
    drawBall(canvas, black, red);

    const QImage& image = canvas.image();
    QCOMPARE(image.size(), canvasSize * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(reported, QRect(left, top, right - left, bottom - top));
    // Inside the reported area in device pixels, which the window repaints, and filling it up
    // to a device pixel on each side.
    const QRect device(QPoint(std::floor(left * ratio), std::floor(top * ratio)),
                       QPoint(std::ceil(right * ratio) - 1, std::ceil(bottom * ratio) - 1));
    const QRect drawn = drawnArea(image);
    QVERIFY2(device.contains(drawn), qPrintable(QString("drawn %1,%2 %3x%4")
                                                    .arg(drawn.x())
                                                    .arg(drawn.y())
                                                    .arg(drawn.width())
                                                    .arg(drawn.height())));
    QVERIFY(drawn.width() >= device.width() - 2 && drawn.height() >= device.height() - 2);
    // The outline is one logical pixel wide, in whole device pixels.
    const int outline = outlineWidth(image, drawn);
    QVERIFY2(outline >= std::floor(ratio) && outline <= std::ceil(ratio),
             qPrintable(QString("outline %1 device pixels wide").arg(outline)));
    QCOMPARE(image.pixelColor(drawn.center()), red);

    // Erasing paints the same shape in the background colour: nothing of the ball remains.
    drawBall(canvas, skyBlue, skyBlue);
    QCOMPARE(drawnArea(canvas.image()), QRect());
}

void CanvasTest::outlineAtRatioTwoIsNotEnlarged() {
    // An enlarged 1x picture consists of 2 x 2 blocks of one colour; a picture drawn at the
    // screen's resolution has outline steps of single device pixels.
    Canvas canvas(canvasSize, 2.0, skyBlue);
    drawBall(canvas, black, red);
    const QImage& image = canvas.image();
    int mixedBlocks = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor corner = image.pixelColor(x, y);
            if (image.pixelColor(x + 1, y) != corner || image.pixelColor(x, y + 1) != corner ||
                image.pixelColor(x + 1, y + 1) != corner) {
                ++mixedBlocks;
            }
        }
    }
    QVERIFY2(mixedBlocks > 40, qPrintable(QString("%1 mixed blocks").arg(mixedBlocks)));
}

void CanvasTest::resizeToAnotherRatioKeepsTheBall() {
    Canvas canvas(canvasSize, 1.0, skyBlue);
    drawBall(canvas, black, red);
    canvas.resize(canvasSize, 2.0, skyBlue);
    QCOMPARE(canvas.image().size(), canvasSize * 2);
    QCOMPARE(canvas.image().devicePixelRatio(), 2.0);
    QCOMPARE(canvas.image().pixelColor(2 * 50, 2 * 45), red);
    QCOMPARE(canvas.image().pixelColor(2 * 10, 2 * 45), black);
    QCOMPARE(canvas.image().pixelColor(2 * 5, 2 * 45), skyBlue);
}

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
