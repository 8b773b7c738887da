// The Bounzel window as the user meets it: its layout, the ball's pixels, what a tick repaints,
// the size it keeps, the real timer and the close button.
#include "ShownForm.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {
// Checks the window from outside: geometry, focus, pixels, repainted areas, the running timer and
// closing. Pixels are read in two places, the canvas image that the ball is drawn into and a grab
// of the window, which also includes the button on top. Most tests keep the timer stopped and
// advance the ball by hand, so positions are known exactly; where the window system or the event
// loop has to respond, the tests wait. The colours are compared exactly, so a blended edge pixel
// would count as an error.
const QColor skyBlue(166, 202, 240);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

// Collects the areas the window repaints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    // The union of all paint events since the recorder was installed, so a test installs it only
    // once earlier repaints are done.
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // The base class returns false, which lets the event go on to the widget; returning true
        // would stop the window from painting.
        return QObject::eventFilter(watched, event);
    }
};

// The first spot inside the ball's square that is not the expected colour, or an empty text.
QString strayPixel(const QImage& image, const QRect& ball) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Inside the square sky blue is allowed as well, because the disc leaves the corners
            // free. This check therefore finds remains outside the square, not a wrongly drawn
            // ball.
            const bool allowed = ball.contains(x, y)
                                     ? colour == skyBlue || colour == red || colour == black
                                     : colour == skyBlue;
            if (!allowed) {
                return QString("%1, %2 is %3").arg(x).arg(y).arg(colour.name());
            }
        }
    }
    return {};
}
} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void onlyTheButtonTakesFocus();
    void sizeFollowsWindowState_data();
    void sizeFollowsWindowState();
    void ballPixels_data();
    void ballPixels();
    void colourValue_data();
    void colourValue();
    void tickRepaintsOnlyTheBallsPath();
    void windowShowsTheImageUnderTheButton();
    void realTimerMovesTheBall();
    void buttonClosesTheProgram_data();
    void buttonClosesTheProgram();
};

void WindowTest::layout() {
    ShownForm shown;
    TForm1& form = shown.form();
    QCOMPARE(form.windowTitle(), QString("Form1"));
    QCOMPARE(form.pos(), QPoint(192, 114));
    QCOMPARE(form.size(), QSize(700, 430));
    QCOMPARE(form.canvas().image().size(), QSize(700, 430));
    QCOMPARE(form.backgroundColor(), skyBlue);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.Button1->text(), QString("Закрыть"));
    QCOMPARE(form.Button1->geometry(), QRect(592, 384, 75, 25));
    QCOMPARE(form.Button1->objectName(), QString("Button1"));

    // ShownForm has already stopped its timer, so the state the window starts with is read from a
    // second window.
    TForm1 fresh;
    QCOMPARE(fresh.Timer1->interval(), 1);
    QVERIFY(fresh.Timer1->isActive());
}

void WindowTest::onlyTheButtonTakesFocus() {
    ShownForm shown;
    TForm1& form = shown.form();
    form.activateWindow();
    // The focus widget is null until the window is active, so the next check has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QCOMPARE(form.focusPolicy(), Qt::NoFocus);
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (child != form.Button1) {
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
    }
}

void WindowTest::sizeFollowsWindowState_data() {
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<bool>("restore");
    QTest::newRow("normal") << false << false;
    QTest::newRow("maximised") << true << false;
    QTest::newRow("restored") << true << true;
}

void WindowTest::sizeFollowsWindowState() {
    QFETCH(bool, maximise);
    QFETCH(bool, restore);
    ShownForm shown;
    TForm1& form = shown.form();
    shown.tick();
    // Taken before any resize: 298, 198 after one tick, which lies inside the window in every row.
    const QPoint centre(Ball->GetX(), Ball->GetY());
    if (maximise) {
        form.showMaximized();
    }
    if (restore) {
        form.showNormal();
    }
    const bool normal = !maximise || restore;
    // What the frame adds around the client area; a maximised window has to fit the available area
    // together with it.
    const QSize frame = form.frameGeometry().size() - form.size();
    const QSize expected =
        normal ? QSize(700, 430) : form.screen()->availableGeometry().size() - frame;
    // A window system may apply the new state later, so the size is waited for. The checks after
    // it rely on this and compare at once.
    QTRY_COMPARE(form.size(), expected);
    QCOMPARE(form.canvas().image().size(), expected);
    // The button keeps its distance from the bottom right corner: 700 - 592 = 108 and 430 - 384 =
    // 46.
    QCOMPARE(form.Button1->geometry(),
             QRect(expected.width() - 108, expected.height() - 46, 75, 25));
    // The image keeps what was drawn.
    QCOMPARE(form.canvas().image().pixelColor(centre), red);

    // What the window manager is asked for: in the normal state no size but the designed one
    // is reachable by a drag (the base size plus whole steps larger than any screen), while
    // maximising stays allowed (the maximum size is left open).
    const QWindow* window = form.windowHandle();
    QCOMPARE(window->minimumSize(), QSize(700, 430));
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window->baseSize(), QSize(700, 430));
    const QSize step = window->sizeIncrement();
    if (normal) {
        QVERIFY2(step.width() > 16384 && step.height() > 16384, "a drag could reach another size");
    } else {
        // A step of 0 or 1 puts no limit on the size, so the window can fill the screen exactly.
        QVERIFY2(step.width() <= 1 && step.height() <= 1, "the maximised window is held to steps");
    }
}

void WindowTest::ballPixels_data() {
    QTest::addColumn<int>("ticks");
    // 80, 130, 255 and 440 are the ticks at which the ball touches the top, left, bottom and right
    // edge; the others catch it on the way.
    for (int ticks : {1, 2, 80, 130, 255, 440, 1000}) {
        QTest::addRow("%d", ticks) << ticks;
    }
}

void WindowTest::ballPixels() {
    QFETCH(int, ticks);
    ShownForm shown;
    shown.tick(ticks);
    const QImage& image = shown.form().canvas().image();
    const QPoint centre(Ball->GetX(), Ball->GetY());

    // A disc 80 pixels across: the outline on its first and last row and column.
    struct Spot {
        QPoint offset;
        QColor colour;
    };
    // The disc runs from -40 to 39 around the centre, since an even width of 80 has no middle
    // pixel. That is why the outline lies at -40 on one side and at 39 on the other, with the
    // background starting at -41 and 40.
    const Spot spots[] = {
        {{0, 0}, red},      {{-39, 0}, red},       {{38, 0}, red},      {{0, -39}, red},
        {{0, 38}, red},     {{-40, 0}, black},     {{39, 0}, black},    {{0, -40}, black},
        {{0, 39}, black},   {{-41, 0}, skyBlue},   {{40, 0}, skyBlue},  {{0, -41}, skyBlue},
        {{0, 40}, skyBlue}, {{-40, -40}, skyBlue}, {{39, 39}, skyBlue},
    };
    for (const Spot& spot : spots) {
        const QPoint at = centre + spot.offset;
        // At an edge some spots fall outside the image: at tick 80 the centre is at y = 40, so the
        // offset -41 gives -1.
        if (image.rect().contains(at)) {
            QCOMPARE(image.pixelColor(at), spot.colour);
        }
    }
    // Nothing is left where the ball was.
    const QString stray = strayPixel(image, ShownForm::ballArea());
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void WindowTest::colourValue_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0x00FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0xFF00 << QColor(0, 255, 0);
    // The low byte is red and the next one green, so 0x8040 gives red 0x40 and green 0x80. The
    // value has 16 bits, which leaves no byte for blue.
    QTest::newRow("mixed") << 0x8040 << QColor(0x40, 0x80, 0);
}

void WindowTest::colourValue() {
    QFETCH(int, value);
    QFETCH(QColor, colour);
    ShownForm shown;
    Ball->SetColor(static_cast<uint16_t>(value));
    Ball->Draw();
    // No tick has passed, so the ball is still centred at 300, 200.
    QCOMPARE(shown.form().canvas().image().pixelColor(300, 200), colour);
}

void WindowTest::tickRepaintsOnlyTheBallsPath() {
    ShownForm shown;
    TForm1& form = shown.form();
    shown.tick(10);
    // Lets the repaints of the first ten ticks finish, so they are not recorded as part of the
    // next one.
    QTest::qWait(50);

    PaintRecorder recorder(&form);
    const QRect left = ShownForm::ballArea();
    shown.tick();
    const QRect entered = ShownForm::ballArea();
    QTRY_VERIFY(!recorder.painted.isEmpty());
    // Waits on after the first paint event, so that a second one that is late or too large is
    // recorded as well.
    QTest::qWait(50);

    // A union of two squares, not their bounding box: the box around squares shifted by 2, 2 has
    // two corners of 2 x 2 pixels that belong to neither, and repainting them would fail the check
    // below.
    const QRegion path = QRegion(left) + QRegion(entered);
    QVERIFY2(recorder.painted.subtracted(path).isEmpty(), "repainted more than the ball's path");
    QVERIFY2(path.subtracted(recorder.painted).isEmpty(), "did not repaint the ball's path");
}

void WindowTest::windowShowsTheImageUnderTheButton() {
    ShownForm shown;
    TForm1& form = shown.form();
    shown.tick(3);
    const QPoint centre(Ball->GetX(), Ball->GetY());
    // Put the ball under the button.
    const QPoint button = form.Button1->geometry().center();
    Ball->SetX(button.x());
    Ball->SetY(button.y());
    // The ball is drawn at its new place without erasing the old one, so the spot at the old
    // centre is still red in the grab.
    Ball->Draw();

    const QImage shownPixels = form.grab().toImage();
    QCOMPARE(shownPixels.pixelColor(centre), red);
    QCOMPARE(shownPixels.pixelColor(10, 10), skyBlue);
    QCOMPARE(form.canvas().image().pixelColor(button), red);
    // The image is red at this spot, so another colour in the grab means that the button covers
    // the ball.
    QVERIFY(shownPixels.pixelColor(button) != red);
}

void WindowTest::realTimerMovesTheBall() {
    ShownForm shown;
    TForm1& form = shown.form();
    int ticks = 0;
    connect(form.Timer1, &QTimer::timeout, &form, [&] {
        // Stopping inside the handler keeps the count at exactly 20; stopping from the test could
        // let further ticks through.
        if (++ticks == 20) {
            form.Timer1->stop();
        }
    });
    form.Timer1->start();
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 20, 10000);
    // One step for each timeout: 300 - 2 * 20 = 260 and 200 - 2 * 20 = 160.
    QCOMPARE(QPoint(Ball->GetX(), Ball->GetY()), QPoint(260, 160));
    QTRY_COMPARE(form.grab().toImage().pixelColor(260, 160), red);
}

void WindowTest::buttonClosesTheProgram_data() {
    QTest::addColumn<int>("key"); // 0: a click with the mouse
    QTest::newRow("click") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    // Qt has separate codes for the main Return key and the keypad's Enter, so each needs a row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void WindowTest::buttonClosesTheProgram() {
    QFETCH(int, key);
    // The timer runs here, so the window is closed while the ball is moving, as in real use.
    ShownForm shown(ShownForm::Timer::Running);
    TForm1& form = shown.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Delayed until the event loop runs: closing the window before exec() would come too early to
    // end that loop, and the test would wait for the guard.
    QTimer::singleShot(0, form.Button1, [&] {
        if (key == 0) {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        } else {
            // Without a widget the keys go to the one with the focus, as the user's keys do.
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
        }
    });
    // A guard that ends with this row, so that it cannot end a later row's event loop.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 1 turns a window that does not close into a failed comparison with 0 instead of a
    // test that hangs.
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    // The window is hidden but still exists, because ShownForm owns it until the end of the test.
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
