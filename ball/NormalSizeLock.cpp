#include "NormalSizeLock.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

NormalSizeLock::NormalSizeLock(QWidget* window, QSize size)
    : QObject(window), FWindow(window), FSize(size) {
    FWindow->setMinimumSize(FSize);
    FWindow->setBaseSize(FSize);
    askForSize();
    FWindow->installEventFilter(this);
}

bool NormalSizeLock::eventFilter(QObject* watched, QEvent* event) {
    // The window system's window exists from the first show on; the window manager reads the
    // request when it maps the window and again whenever it changes.
    if (watched == FWindow &&
        (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)) {
        askForSize();
    }
    return QObject::eventFilter(watched, event);
}

void NormalSizeLock::askForSize() {
    const bool normal = !(FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize step = normal ? QSize(Step, Step) : QSize(0, 0);
    FWindow->setSizeIncrement(step);
    // The widget hands its size step to the window system's window only when the step changes,
    // not when that window is created; so it is handed over here too.
    if (QWindow* window = FWindow->windowHandle()) {
        window->setBaseSize(FSize);
        window->setSizeIncrement(step);
    }
}
