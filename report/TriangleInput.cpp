#include "TriangleInput.h"

#include "Angles.h"
#include "LocaleNumbers.h"
#include "ReportStrings.h"

namespace {

// Where each of the twelve numbers goes in the solver, and whether it is an angle.
struct NumberTarget {
    long double TKelvora::*Value;
    bool Angle;
};

constexpr std::array<NumberTarget, 12> NumberTargets{{
    {&TKelvora::AB, false},
    {&TKelvora::BC, false},
    {&TKelvora::AC, false},
    {&TKelvora::Alpha, true},
    {&TKelvora::Beta, true},
    {&TKelvora::Gamma, true},
    {&TKelvora::AX, false},
    {&TKelvora::AY, false},
    {&TKelvora::BX, false},
    {&TKelvora::BY, false},
    {&TKelvora::CX, false},
    {&TKelvora::CY, false},
}};

constexpr std::array<bool TKelvora::*, 9> DefinedFlags{
    &TKelvora::DefinedAB,    &TKelvora::DefinedBC,   &TKelvora::DefinedAC,
    &TKelvora::DefinedAlpha, &TKelvora::DefinedBeta, &TKelvora::DefinedGamma,
    &TKelvora::DefinedA,     &TKelvora::DefinedB,    &TKelvora::DefinedC};

} // namespace

int ParameterOf(int number) {
    return number < 6 ? number : 6 + (number - 6) / 2;
}

EBadNumber::EBadNumber(int number, const QString& text)
    : Exception(QString::fromUtf8(SBadValue)
                    .arg(QString::fromUtf8(SNumberDescriptions[size_t(number)]), text)
                    .toStdString()),
      Number(number) {}

void SetDefined(const GivenParameters& given, TKelvora& solver) {
    solver.Clear();
    for (size_t i = 0; i < DefinedFlags.size(); ++i)
        solver.*DefinedFlags[i] = given[i];
}

void ReadNumbers(const TriangleInput& input, QChar separator, TKelvora& solver) {
    for (int i = 0; i < int(NumberTargets.size()); ++i) {
        const NumberTarget& target = NumberTargets[size_t(i)];
        long double value = 0;
        if (input.Given[size_t(ParameterOf(i))]) {
            const std::optional<long double> read = ParseNumber(input.Texts[size_t(i)], separator);
            if (!read)
                throw EBadNumber(i, input.Texts[size_t(i)]);
            value = target.Angle && !input.Radians ? DegreesToRadians(*read) : *read;
        }
        solver.*target.Value = value;
    }
}

QList<TSolveMethod> ApplicableMethods(const TKelvora& solver) {
    const TSolveMethods methods = solver.GetApplicableMethods();
    QList<TSolveMethod> list;
    for (TSolveMethod method = 0; method < SolveMethodCount; ++method)
        if (Contains(methods, method))
            list.append(method);
    return list;
}

// Without the list ApplicableMethods builds: a CSV batch asks this once per row.
TSolveMethod FirstApplicableMethod(const TKelvora& solver) {
    const TSolveMethods methods = solver.GetApplicableMethods();
    for (TSolveMethod method = 0; method < SolveMethodCount; ++method)
        if (Contains(methods, method))
            return method;
    throw Exception(SNotEnoughData);
}

QString MethodName(TSolveMethod method) {
    const std::string_view name = SolveMethodNames.at(method);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}
