#include "ReportModel.h"

#include "Angles.h"

namespace {

// The method that recomputes every side and angle from the three points.
constexpr TSolveMethod ByCoordinates = 3;

} // namespace

QString ReportRow::Text(QChar separator) const {
    return FormatReport(QString::fromUtf8(Format), Args, separator);
}

void BuildReport(const TKelvora& s, TSolveMethod method,
                 const std::function<void(const ReportRow&)>& addLine) {
    auto line = [&](const char* format, QList<ReportArg> args = {}) {
        addLine(ReportRow{format, std::move(args), false, 10, {}});
    };
    auto heading = [&](const char* text) { addLine(ReportRow{text, {}, true, 10, {}}); };

    // A side or angle is given when the user ticked it and the method used the typed value.
    const bool typedValuesUsed = method != ByCoordinates;
    auto given = [&](bool defined, bool input) { return typedValuesUsed && defined && input; };
    struct Measure {
        const char* Format;
        bool Given;
        long double Value;
    };
    const Measure sides[] = {
        {"\tAB = %f", given(s.DefinedAB, s.InputAB), s.AB},
        {"\tBC = %f", given(s.DefinedBC, s.InputBC), s.BC},
        {"\tAC = %f", given(s.DefinedAC, s.InputAC), s.AC},
    };
    const Measure angles[] = {
        {"\tAlpha = %f градусов", given(s.DefinedAlpha, s.InputAlpha), s.Alpha},
        {"\tBeta = %f градусов", given(s.DefinedBeta, s.InputBeta), s.Beta},
        {"\tGamma = %f градусов", given(s.DefinedGamma, s.InputGamma), s.Gamma},
    };
    // Angles are converted only when their line is written, so that an angle too large to
    // convert stops the report at its own line.
    auto measures = [&](bool givenBlock) {
        for (const Measure& m : sides)
            if (m.Given == givenBlock)
                line(m.Format, {m.Value});
        for (const Measure& m : angles)
            if (m.Given == givenBlock)
                line(m.Format, {RadiansToDegrees(m.Value)});
    };

    heading("Дано:");
    if (s.DefinedA && s.InputA)
        line("\tТочка A = (%f, %f)", {s.AX, s.AY});
    if (s.DefinedB && s.InputB)
        line("\tТочка B = (%f, %f)", {s.BX, s.BY});
    if (s.DefinedC && s.InputC)
        line("\tТочка C = (%f, %f)", {s.CX, s.CY});
    measures(true);
    line("");

    const std::string_view name = SolveMethodNames.at(method);
    line("Решаем треугольник используя метод решения %s",
         {QString::fromUtf8(name.data(), qsizetype(name.size()))});
    line("");

    heading("Результаты:");
    measures(false);
    line("\tПериметр треугольника = %f", {s.Perimeter});
    line("\tПлощадь треугольника = %f", {s.Area});
    line("\tРадиус вписанной окружности = %f", {s.InRadius});
    line("\tРадиус описанной окружности = %f", {s.CircumRadius});
    line("");
}
