// Linked into a program beside its own main(): once the program's first top-level window is
// exposed, prints the wall-clock time (nanoseconds since the epoch), the resident memory and the
// CPU time the process has used, then quits. It hooks in when the application object is
// constructed, so the program starts exactly as it does on its own.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

bool WindowExposed() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed())
            return true;
    }
    return false;
}

// Polls from the first turn of the event loop, which the program enters after showing its
// window; the window is exposed only once the window system has mapped it.
void ReportWhenExposed() {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (!WindowExposed())
            return;
        poll->stop();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("shown_ns %lld rss_kib %ld cpu_us %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, ResidentKiB(),
                    static_cast<long long>(cpu.tv_sec) * 1000000LL + cpu.tv_nsec / 1000);
        std::fflush(stdout);
        QApplication::quit();
    });
    poll->start(0);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ReportWhenExposed)
