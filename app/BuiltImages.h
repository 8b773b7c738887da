#pragma once

#include <QByteArray>

// Data made at build time from the SVG files in images/ by tools/RecordImages.cpp.

// The triangle ABC of the source-data page, as a PaintScript at the picture's own size.
QByteArray TrianglePicture();

// The program's icon rendered at the sizes window systems ask for (see DeferredIcon).
QByteArray ProgramIconPixmaps();

// The menu commands' icons rendered at the sizes of a menu's icons at scales 1, 1.25, 1.5 and 2.
QByteArray FileNewIconPixmaps();
QByteArray FileSaveIconPixmaps();
QByteArray HelpIndexIconPixmaps();
