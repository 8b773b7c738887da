#pragma once

#include <QImage>
#include <QString>

// What Qt's SVG icon engine renders from an icon's SVG file at `side` pixels square, the pixels
// DeferredIcon's held pixmaps and stand-ins are checked against; null where there is none.
// Where Qt has the engine it renders them as the test runs (EngineRenderingSvg.cpp). Qt for
// Windows has none: there they are the build machine's renderings, written at build time into an
// icon file of the held sizes (EngineRenderingBuilt.cpp).
QImage EngineRendering(const QString& file, int side);

// Whether the renderings come from an SVG icon engine of this Qt.
bool HasSvgIconEngine();
