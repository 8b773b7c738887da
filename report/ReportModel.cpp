#include "ReportModel.h"

#include "Angles.h"
#include "ReportStrings.h"
#include "TriangleInput.h"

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
        addLine(ReportRow{format, std::move(args), false, 10, Qt::black});
    };
    auto heading = [&](const char* text) { addLine(ReportRow{text, {}, true, 10, Qt::black}); };

    // A side or angle is given when the user ticked it and the method used the typed value.
    const bool typedValuesUsed = method != ByCoordinates;
    auto given = [&](bool defined, bool input) { return typedValuesUsed && defined && input; };
    struct Measure {
        const char* Format;
        bool Given;
        long double Value;
    };
    const Measure sides[] = {
        {SSideLines[0], given(s.DefinedAB, s.InputAB), s.AB},
        {SSideLines[1], given(s.DefinedBC, s.InputBC), s.BC},
        {SSideLines[2], given(s.DefinedAC, s.InputAC), s.AC},
    };
    const Measure angles[] = {
        {SAngleLines[0], given(s.DefinedAlpha, s.InputAlpha), s.Alpha},
        {SAngleLines[1], given(s.DefinedBeta, s.InputBeta), s.Beta},
        {SAngleLines[2], given(s.DefinedGamma, s.InputGamma), s.Gamma},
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

    heading(SGivenHeading);
    if (s.DefinedA && s.InputA)
        line(SPointLines[0], {s.AX, s.AY});
    if (s.DefinedB && s.InputB)
        line(SPointLines[1], {s.BX, s.BY});
    if (s.DefinedC && s.InputC)
        line(SPointLines[2], {s.CX, s.CY});
    measures(true);
    line("");

    line(SMethodLine, {MethodName(method)});
    line("");

    heading(SResultsHeading);
    measures(false);
    line(SPerimeterLine, {s.Perimeter});
    line(SAreaLine, {s.Area});
    line(SInRadiusLine, {s.InRadius});
    line(SCircumRadiusLine, {s.CircumRadius});
    line("");
}
