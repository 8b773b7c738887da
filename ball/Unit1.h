#pragma once

#include "Canvas.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// The red ball: a disc drawn on the window's canvas, moved by a step on every timer tick and
// turned back at the edges of the client area.
class Tball {
public:
    Tball();

    int32_t GetRadius() const { return Radius; }
    int32_t GetX() const { return X; }
    int32_t GetY() const { return Y; }
    void SetColor(uint16_t Value) { Color = Value; }
    void SetRadius(int32_t Value) { Radius = Value; }
    void SetX(int32_t Value) { X = Value; }
    void SetY(int32_t Value) { Y = Value; }

    void Erase();
    void Draw();
    void Move(int32_t DX, int32_t DY);

private:
    void Paint(QColor Pen, QColor Brush);

    int32_t Radius = 0;
    int32_t X = 0;
    int32_t Y = 0;
    // Colour value with red in the low byte and green in the high byte; it has no room for blue.
    uint16_t Color = 0;
};

// The program's window: a sky-blue client area on which the ball moves, with a close button.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QTimer* Timer1 = nullptr;
    QPushButton* Button1 = nullptr;

    void FormShow();
    void FormDestroy();
    void Timer1Timer();
    void Button1Click();

    // The client area's drawing surface, as large as the client area.
    Canvas& canvas() { return FCanvas; }
    QColor backgroundColor() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void connectHandlers();

    Canvas FCanvas;
};

extern TForm1* Form1;
extern Tball* Ball;
extern int32_t StepX;
extern int32_t StepY;
