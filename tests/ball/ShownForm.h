#pragma once

#include "Unit1.h"

#include <QRect>
#include <QTest>
#include <memory>

// The Bounzel window, shown, as the program's Form1. With a stopped timer a test moves the
// ball itself, one tick at a time, through the window's timer handler.
class ShownForm {
public:
    enum class Timer { Stopped, Running };

    explicit ShownForm(Timer timer = Timer::Stopped) : FForm(std::make_unique<TForm1>()) {
        Form1 = FForm.get();
        if (timer == Timer::Stopped) {
            FForm->Timer1->stop();
        }
        FForm->show();
        exposed = QTest::qWaitForWindowExposed(FForm.get());
    }

    TForm1& form() { return *FForm; }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            FForm->Timer1Timer();
        }
    }

    // The square the ball's disc covers.
    static QRect ballArea() {
        const int r = Ball->GetRadius();
        return QRect(Ball->GetX() - r, Ball->GetY() - r, 2 * r, 2 * r);
    }

    bool exposed = false;

private:
    std::unique_ptr<TForm1> FForm;
};
