#pragma once

#include "TriangleInput.h"

#include <QStringList>

// Reads parameters given as NAME=VALUE: AB, BC, AC, Alpha, Beta, Gamma take one number and
// A, B, C a point x;y (in a locale whose decimal separator is not a comma also x,y). The texts
// are kept as typed, to be read later in the window's order. A point given with one number has
// an empty y, which is then refused as the window refuses an empty edit box. An unknown name,
// a missing '=' or a parameter given twice throws EBadInput.
TriangleInput ParseParameterArgs(const QStringList& arguments, QChar separator);
