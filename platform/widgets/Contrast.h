#pragma once

#include <QColor>

// Colour contrast as the accessibility guidelines define it: relative luminance of sRGB
// colours and the ratio of two of them, from 1 (the same) to 21 (black on white).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);

// True where black text would read poorly: black on this colour gives less than 4.5 : 1.
// The windows' fixed black is kept wherever this is false.
bool IsDarkSurface(const QColor& background);

// The colour itself where it reaches the ratio on the background, else the colour mixed with
// white in the least step that does: its hue is kept, so a red mark stays red.
QColor LightenedFor(const QColor& color, const QColor& background, double ratio);
