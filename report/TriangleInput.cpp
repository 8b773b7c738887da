/*
 * Turns a triangle given as text into the solver's flags and values, and asks the solver which
 * methods fit. SetDefined clears the solver first, so it belongs before ReadNumbers and before the
 * method queries, which depend on the flags it sets. ReadNumbers goes by the input's own flags,
 * not the solver's, so both must get the same set.
 */
#include "TriangleInput.h"

#include "Angles.h"
#include "LocaleNumbers.h"
#include "ReportStrings.h"

#include <algorithm>

// EBadNumber uses the description without a null check; a number added without one stops the build
// here.
static_assert(std::all_of(std::begin(Numbers), std::end(Numbers),
                          [](const TNumberInfo& number) {
                              return NumberDescription(number.Name) != nullptr;
                          }),
              "a number of the parameter table has no description for the warnings");

QString TableName(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The two-argument arg fills both places in one pass, so a "%1" typed by the user stays as typed.
EBadNumber::EBadNumber(int number, const QString& text)
    : Exception(QString::fromUtf8(SBadValue)
                    .arg(QString::fromUtf8(NumberDescription(Numbers[size_t(number)].Name)), text)
                    .toStdString()),
      Number(number) {}

void SetDefined(const GivenParameters& given, TKelvora& solver) {
    solver.Clear();
    for (size_t i = 0; i < ParameterCount; ++i)
        solver.*Parameters[i].Defined = given[i];
}

void ReadNumbers(const TriangleInput& input, QChar separator, TKelvora& solver) {
    for (size_t i = 0; i < NumberCount; ++i) {
        // A point's two coordinates share one parameter, so its single flag makes both texts
        // required.
        const TParameterInfo& parameter = Parameters[NumberParameters[i]];
        long double value = 0;
        if (input.Given[NumberParameters[i]]) {
            const std::optional<long double> read = ParseNumber(input.Texts[i], separator);
            if (!read)
                throw EBadNumber(int(i), input.Texts[i]);
            // In degrees, an angle of 180 is stored as about 3.14159; a side of 180 stays 180.
            value = parameter.IsAngle() && !input.Radians ? DegreesToRadians(*read) : *read;
        }
        solver.*Numbers[i].Value = value;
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
    // The lowest number wins: if methods 2 and 5 apply, 2 is returned.
    for (TSolveMethod method = 0; method < SolveMethodCount; ++method)
        if (Contains(methods, method))
            return method;
    throw Exception(SNotEnoughData);
}

QString MethodName(TSolveMethod method) {
    const std::string_view name = SolveMethodNames.at(method);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}
