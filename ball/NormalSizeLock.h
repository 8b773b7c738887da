#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

// Keeps a top-level window at one size while it is in its normal state, so that dragging its
// border does not resize it, and still lets it be maximised: a maximised or full-screen window
// takes the size it is given, and once restored it returns to the kept size.
//
// Window-manager size hints cannot express this: with the minimum equal to the maximum size
// window managers also refuse to maximise. So the window stays growable for the window manager,
// it cannot shrink below the kept size, and a size change in the normal state is undone.
class NormalSizeLock : public QObject {
public:
    NormalSizeLock(QWidget* window, QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inNormalState() const;
    void restoreSize();

    QWidget* FWindow;
    QSize FSize;
    QTimer FDelay;
};
