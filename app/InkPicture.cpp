#include "InkPicture.h"

#include "Contrast.h"

#include <QEvent>
#include <QFile>

namespace {

const QByteArray Black = QByteArrayLiteral("#000000");

QByteArray ReadAll(const QString& file) {
    QFile drawing(file);
    return drawing.open(QIODevice::ReadOnly) ? drawing.readAll() : QByteArray();
}

} // namespace

InkPicture::InkPicture(const QString& file, QWidget* parent)
    : QSvgWidget(parent), FFile(file), FDrawing(ReadAll(file)) {
    FollowPalette();
}

void InkPicture::changeEvent(QEvent* event) {
    QSvgWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange) {
        FollowPalette();
    }
}

void InkPicture::FollowPalette() {
    const bool dark = IsDarkSurface(palette().color(backgroundRole()));
    const QColor ink = dark ? palette().color(foregroundRole()) : QColor(Qt::black);
    if (ink == FInk)
        return;
    FInk = ink;
    if (dark) {
        QByteArray inked = FDrawing;
        load(inked.replace(Black, ink.name().toLatin1()));
    } else {
        load(FFile);
    }
}
