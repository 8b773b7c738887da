#include "EngineRendering.h"

#include <QFileInfo>
#include <QImageReader>

// The icon file of the SVG file :/images/NAME.svg is BUILT_RENDERINGS/NAME.ico, each of its images
// a PNG file, which keeps the engine's pixels.
QImage EngineRendering(const QString& file, int side) {
    QImageReader reader(QStringLiteral(BUILT_RENDERINGS "/%1.ico").arg(QFileInfo(file).baseName()),
                        "ico");
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (image.size() == QSize(side, side))
            return image;
    }
    return QImage();
}

bool HasSvgIconEngine() {
    return false;
}
