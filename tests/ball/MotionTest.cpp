// Where the ball goes, tick by tick, in the designed window, in maximised windows of odd size
// and after a restore.
#include "ShownForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// Moves the ball by calling the window's timer handler directly and compares its centre and step
// with values worked out by hand. The ball starts at 300, 200 with a step of -2 on both axes, and
// a step changes sign on the tick that brings the ball to an edge. The tests for other window
// sizes first maximise the window on a screen picked by name, then check how far the ball gets or
// how it returns after a restore. Ball, StepX and StepY are globals, so each test starts from a
// new window.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Maximises the window on the named screen of the test's window system.
bool maximiseOn(TForm1& form, const QString& screenName) {
    QScreen* screen = screenNamed(screenName);
    if (screen == nullptr) {
        return false;
    }
    // Maximising uses the screen the window is on, so it is moved there first; the offset of 10
    // puts its corner inside that screen.
    form.move(screen->geometry().topLeft() + QPoint(10, 10));
    form.showMaximized();
    QCoreApplication::processEvents();
    // size() leaves out the frame, so this is true only where the window system adds none around a
    // maximised window.
    return form.isMaximized() && form.size() == screen->availableGeometry().size();
}
} // namespace

class MotionTest : public QObject {
    Q_OBJECT

private slots:
    void showingCreatesTheBall();
    void positionBeforeFirstBounce_data();
    void positionBeforeFirstBounce();
    void bounces_data();
    void bounces();
    void wholeMotionRepeatsInsideTheWindow();
    void oddClientSizeKeepsTheBallInside_data();
    void oddClientSizeKeepsTheBallInside();
    void restoreLeavingTheBallOutsideBringsItBack_data();
    void restoreLeavingTheBallOutsideBringsItBack();
    void destroyingTheWindowFreesTheBall();
};

void MotionTest::showingCreatesTheBall() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    QVERIFY(Ball != nullptr);
    QCOMPARE(Ball->GetX(), 300);
    QCOMPARE(Ball->GetY(), 200);
    QCOMPARE(Ball->GetRadius(), 40);
    QCOMPARE(StepX, -2);
    QCOMPARE(StepY, -2);
}

void MotionTest::positionBeforeFirstBounce_data() {
    QTest::addColumn<int>("ticks");
    // 80 is the last tick for which the plain formula holds: y is then 200 - 160 = 40, the radius,
    // and the ball touches the top.
    for (int ticks : {1, 2, 3, 40, 79, 80}) {
        QTest::addRow("%d", ticks) << ticks;
    }
}

void MotionTest::positionBeforeFirstBounce() {
    QFETCH(int, ticks);
    ShownForm shown;
    shown.tick(ticks);
    QCOMPARE(Ball->GetX(), 300 - 2 * ticks);
    QCOMPARE(Ball->GetY(), 200 - 2 * ticks);
}

void MotionTest::bounces_data() {
    QTest::addColumn<int>("tick");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("stepsBefore");
    QTest::addColumn<QPoint>("stepsAfter");
    // Each row follows from the one before. The top is reached when 200 - 2t = 40, at t = 80 with
    // x = 140; the left edge when 300 - 2t = 40, at t = 130, when y has come back down by 2 * 50
    // to 140.
    QTest::newRow("top") << 80 << QPoint(140, 40) << QPoint(-2, -2) << QPoint(-2, 2);
    QTest::newRow("left") << 130 << QPoint(40, 140) << QPoint(-2, 2) << QPoint(2, 2);
    QTest::newRow("bottom") << 255 << QPoint(290, 390) << QPoint(2, 2) << QPoint(2, -2);
    QTest::newRow("top again") << 430 << QPoint(640, 40) << QPoint(2, -2) << QPoint(2, 2);
    QTest::newRow("right") << 440 << QPoint(660, 60) << QPoint(2, 2) << QPoint(-2, 2);
}

void MotionTest::bounces() {
    QFETCH(int, tick);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, stepsBefore);
    QFETCH(QPoint, stepsAfter);
    ShownForm shown;
    QCOMPARE(shown.form().size(), QSize(700, 430));
    // Stops one tick short, to show that the step turns on exactly this tick and not earlier.
    shown.tick(tick - 1);
    QCOMPARE(QPoint(StepX, StepY), stepsBefore);
    shown.tick();
    QCOMPARE(QPoint(Ball->GetX(), Ball->GetY()), centre);
    QCOMPARE(QPoint(StepX, StepY), stepsAfter);
}

void MotionTest::wholeMotionRepeatsInsideTheWindow() {
    ShownForm shown;
    const QRect client = shown.form().rect();
    // Across, the centre travels 620 pixels each way, 620 ticks there and back; down it travels
    // 350, so 350 ticks. Both are back together after the least common multiple, 21700 = 62 * 350.
    constexpr int cycle = 62 * 350;
    for (int tick = 1; tick <= cycle; ++tick) {
        shown.tick();
        if (!client.contains(ShownForm::ballArea())) {
            QFAIL(qPrintable(QString("ball outside the window at tick %1").arg(tick)));
        }
        // The step is compared too, since the ball may cross its starting point in another
        // direction without the motion repeating.
        if (tick < cycle && Ball->GetX() == 300 && Ball->GetY() == 200 && StepX == -2 &&
            StepY == -2) {
            QFAIL(qPrintable(QString("motion repeats early, at tick %1").arg(tick)));
        }
    }
    QCOMPARE(QPoint(Ball->GetX(), Ball->GetY()), QPoint(300, 200));
    QCOMPARE(QPoint(StepX, StepY), QPoint(-2, -2));
}

void MotionTest::oddClientSizeKeepsTheBallInside_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("client");
    QTest::newRow("odd width and height") << "OddBoth" << QSize(1023, 767);
    QTest::newRow("odd width") << "OddWidth" << QSize(1023, 768);
    QTest::newRow("odd height") << "OddHeight" << QSize(1024, 767);
    QTest::newRow("even") << "Even" << QSize(1024, 768);
}

void MotionTest::oddClientSizeKeepsTheBallInside() {
    QFETCH(QString, screen);
    QFETCH(QSize, client);
    ShownForm shown;
    QVERIFY(maximiseOn(shown.form(), screen));
    QCOMPARE(shown.form().size(), client);
    // The ball's edges move in even steps, so on an odd side the ball turns one pixel beyond
    // the last column or row it can reach exactly.
    const int beyondRight = client.width() % 2;
    const int beyondBottom = client.height() % 2;
    int right = 0;
    int bottom = 0;
    for (int tick = 1; tick <= 5000; ++tick) {
        shown.tick();
        const QRect area = ShownForm::ballArea();
        QVERIFY2(area.left() >= 0 && area.top() >= 0, qPrintable(QString::number(tick)));
        // With a width of 1023 the centre, which stays even, turns at 984; the last column covered
        // is then 984 + 40 - 1 = 1023, one past the window's last column, 1022.
        QVERIFY2(area.right() < client.width() + beyondRight &&
                     area.bottom() < client.height() + beyondBottom,
                 qPrintable(QString("ball left the window at tick %1").arg(tick)));
        // The furthest reach is kept because the checks above would also pass for a ball that
        // turned too early.
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }
    // It went as far as the edges, so it turned at them.
    QCOMPARE(right, client.width() - 1 + beyondRight);
    QCOMPARE(bottom, client.height() - 1 + beyondBottom);
}

void MotionTest::restoreLeavingTheBallOutsideBringsItBack_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("beyond the right edge") << true;
    QTest::newRow("beyond the bottom edge") << false;
}

void MotionTest::restoreLeavingTheBallOutsideBringsItBack() {
    QFETCH(bool, horizontal);
    ShownForm shown;
    TForm1& form = shown.form();
    QVERIFY(maximiseOn(form, "Even"));
    const auto position = [&] { return horizontal ? Ball->GetX() : Ball->GetY(); };
    const auto step = [&] { return horizontal ? StepX : StepY; };
    const int restoredEdge = horizontal ? 700 : 430;
    // Run until the ball lies wholly beyond the restored edge and moves on outward.
    const auto beyondAndOutward = [&] { return position() - 40 > restoredEdge + 20 && step() > 0; };
    // The limit keeps the loop from running forever if the ball never gets there; the check after
    // it tells the two endings apart.
    for (int ticks = 0; !beyondAndOutward() && ticks < 5000; ++ticks)
        shown.tick();
    QVERIFY2(beyondAndOutward(), "in 5000 ticks the ball never lay beyond the restored edge");

    form.showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), QSize(700, 430));

    shown.tick();
    QCOMPARE(step(), -2);
    // Read after the turning tick, so it counts only the way back. With the centre at 764, (764 +
    // 40 - 700) / 2 = 52 ticks bring the ball's edge to the window's edge.
    const int ticksBack = (position() + 40 - restoredEdge) / 2;
    shown.tick(ticksBack);
    // Reached only if the step stays inward all the way; a step that turned again while the ball
    // was still outside would keep it there.
    QCOMPARE(position() + 40, restoredEdge);

    // Once the other axis has come back as well, the ball stays inside.
    shown.tick(500);
    for (int tick = 1; tick <= 1000; ++tick) {
        shown.tick();
        QVERIFY2(form.rect().contains(ShownForm::ballArea()), qPrintable(QString::number(tick)));
    }
}

void MotionTest::destroyingTheWindowFreesTheBall() {
    // Held by pointer so that the window can be destroyed in the middle of the test.
    auto shown = std::make_unique<ShownForm>();
    QVERIFY(Ball != nullptr);
    shown.reset();
    QCOMPARE(Ball, nullptr);
    // ShownForm sets Form1 but has no destructor of its own to clear it, so the window's own
    // destruction has to reset both globals.
    QCOMPARE(Form1, nullptr);
}

QTEST_MAIN(MotionTest)
#include "MotionTest.moc"
