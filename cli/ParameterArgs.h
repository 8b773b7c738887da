#pragma once

#include "KelvoraEngine.h"
#include "TriangleInput.h"

#include <QStringList>
#include <optional>

// Reads parameters given as NAME=VALUE: AB, BC, AC, Alpha, Beta, Gamma take one number and
// A, B, C a point x;y (in a locale whose decimal separator is not a comma also x,y). The texts
// are kept as typed, to be read later in the window's order. A point given with one number has
// an empty y, which is then refused as the window refuses an empty edit box. An unknown name,
// a missing '=' or a parameter given twice throws EBadInput.
TriangleInput ParseParameterArgs(const QStringList& arguments, QChar separator);

// The method asked for (its number or its exact name), or without one the first method that
// the defined parameters allow, as the window takes the first entry of its list. An unknown
// method throws EBadInput; no applicable method throws the window's text for that case.
TSolveMethod ChooseMethod(const TKelvora& solver, const QString& method);

// Marks the given parameters, reads the numbers and chooses the method (ChooseMethod), which
// it returns for the caller to solve with. A number that cannot be read throws EBadNumber.
TSolveMethod ReadInput(const TriangleInput& input, const QString& method, QChar separator,
                       TKelvora& solver);

// The names of the parameters in the table's order, all of them or those of one kind.
QStringList ParameterNames(std::optional<TParameterKind> kind = std::nullopt);

// Names as a message lists them: "AB, BC, AC".
QString ListNames(const QStringList& names);
