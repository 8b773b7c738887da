#include "DeferredIcon.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <cstring>

// Reads the available sizes, a count, then for each entry its size, byte length and compressed
// pixels. The stream version must match the writer's. A bad length ends the reading early: entries
// already indexed stay usable, but FHasSizes remains false.
DeferredIcon::DeferredIcon(const QString& file, const QByteArray& rendered)
    : FFile(file), FRendered(rendered) {
    if (rendered.isEmpty())
        return;
    QDataStream in(rendered);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 count = 0;
    in >> FAvailable >> count;
    // The compressed pixels stay where they are; only where each size's begin is noted.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QSize size;
        qint64 length = 0;
        in >> size >> length;
        const qint64 at = in.device()->pos();
        if (length < 0 || at + length > rendered.size() || in.skipRawData(int(length)) != length)
            return;
        // fromRawData copies nothing, so the entry points into the buffer that FRendered shares
        // and keeps alive. Modifying FRendered would leave these entries dangling.
        FPixmaps.insert(size.width(), QByteArray::fromRawData(rendered.constData() + at, length));
    }
    FHasSizes = in.status() == QDataStream::Ok;
}

QIcon DeferredIcon::Make(const QString& file, const QByteArray& rendered) {
    return QIcon(new DeferredIcon(file, rendered));
}

// Where no icon engine reads the file, Qt gives it to its pixmap icon engine, which holds nothing
// then but does not report itself null: an icon that gives no pixmap is taken for none.
QIcon DeferredIcon::Load(const QString& file) const {
    const QIcon icon(file);
    if (icon.isNull() || icon.pixmap(QSize(1, 1)).isNull())
        return QIcon();
    return icon;
}

// A null icon is remembered too: without an SVG icon engine the file never gives anything, and
// reading it again on every paint would only cost time.
const QIcon& DeferredIcon::File() {
    if (!FFileIcon)
        FFileIcon = Load(FFile);
    return *FFileIcon;
}

QPixmap DeferredIcon::Held(int side) const {
    const auto held = FPixmaps.constFind(side);
    if (held == FPixmaps.cend())
        return QPixmap();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const QByteArray pixels = qUncompress(*held);
    // The copy needs an exact match: side 16 takes 16 * 16 * 4 = 1024 bytes. Data that fails to
    // unpack comes out empty and is rejected here too.
    if (pixels.size() != image.sizeInBytes())
        return QPixmap();
    std::memcpy(image.bits(), pixels.constData(), pixels.size());
    return QPixmap::fromImage(std::move(image));
}

// FPixmaps must not be empty, since stepping back from the end needs an entry; both callers check
// this. With 16, 24 and 32 held, a request for 20 x 20 shrinks 24, and one for 48 x 48 enlarges
// 32.
QPixmap DeferredIcon::StandIn(const QSize& size, QIcon::Mode mode) const {
    // The smallest held size that is not smaller, else the largest.
    auto nearest = FPixmaps.lowerBound(qMax(size.width(), size.height()));
    if (nearest == FPixmaps.cend())
        --nearest;
    QPixmap pixmap =
        Held(nearest.key()).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && !pixmap.isNull()) {
        const QStyleOption option;
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                         QIcon::State state) {
    if (!File().isNull()) {
        File().paint(painter, rect, Qt::AlignCenter, mode, state);
    } else if (!FPixmaps.isEmpty()) {
        // At the device's pixels, as the SVG icon engine paints: at 200 % a 32-pixel icon is drawn
        // from the 64-pixel stand-in.
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, StandIn(rect.size() * ratio, mode));
    }
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // Held pixmaps are square and stand for the normal, off look alone. Testing them before
    // calling File() is what keeps the file untouched for these sizes.
    if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()) {
        const QPixmap held = Held(size.width());
        if (!held.isNull())
            return held;
    }
    if (!File().isNull() || FPixmaps.isEmpty())
        return File().pixmap(size, 1.0, mode, state);
    return StandIn(size, mode);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (File().isNull() && !FPixmaps.isEmpty())
        return size; // stand-ins are scaled to any size
    return File().actualSize(size, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // A flag decides, not an empty list, because an empty list may be the recorded answer.
    if (FHasSizes && mode == QIcon::Normal && state == QIcon::Off)
        return FAvailable;
    return File().availableSizes(mode, state);
}

QIconEngine* DeferredIcon::clone() const {
    // The copy indexes the same shared bytes again and starts without the file's icon, even if
    // this one has created it.
    return new DeferredIcon(FFile, FRendered);
}

QString DeferredIcon::key() const {
    return QStringLiteral("DeferredIcon");
}
