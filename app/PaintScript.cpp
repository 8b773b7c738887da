/*
 * Draws a picture stored as a binary stream: its size, then steps of transform, pen, brush, hints,
 * opacity and path. RecordedSize stops after the size, while Replay goes on through the steps
 * until the data ends or a read fails. Both set the same stream version, which fixes how the Qt
 * types are laid out.
 */
#include "PaintScript.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

namespace PaintScript {

namespace {

// Only a solid black is swapped: a pen or brush that draws nothing has a colour too.
QBrush Inked(QBrush brush, const QColor& ink) {
    if (brush.style() == Qt::SolidPattern && brush.color() == Qt::black)
        brush.setColor(ink);
    return brush;
}

QPen InkedPen(QPen pen, const QColor& ink) {
    if (pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern &&
        pen.color() == Qt::black)
        pen.setColor(ink);
    return pen;
}

} // namespace

QSize RecordedSize(const QByteArray& script) {
    QDataStream in(script);
    in.setVersion(QDataStream::Qt_6_0);
    QSize size;
    in >> size;
    return size;
}

void Replay(const QByteArray& script, QPainter& painter, const QColor& ink) {
    QDataStream in(script);
    in.setVersion(QDataStream::Qt_6_0);
    // Not used here, but it must be read to reach the first step.
    QSize size;
    in >> size;
    const QTransform start = painter.transform();
    painter.save();
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        QTransform transform;
        QPen pen;
        QBrush brush;
        quint32 hints = 0;
        double opacity = 1;
        QPainterPath path;
        in >> transform >> pen >> brush >> hints >> opacity >> path;
        // Starts from the caller's transform each time, so steps don't accumulate.
        painter.setTransform(transform * start);
        painter.setPen(InkedPen(pen, ink));
        painter.setBrush(Inked(brush, ink));
        painter.setRenderHints(QPainter::RenderHints::fromInt(int(hints)));
        painter.setOpacity(opacity);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace PaintScript
