// Runs the Bounzel window with its real 1 ms timer for some seconds and reports the ticks
// delivered per second and the CPU time this process spends per tick. Two more phases in the
// same run give the scale: a bare 1 ms timer with no window work shows how many ticks the
// machine delivers at all right now, and repainting the whole client area on every tick shows
// what the normal repaint of only the area the ball left and entered saves.
//
// Usage: ball_ticks [seconds per phase]; needs a display (see ball_ticks.sh).
#include "Unit1.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <cstdio>
#include <sys/resource.h>

namespace {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Phase {
    long ticks = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;

    double ticksPerSecond() const { return double(ticks) / wallSeconds; }
    double cpuMicrosecondsPerTick() const { return cpuSeconds * 1e6 / double(ticks); }
    double percentOfOneCore() const { return 100.0 * cpuSeconds / wallSeconds; }
};

Phase run(QTimer* timer, int milliseconds) {
    Phase phase;
    const QMetaObject::Connection counter =
        QObject::connect(timer, &QTimer::timeout, [&phase] { ++phase.ticks; });
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    loop.exec();
    phase.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    phase.cpuSeconds = cpuSeconds() - cpuBefore;
    QObject::disconnect(counter);
    return phase;
}

void print(const char* name, const Phase& phase) {
    std::printf("%-22s %8ld ticks  %7.1f ticks/s  %7.1f us CPU/tick  %5.1f %% of one core\n", name,
                phase.ticks, phase.ticksPerSecond(), phase.cpuMicrosecondsPerTick(),
                phase.percentOfOneCore());
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    TForm1 window;
    Form1 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    const int milliseconds = seconds * 1000;
    const Phase partial = run(window.Timer1, milliseconds);
    const QMetaObject::Connection whole =
        QObject::connect(window.Timer1, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    const Phase full = run(window.Timer1, milliseconds);
    QObject::disconnect(whole);

    window.Timer1->stop();
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(1);
    bare.start();
    const Phase idle = run(&bare, milliseconds);

    std::printf("platform %s, %d s per phase, timer limit 1000 ticks/s\n",
                qPrintable(QGuiApplication::platformName()), seconds);
    print("ball's path repainted", partial);
    print("whole window repainted", full);
    print("bare timer, no window", idle);
    std::printf("Bounzel ticks/s: %.3f of the 1 ms limit, %.3f of the bare timer\n",
                partial.ticksPerSecond() / 1000.0,
                partial.ticksPerSecond() / idle.ticksPerSecond());
    std::printf("CPU per tick, whole window / ball's path: %.2f\n",
                full.cpuMicrosecondsPerTick() / partial.cpuMicrosecondsPerTick());
    return 0;
}
