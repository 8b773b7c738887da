// Build-time tool: turns an SVG file into data the program draws without reading SVG, written as
// a C++ source file of one function returning it. Runs on the offscreen platform.
//   record_images OUTPUT.cpp picture NAME FILE.svg
//     the painter calls the SVG renderer makes to draw the file at its own size (a PaintScript);
//   record_images OUTPUT.cpp icon NAME FILE.svg SIZE...
//     the pixmaps the SVG icon engine renders at those sizes, with the sizes it reports as
//     available (what DeferredIcon reads);
//   record_images OUTPUT.ico ico FILE.svg SIZE...
//     a Windows icon file of those renderings (for the programs' resources on Windows);
//   record_images OUTPUT.png png FILE.svg SIZE
//     one rendering as a PNG file (a web page's icon).
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "record_images: %s\n", qPrintable(message));
    std::exit(1);
}

// A paint engine that writes each path it is given, with the transform, pen, brush, hints and
// opacity it is drawn with, as a step of a PaintScript. Any other kind of drawing, or a state a
// step does not keep, fails the build: the script would not draw what the renderer draws.
class Recorder : public QPaintEngine {
public:
    explicit Recorder(QDataStream& out) : QPaintEngine(AllFeatures), FOut(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyTransform)
            FTransform = state.transform();
        if (flags & DirtyPen)
            FPen = state.pen();
        if (flags & DirtyBrush)
            FBrush = state.brush();
        if (flags & DirtyHints)
            FHints = state.renderHints();
        if (flags & DirtyOpacity)
            FOpacity = state.opacity();
        if ((flags & (DirtyClipPath | DirtyClipRegion)) ||
            ((flags & DirtyClipEnabled) && state.isClipEnabled()) ||
            ((flags & DirtyCompositionMode) &&
             state.compositionMode() != QPainter::CompositionMode_SourceOver) ||
            ((flags & DirtyBackgroundMode) && state.backgroundMode() != Qt::TransparentMode))
            Refuse("a clip, a composition mode or an opaque background");
    }

    void drawPath(const QPainterPath& path) override {
        FOut << FTransform << FPen << FBrush << quint32(FHints.toInt()) << FOpacity << path;
    }

    void drawTextItem(const QPointF&, const QTextItem&) override { Refuse("text"); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Refuse("a pixmap"); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Refuse("a polygon"); }
    void drawEllipse(const QRectF&) override { Refuse("an ellipse"); }
    void drawRects(const QRectF*, int) override { Refuse("a rectangle"); }
    void drawLines(const QLineF*, int) override { Refuse("a line"); }
    void drawPoints(const QPointF*, int) override { Refuse("a point"); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Refuse("an image");
    }

private:
    [[noreturn]] static void Refuse(const char* what) {
        Fail(QStringLiteral("the picture has %1, which a PaintScript cannot keep")
                 .arg(QLatin1String(what)));
    }

    QDataStream& FOut;
    QTransform FTransform;
    QPen FPen;
    QBrush FBrush;
    QPainter::RenderHints FHints;
    double FOpacity = 1;
};

// A device of the picture's size at 96 dots per inch, as X11 screens are given to Qt.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, QDataStream& out) : FSize(size), FEngine(out) {}

    QPaintEngine* paintEngine() const override { return &FEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmWidthMM:
            return qRound(FSize.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(FSize.height() * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize FSize;
    mutable Recorder FEngine;
};

QByteArray RecordPicture(const QString& file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        Fail(QStringLiteral("cannot read %1").arg(file));
    QByteArray script;
    QDataStream out(&script, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << renderer.defaultSize();
    RecordingDevice device(renderer.defaultSize(), out);
    QPainter painter(&device);
    renderer.render(&painter);
    return script;
}

QImage Rendering(const QIcon& icon, const QString& file, const QString& size) {
    const int side = size.toInt();
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    if (image.size() != QSize(side, side))
        Fail(QStringLiteral("%1 gave no %2-pixel pixmap").arg(file, size));
    return image;
}

QIcon ReadIcon(const QString& file) {
    const QIcon icon(file);
    if (icon.isNull())
        Fail(QStringLiteral("cannot read %1").arg(file));
    return icon;
}

// The icon's available sizes, then for each size its pixmap's premultiplied pixels, compressed
// by qCompress, after their length. Compressed, the sizes nobody asks for take no memory when
// the program runs, and the few it asks for are read from a few pages.
QByteArray RecordIcon(const QString& file, const QStringList& sizes) {
    const QIcon icon = ReadIcon(file);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << icon.availableSizes() << qint32(sizes.size());
    for (const QString& size : sizes) {
        const QImage image =
            Rendering(icon, file, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray packed = qCompress(image.constBits(), int(image.sizeInBytes()), 9);
        out << image.size() << qint64(packed.size());
        out.writeRawData(packed.constData(), int(packed.size()));
    }
    return data;
}

// The icon's rendering at one size as a PNG file.
QByteArray PngFile(const QString& file, const QString& size) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!Rendering(ReadIcon(file), file, size).save(&png, "PNG"))
        Fail(QStringLiteral("cannot write the %1-pixel PNG of %2").arg(size, file));
    return png.data();
}

// An ICO file: its directory (a header and one 16-byte entry per image, little-endian), then
// each image as a PNG file, which Windows reads in icons of every size.
QByteArray IcoFile(const QString& file, const QStringList& sizes) {
    QList<QByteArray> pngs;
    for (const QString& size : sizes)
        pngs << PngFile(file, size);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pngs.size()); // reserved, icon, image count
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int side = sizes[i].toInt();
        const auto byteSide = quint8(side >= 256 ? 0 : side); // 0 stands for 256
        out << byteSide << byteSide << quint8(0) << quint8(0) // no palette, reserved
            << quint16(1) << quint16(32)                      // planes, bits per pixel
            << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return data;
}

// The bytes are written as unsigned numbers: whether plain char is signed differs between
// processors (it is unsigned on arm64), and the source must compile for either.
QByteArray AsCpp(const QString& name, const QByteArray& data) {
    QByteArray text =
        "QByteArray " + name.toLatin1() + "() {\n    static const unsigned char data[] = {";
    for (qsizetype i = 0; i < data.size(); ++i) {
        text += (i % 16 == 0 ? "\n        " : " ") + QByteArray::number(quint8(data[i]));
        text += ',';
    }
    text += "\n    };\n    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), "
            "sizeof data);\n}\n";
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const bool picture = arguments.size() == 4 && arguments[1] == QLatin1String("picture");
    const bool icon = arguments.size() >= 5 && arguments[1] == QLatin1String("icon");
    const bool ico = arguments.size() >= 4 && arguments[1] == QLatin1String("ico");
    const bool png = arguments.size() == 4 && arguments[1] == QLatin1String("png");
    if (!picture && !icon && !ico && !png)
        Fail(QStringLiteral("usage: record_images OUTPUT.cpp picture NAME FILE.svg\n"
                            "       record_images OUTPUT.cpp icon NAME FILE.svg SIZE...\n"
                            "       record_images OUTPUT.ico ico FILE.svg SIZE...\n"
                            "       record_images OUTPUT.png png FILE.svg SIZE"));
    QByteArray content;
    if (ico) {
        content = IcoFile(arguments[2], arguments.mid(3));
    } else if (png) {
        content = PngFile(arguments[2], arguments[3]);
    } else {
        const QByteArray data =
            picture ? RecordPicture(arguments[3]) : RecordIcon(arguments[3], arguments.mid(4));
        content = "// Made at build time by record_images; do not edit.\n"
                  "#include \"BuiltImages.h\"\n\n" +
                  AsCpp(arguments[2], data);
    }
    QFile output(arguments[0]);
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size())
        Fail(QStringLiteral("cannot write %1").arg(arguments[0]));
    return 0;
}
