#include "Unit1.h"

#include "BallStrings.h"
#include "NormalSizeLock.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

TForm1* Form1 = nullptr;
Tball* Ball = nullptr;
int32_t StepX = 0;
int32_t StepY = 0;

namespace {
constexpr QPoint designedPosition(192, 114);
constexpr QSize designedClientSize(700, 430);
const QColor skyBlue(166, 202, 240);
constexpr QSize buttonSize(75, 25);
// Button1 keeps these distances to the right and bottom edges of the client area.
constexpr int buttonRightMargin = 33;
constexpr int buttonBottomMargin = 21;
constexpr int tickMilliseconds = 1;

QColor colorFromValue(uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
} // namespace

Tball::Tball() {
    SetColor(255);
    SetX(300);
    SetY(200);
    SetRadius(40);
}

void Tball::Erase() {
    const QColor background = Form1->backgroundColor();
    Paint(background, background);
}

void Tball::Draw() {
    Paint(Qt::black, colorFromValue(Color));
}

void Tball::Paint(QColor Pen, QColor Brush) {
    Canvas& canvas = Form1->canvas();
    canvas.setPenColor(Pen);
    canvas.setBrushColor(Brush);
    canvas.setBrushStyle(Qt::SolidPattern);
    canvas.ellipse(X - Radius, Y - Radius, X + Radius, Y + Radius);
}

void Tball::Move(int32_t DX, int32_t DY) {
    Erase();
    X = X + DX;
    Y = Y + DY;
    Draw();
    // A ball at or beyond an edge turns back, so that it cannot pass an edge it misses by a
    // pixel (an odd client size) or one that moved in front of it (a restored window). The
    // later test wins when the client area is no larger than the ball.
    if (Y <= Radius) {
        StepY = 2;
    }
    if (X <= Radius) {
        StepX = 2;
    }
    if (Y + Radius >= Form1->height()) {
        StepY = -2;
    }
    if (X + Radius >= Form1->width()) {
        StepX = -2;
    }
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), FCanvas(designedClientSize, devicePixelRatioF(), skyBlue) {
    createControls();
    connectHandlers();
    Timer1->start();
}

TForm1::~TForm1() {
    FormDestroy();
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createControls() {
    setObjectName("Form1");
    setWindowTitle("Form1");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    move(designedPosition);
    resize(designedClientSize);
    // Owned by the window.
    new NormalSizeLock(this, designedClientSize);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, skyBlue);
    setPalette(palette);
    // The window paints the whole client area from its canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont font("Liberation Sans");
    font.setPixelSize(11);
    setFont(font);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(tickMilliseconds);

    Button1 = new QPushButton(QString::fromUtf8(SCloseButton), this);
    Button1->setObjectName("Button1");
    Button1->resize(buttonSize);
    // Enter presses the focused button as Space does; outside a dialog a push button answers
    // Enter only when it is made to.
    Button1->setAutoDefault(true);
    Button1->setFocus();
}

void TForm1::connectHandlers() {
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    FCanvas.setChangeHandler([this](const QRect& area) { update(area); });
}

QColor TForm1::backgroundColor() const {
    return palette().color(QPalette::Window);
}

void TForm1::FormShow() {
    delete Ball;
    Ball = new Tball;
    StepX = -2;
    StepY = -2;
}

void TForm1::FormDestroy() {
    Timer1->stop();
    delete Ball;
    Ball = nullptr;
}

void TForm1::Timer1Timer() {
    if (Ball != nullptr) {
        Ball->Move(StepX, StepY);
    }
}

void TForm1::Button1Click() {
    close();
}

void TForm1::showEvent(QShowEvent* event) {
    // Restoring a minimised window sends a show event from the window system; only showing
    // the window from the program creates the ball.
    if (!event->spontaneous()) {
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another scale paints at that screen's pixel ratio.
    FCanvas.resize(size(), devicePixelRatioF(), backgroundColor());
    const QRect area = event->rect();
    const qreal ratio = FCanvas.image().devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(area, FCanvas.image(), QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    FCanvas.resize(size(), devicePixelRatioF(), backgroundColor());
    Button1->move(width() - buttonRightMargin - buttonSize.width(),
                  height() - buttonBottomMargin - buttonSize.height());
    QWidget::resizeEvent(event);
}
