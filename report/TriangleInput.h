#pragma once

#include "Exception.h"
#include "KelvoraEngine.h"
#include "ParameterTable.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <string_view>

// A triangle as the user gives it in text: which of the nine parameters are given and the text
// of each of the twelve numbers. The main window fills it from its check boxes and edit boxes,
// kelvora-solve from its arguments or a CSV row; both then go through the functions below, so
// they read, refuse and solve alike.
// Which of the nine parameters are given, in the order of the parameter table; a point covers
// both of its coordinates.
using GivenParameters = std::array<bool, ParameterCount>;

struct TriangleInput {
    GivenParameters Given{};
    // The twelve numbers in reading order (the parameter table's). The text of a number that is
    // not given is not read.
    std::array<QString, NumberCount> Texts;
    // Angles typed in radians rather than degrees.
    bool Radians = false;
};

// A name of the parameter table as text.
QString TableName(std::string_view name);

// A number that cannot be read: which of the twelve, with the warning that names it.
class EBadNumber : public Exception {
public:
    EBadNumber(int number, const QString& text);

    int Number;
};

// Clears the solver and marks the given parameters as defined, as a click on a check box does.
void SetDefined(const GivenParameters& given, TKelvora& solver);

// Reads the twelve numbers in order into the solver's values: a number not given becomes 0,
// angles are converted from degrees unless the input is in radians. The first number that
// cannot be read throws EBadNumber; the numbers before it are stored, it and those after it
// keep their values.
void ReadNumbers(const TriangleInput& input, QChar separator, TKelvora& solver);

// The methods that the solver's defined parameters allow, in the order of their numbers.
QList<TSolveMethod> ApplicableMethods(const TKelvora& solver);

// The first of them, as a solve without a chosen method takes it; none throws the text the
// window's method list shows for that case.
TSolveMethod FirstApplicableMethod(const TKelvora& solver);

// The method's name as the method list and the report show it.
QString MethodName(TSolveMethod method);
