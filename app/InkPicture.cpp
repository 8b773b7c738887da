#include "InkPicture.h"

#include "Contrast.h"
#include "PaintScript.h"

#include <QPainter>

InkPicture::InkPicture(const QByteArray& script, QWidget* parent)
    : QWidget(parent), FScript(script) {}

QSize InkPicture::sizeHint() const {
    return PaintScript::RecordedSize(FScript);
}

void InkPicture::paintEvent(QPaintEvent*) {
    // The colour goes through its name, as it did when it was written into the SVG text: opaque
    // RGB, whatever the palette's colour was.
    const bool dark = IsDarkSurface(palette().color(backgroundRole()));
    const QColor ink = dark ? QColor(palette().color(foregroundRole()).name()) : QColor(Qt::black);
    QPainter painter(this);
    const QSize recorded = PaintScript::RecordedSize(FScript);
    if (recorded != size() && !recorded.isEmpty())
        painter.scale(double(width()) / recorded.width(), double(height()) / recorded.height());
    PaintScript::Replay(FScript, painter, ink);
}
