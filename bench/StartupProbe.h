#pragma once

// Shared by the two start-up probes: once the window is exposed, print the wall-clock time
// (nanoseconds since the epoch) and the resident memory, then quit.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

inline long ResidentKiB() {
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

inline void ReportWhenExposed(QWidget& window) {
    auto poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        poll->stop();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("shown_ns %lld rss_kib %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, ResidentKiB());
        std::fflush(stdout);
        QApplication::quit();
    });
    poll->start(0);
}
