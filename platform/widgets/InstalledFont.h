#pragma once

#include <QFont>

// The font with only the first of its families that is installed, or unchanged when none is.
//
// Qt looks up the fallback fonts of a font with several families for each script as soon as text
// in that script is drawn, a costly search of the system's fonts each time; a font with one family
// looks them up only when one of its characters is missing. The controls of a window, whose
// captions the chosen family holds, are drawn the same either way.
QFont WithInstalledFamily(QFont font);
