/*
 * Turns the text of a triangle into the engine's flags and numbers, and picks the solving method.
 * ReadInput calls SetDefined first, then parses the texts into the solver's values. ChooseMethod,
 * when no method is requested, goes by the defined flags, so it must run after one of those two.
 */
#include "TriangleInput.h"

#include "Angles.h"
#include "AppStrings.h"
#include "CommandStrings.h"
#include "LocaleNumbers.h"
#include "SourceNumbers.h"

const std::array<const char*, 9> ParameterNames{"AB",    "BC", "AC", "Alpha", "Beta",
                                                "Gamma", "A",  "B",  "C"};
const std::array<const char*, 12> NumberNames{"AB", "BC", "AC", "Alpha", "Beta", "Gamma",
                                              "AX", "AY", "BX", "BY",    "CX",   "CY"};

// The six coordinates share a point in pairs: numbers 8 and 9 both give 6 + 1 = 7, the flag of B.
int ParameterOf(int number) {
    return number < 6 ? number : 6 + (number - 6) / 2;
}

void SetDefined(const TriangleInput& input, TKelvora& solver) {
    solver.Clear();
    // The order must match TriangleInput::Given, since index i pairs the two.
    bool TKelvora::*const flags[] = {
        &TKelvora::DefinedAB,    &TKelvora::DefinedBC,   &TKelvora::DefinedAC,
        &TKelvora::DefinedAlpha, &TKelvora::DefinedBeta, &TKelvora::DefinedGamma,
        &TKelvora::DefinedA,     &TKelvora::DefinedB,    &TKelvora::DefinedC};
    for (size_t i = 0; i < input.Given.size(); ++i)
        solver.*flags[i] = input.Given[i];
}

void ReadInput(const TriangleInput& input, bool radians, QChar separator, TKelvora& solver) {
    SetDefined(input, solver);
    for (int i = 0; i < int(SourceNumbers.size()); ++i) {
        const SourceNumber& number = SourceNumbers[i];
        long double value = 0;
        if (input.Given[ParameterOf(i)]) {
            const std::optional<long double> read = ParseNumber(input.Texts[i], separator);
            if (!read)
                throw EBadInput(
                    BadValueMessage(QString::fromUtf8(number.Description), input.Texts[i])
                        .toStdString());
            value = number.Angle && !radians ? DegreesToRadians(*read) : *read;
        }
        // Numbers not given are written too: Clear keeps the old values, so those of a previous
        // triangle would remain.
        solver.*number.Value = value;
    }
}

QString MethodName(TSolveMethod method) {
    const std::string_view name = SolveMethodNames.at(method);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

TSolveMethod ChooseMethod(const TKelvora& solver, const QString& method) {
    // A requested method is not tested against the defined flags here; Solve raises
    // EMethodNotApplicable when they do not fit.
    if (!method.isEmpty()) {
        for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
            if (method == QString::number(m) || method == MethodName(m))
                return m;
        throw EBadInput(QString::fromUtf8(SUnknownMethod).arg(method).toStdString());
    }
    const TSolveMethods applicable = solver.GetApplicableMethods();
    for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
        if (Contains(applicable, m))
            return m;
    throw Exception(SNotEnoughData);
}
