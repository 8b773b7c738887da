#include "NormalSizeLock.h"

#include <QEvent>
#include <QWidget>

namespace {
// A window manager reports a new size and a new window state in separate events, the size
// often first. Checking a moment later keeps a maximise from being undone as a drag.
constexpr int settleMilliseconds = 50;
} // namespace

NormalSizeLock::NormalSizeLock(QWidget* window, QSize size)
    : QObject(window), FWindow(window), FSize(size) {
    FWindow->setMinimumSize(FSize);
    FDelay.setSingleShot(true);
    FDelay.setInterval(settleMilliseconds);
    connect(&FDelay, &QTimer::timeout, this, &NormalSizeLock::restoreSize);
    FWindow->installEventFilter(this);
}

bool NormalSizeLock::eventFilter(QObject* watched, QEvent* event) {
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

void NormalSizeLock::restoreSize() {
    if (inNormalState() && FWindow->size() != FSize) {
        FWindow->resize(FSize);
    }
}
