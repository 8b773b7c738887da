#include "NormalSizeLock.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
// A window system reports a new size and a new window state in separate events, the size often
// first. Checking a moment later keeps a maximise from being undone as a drag.
constexpr int settleMilliseconds = 50;
} // namespace

NormalSizeLock::NormalSizeLock(QWidget* window, QSize size)
    : QObject(window), FWindow(window), FSize(size) {
    FWindow->setMinimumSize(FSize);
    FWindow->setBaseSize(FSize);
    askForSize();
    FDelay.setSingleShot(true);
    FDelay.setInterval(settleMilliseconds);
    connect(&FDelay, &QTimer::timeout, this, &NormalSizeLock::restoreSize);
    FWindow->installEventFilter(this);
}

bool NormalSizeLock::eventFilter(QObject* watched, QEvent* event) {
    // The window system's window exists from the first show on; the window manager reads the
    // request when it maps the window and again whenever it changes.
    if (watched == FWindow &&
        (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)) {
        askForSize();
    }
    if (watched == FWindow &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) &&
        inNormalState() && FWindow->size() != FSize) {
        FDelay.start();
    }
    return QObject::eventFilter(watched, event);
}

bool NormalSizeLock::inNormalState() const {
    return !(FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void NormalSizeLock::askForSize() {
    const QSize step = inNormalState() ? QSize(Step, Step) : QSize(0, 0);
    FWindow->setSizeIncrement(step);
    // The widget hands its size step to the window system's window only when the step changes,
    // not when that window is created; so it is handed over here too.
    if (QWindow* window = FWindow->windowHandle()) {
        window->setBaseSize(FSize);
        window->setSizeIncrement(step);
    }
}

void NormalSizeLock::restoreSize() {
    if (inNormalState() && FWindow->size() != FSize)
        FWindow->resize(FSize);
}
