#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QMap>
#include <optional>

// An icon from an SVG file that does not read the file until a pixmap is needed that it does not
// hold already, and then reads it once, whatever it gives. It may hold pixmaps rendered at build
// time from the same file by the same SVG icon engine (tools/RecordImages.cpp), for the sizes
// window systems and menus ask for; every other size, mode or state is rendered from the file on
// demand. Either way the pixels are the SVG icon engine's. Where Qt has no SVG icon engine (a Qt
// built without its SVG module), the file gives nothing, and a held pixmap stands in, scaled: that
// of the smallest held size not smaller than the one asked for, else the largest.
class DeferredIcon : public QIconEngine {
public:
    // `rendered` as RecordImages writes it for an icon, kept as long as the icon lives (a size's
    // pixels are unpacked only when asked for); empty for none.
    explicit DeferredIcon(const QString& file, const QByteArray& rendered = QByteArray());

    static QIcon Make(const QString& file, const QByteArray& rendered = QByteArray());

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

protected:
    // The file's own icon, read through the SVG icon engine where Qt has one (else null).
    virtual QIcon Load(const QString& file) const;

private:
    const QIcon& File(); // Load()'s icon, loaded once whether or not the file gave anything
    QPixmap Held(int side) const; // null where no pixmap of that side is held
    QPixmap StandIn(const QSize& size, QIcon::Mode mode) const;

    QString FFile;
    QByteArray FRendered;
    bool FHasSizes = false;
    QList<QSize> FAvailable;        // what the file's own icon reports
    QMap<int, QByteArray> FPixmaps; // by side: compressed premultiplied pixels, in FRendered
    std::optional<QIcon> FFileIcon; // the file's own icon, once needed (null if it gave nothing)
};
