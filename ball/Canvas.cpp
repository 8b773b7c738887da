#include "Canvas.h"

#include <QPainter>
#include <QPen>

Canvas::Canvas(QSize size, QColor background) : FImage(size, QImage::Format_RGB32) {
    FImage.fill(background);
}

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
        // rectangle handed to the painter is one pixel smaller than the covered area.
        painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    if (FOnChange) {
        FOnChange(QRect(left, top, right - left, bottom - top));
    }
}

void Canvas::resize(QSize size, QColor fill) {
    if (size == FImage.size()) {
        return;
    }
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(fill);
    {
        QPainter painter(&resized);
        painter.drawImage(0, 0, FImage);
    }
    FImage = std::move(resized);
}
