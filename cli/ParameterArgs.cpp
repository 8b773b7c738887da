/*
 * Splits NAME=VALUE arguments into the texts and flags of a TriangleInput, then loads such an
 * input into the solver and picks the method. Parsing leaves the numbers as text; they are read in
 * ReadInput, which CSV rows reach directly with an input built from their cells.
 */
#include "ParameterArgs.h"

#include "CommandErrors.h"
#include "CommandStrings.h"

QStringList ParameterNames(std::optional<TParameterKind> kind) {
    QStringList names;
    for (const TParameterInfo& parameter : Parameters)
        if (!kind || parameter.Kind == *kind)
            names.append(TableName(parameter.Name));
    return names;
}

QString ListNames(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

TriangleInput ParseParameterArgs(const QStringList& arguments, QChar separator) {
    TriangleInput input;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        if (equals < 0)
            throw EBadInput(QString::fromUtf8(SNoValue).arg(argument).toStdString());
        const QString name = argument.left(equals);
        const QString value = argument.mid(equals + 1);
        // The unfiltered list has one name per table entry, so the position found also indexes
        // Given, FirstNumbers and Parameters.
        const qsizetype parameter = ParameterNames().indexOf(name);
        if (parameter < 0)
            throw EBadInput(QString::fromUtf8(SUnknownParameter)
                                .arg(name, ListNames(ParameterNames()))
                                .toStdString());
        if (input.Given[size_t(parameter)])
            throw EBadInput(QString::fromUtf8(SParameterTwice).arg(name).toStdString());
        input.Given[size_t(parameter)] = true;
        const size_t x = FirstNumbers[size_t(parameter)];
        if (Parameters[size_t(parameter)].Numbers().size() == 1) {
            input.Texts[x] = value;
            continue;
        }
        // The coordinates of a point: split at the first ';', or at the first ',' where a
        // comma cannot be the decimal separator.
        qsizetype split = value.indexOf(u';');
        // With a point as separator "3,4" gives "3" and "4", but "1,5;2" gives "1,5" and "2"; with
        // a comma as separator "3,4" stays whole as x.
        if (split < 0 && separator != u',')
            split = value.indexOf(u',');
        input.Texts[x] = split < 0 ? value : value.left(split);
        input.Texts[x + 1] = split < 0 ? QString() : value.mid(split + 1);
    }
    return input;
}

TSolveMethod ChooseMethod(const TKelvora& solver, const QString& method) {
    if (method.isEmpty())
        return FirstApplicableMethod(solver);
    for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
        if (method == QString::number(m) || method == MethodName(m))
            return m;
    throw EBadInput(QString::fromUtf8(SUnknownMethod).arg(method).toStdString());
}

TSolveMethod ReadInput(const TriangleInput& input, const QString& method, QChar separator,
                       TKelvora& solver) {
    // Marked first, since with no method named ChooseMethod picks by the parameters defined in the
    // solver; an unreadable number is reported before an unknown method.
    SetDefined(input.Given, solver);
    ReadNumbers(input, separator, solver);
    return ChooseMethod(solver, method);
}
