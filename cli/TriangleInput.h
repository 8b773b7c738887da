#pragma once

#include "CommandErrors.h"
#include "KelvoraEngine.h"

#include <QChar>
#include <QString>
#include <array>

// A triangle as the user gives it in text, the way the main window holds it in its check boxes
// and edit boxes: which of the nine parameters are given, the text of each of the twelve
// numbers, and the method asked for.
struct TriangleInput {
    // AB, BC, AC, Alpha, Beta, Gamma, A, B, C; a point covers both of its coordinates.
    std::array<bool, 9> Given{};
    // In the order of SourceNumbers; the text of a number that is not given is not read.
    std::array<QString, 12> Texts;
    // A method number (0 to 3) or name; empty asks for the first applicable method.
    QString Method;
};

// The names of the nine parameters on the command line and the twelve numbers in a CSV header.
extern const std::array<const char*, 9> ParameterNames;
extern const std::array<const char*, 12> NumberNames;

// The parameter (index into TriangleInput::Given) that number `number` belongs to.
int ParameterOf(int number);

// Clears the solver and marks the given parameters as defined, as a click on a check box does.
void SetDefined(const TriangleInput& input, TKelvora& solver);

// SetDefined, then the twelve numbers in order, as the window's solve command reads them:
// angles are converted from degrees unless `radians`, a number not given becomes 0, and the
// first number that cannot be read throws EBadInput with the window's warning text.
void ReadInput(const TriangleInput& input, bool radians, QChar separator, TKelvora& solver);

// The method asked for (its number or its exact name), or without one the first method that
// the defined parameters allow, as the window takes the first entry of its list. An unknown
// method throws EBadInput; no applicable method throws the window's text for that case.
TSolveMethod ChooseMethod(const TKelvora& solver, const QString& method);

// The method's name as the window lists it.
QString MethodName(TSolveMethod method);
