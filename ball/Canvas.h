#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

// A drawing surface kept as an image the size of a window's client area. The window shows the
// image in its paint event; every drawing operation reports the rectangle it touched, so the
// window repaints just that part.
//
// Coordinates are the window's logical pixels. The image has the screen's device pixel ratio, so
// on a scaled screen shapes are drawn at the screen's resolution rather than enlarged; at a ratio
// of 1 the image holds exactly the logical pixels.
class Canvas {
public:
    using ChangeHandler = std::function<void(const QRect&)>;

    Canvas(QSize size, qreal ratio, QColor background);

    void setPenColor(QColor color) { FPenColor = color; }
    void setBrushColor(QColor color) { FBrushColor = color; }
    void setBrushStyle(Qt::BrushStyle style) { FBrushStyle = style; }

    // Outlines with the pen (one logical pixel, solid) and fills with the brush the ellipse
    // inscribed in the rectangle from left, top up to but not including right, bottom.
    void ellipse(int left, int top, int right, int bottom);

    // Changes the size or the device pixel ratio, keeping the old content at the top left and
    // filling new parts with the given colour.
    void resize(QSize size, qreal ratio, QColor fill);

    const QImage& image() const { return FImage; }
    void setChangeHandler(ChangeHandler handler) { FOnChange = std::move(handler); }

private:
    QImage FImage;
    QColor FPenColor = Qt::black;
    QColor FBrushColor = Qt::white;
    Qt::BrushStyle FBrushStyle = Qt::SolidPattern;
    ChangeHandler FOnChange;
};
