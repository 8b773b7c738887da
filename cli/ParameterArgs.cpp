#include "ParameterArgs.h"

#include "CommandStrings.h"

TriangleInput ParseParameterArgs(const QStringList& arguments, QChar separator) {
    TriangleInput input;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        if (equals < 0)
            throw EBadInput(QString::fromUtf8(SNoValue).arg(argument).toStdString());
        const QString name = argument.left(equals);
        const QString value = argument.mid(equals + 1);
        int parameter = -1;
        for (int i = 0; i < int(ParameterNames.size()); ++i)
            if (name == QLatin1String(ParameterNames[i]))
                parameter = i;
        if (parameter < 0)
            throw EBadInput(QString::fromUtf8(SUnknownParameter).arg(name).toStdString());
        if (input.Given[parameter])
            throw EBadInput(QString::fromUtf8(SParameterTwice).arg(name).toStdString());
        input.Given[parameter] = true;
        if (parameter < 6) {
            input.Texts[parameter] = value;
            continue;
        }
        // The coordinates of a point: split at the first ';', or at the first ',' where a
        // comma cannot be the decimal separator.
        qsizetype split = value.indexOf(u';');
        if (split < 0 && separator != u',')
            split = value.indexOf(u',');
        const int x = 6 + 2 * (parameter - 6);
        input.Texts[x] = split < 0 ? value : value.left(split);
        input.Texts[x + 1] = split < 0 ? QString() : value.mid(split + 1);
    }
    return input;
}
