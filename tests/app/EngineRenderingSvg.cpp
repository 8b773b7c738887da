/*
 * Renders icon files through QIcon at run time.
 */
#include "EngineRendering.h"

#include <QIcon>
#include <QPixmap>

QImage EngineRendering(const QString& file, int side) {
    // Ratio 1.0 keeps screen scaling from enlarging the image.
    return QIcon(file).pixmap(QSize(side, side), 1.0).toImage();
}

bool HasSvgIconEngine() {
    return true;
}
