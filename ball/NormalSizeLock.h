#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

// Asks the window manager to keep a top-level window at one size while it is in its normal
// state, so that dragging its border does not resize it at all, and still lets the user
// maximise it: a maximised or full-screen window takes the size it is given, and once restored
// it is back at the kept size, where the window manager put it.
//
// Window managers refuse to maximise a window whose minimum and maximum sizes are equal, so the
// kept size is asked for as the window's minimum and base size with a resize step larger than
// any screen: no other size can be reached by a drag. A window manager might hold a maximised
// window to whole steps too, so the step is withdrawn while the window is maximised or
// full-screen. Window systems that ignore size steps (Wayland compositors among them) let a
// drag change the size anyway; a moment after such a change in the normal state, the kept size
// is set again.
class NormalSizeLock : public QObject {
public:
    NormalSizeLock(QWidget* window, QSize size);

    // The resize step asked for in the normal state.
    static constexpr int Step = 32768;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inNormalState() const;
    void askForSize();
    void restoreSize();

    QWidget* FWindow;
    QSize FSize;
    QTimer FDelay;
};
