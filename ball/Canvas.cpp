#include "Canvas.h"

#include <QPainter>
#include <QPen>

namespace {
QImage blankImage(QSize size, qreal ratio, QColor fill) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}
} // namespace

Canvas::Canvas(QSize size, qreal ratio, QColor background)
    : FImage(blankImage(size, ratio, background)) {}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (FImage.isNull() || right <= left || bottom <= top) {
        return;
    }
    {
        QPainter painter(&FImage);
        QPen pen(FPenColor);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(QBrush(FBrushColor, FBrushStyle));
        // A one-pixel pen strokes the outline on the rectangle's last row and column, so the
        // rectangle handed to the painter is one pixel smaller than the covered area. With r
        // device pixels to a logical one the pen is r device pixels wide; moving the outline
        // by (1 - 1/r) / 2 keeps its outer device pixels inside the covered area.
        const qreal shift = (1 - 1 / FImage.devicePixelRatio()) / 2;
        painter.drawEllipse(QRectF(left + shift, top + shift, right - left - 1, bottom - top - 1));
    }
    if (FOnChange) {
        FOnChange(QRect(left, top, right - left, bottom - top));
    }
}

void Canvas::resize(QSize size, qreal ratio, QColor fill) {
    if (size == FImage.deviceIndependentSize().toSize() && ratio == FImage.devicePixelRatio()) {
        return;
    }
    QImage resized = blankImage(size, ratio, fill);
    {
        QPainter painter(&resized);
        painter.drawImage(0, 0, FImage);
    }
    FImage = std::move(resized);
}
