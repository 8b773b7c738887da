#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

class QPainter;

// A picture kept as the painter calls that draw it: recorded at build time from the SVG renderer
// drawing an SVG file (tools/RecordImages.cpp), replayed at run time without parsing anything.
// Each step sets the painter's transform, pen, brush, hints and opacity as the renderer had them
// and draws a path, so a replay draws the same pixels as the renderer (its text arrives as the
// glyphs' outlines, as the renderer draws text on any paint device).
namespace PaintScript {

// The size the picture was recorded at: its steps' transforms map it onto a device of that size.
QSize RecordedSize(const QByteArray& script);

// Draws the script with the painter. Black in the pen or the brush is drawn in the ink instead.
void Replay(const QByteArray& script, QPainter& painter, const QColor& ink);

} // namespace PaintScript
