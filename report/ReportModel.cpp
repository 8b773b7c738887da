#include "ReportModel.h"

#include "Angles.h"
#include "ReportStrings.h"
#include "TriangleInput.h"

#include <array>

namespace {

// The method that recomputes every side and angle from the three points.
constexpr TSolveMethod ByCoordinates = 3;

// A side or an angle of the solved triangle, and whether it goes under the given block.
struct Measure {
    const char* Format;
    bool Given;
    long double Value;
    bool Angle;
};

// The sides, then the angles. A side or angle is given when the user ticked it and the method
// used the typed value.
std::array<Measure, 6> Measures(const TKelvora& s, TSolveMethod method) {
    const bool typedValuesUsed = method != ByCoordinates;
    auto given = [&](bool defined, bool input) { return typedValuesUsed && defined && input; };
    return {{
        {SSideLines[0], given(s.DefinedAB, s.InputAB), s.AB, false},
        {SSideLines[1], given(s.DefinedBC, s.InputBC), s.BC, false},
        {SSideLines[2], given(s.DefinedAC, s.InputAC), s.AC, false},
        {SAngleLines[0], given(s.DefinedAlpha, s.InputAlpha), s.Alpha, true},
        {SAngleLines[1], given(s.DefinedBeta, s.InputBeta), s.Beta, true},
        {SAngleLines[2], given(s.DefinedGamma, s.InputGamma), s.Gamma, true},
    }};
}

// Passes the report's lines on one by one, each with its attributes.
class ReportLines {
public:
    explicit ReportLines(const std::function<void(const ReportRow&)>& addLine) : FAdd(addLine) {}

    void Line(const char* format, QList<ReportArg> args = {}) {
        FAdd(ReportRow{format, std::move(args), false, 10, Qt::black});
    }
    void Heading(const char* text) { FAdd(ReportRow{text, {}, true, 10, Qt::black}); }

    // The measures of one block. Angles are converted only when their line is written, so
    // that an angle too large to convert stops the report at its own line.
    void Measures(const std::array<Measure, 6>& measures, bool givenBlock) {
        for (const Measure& m : measures)
            if (m.Given == givenBlock)
                Line(m.Format, {m.Angle ? RadiansToDegrees(m.Value) : m.Value});
    }

private:
    const std::function<void(const ReportRow&)>& FAdd;
};

} // namespace

QString ReportRow::Text(QChar separator) const {
    return FormatReport(QString::fromUtf8(Format), Args, separator);
}

void BuildReport(const TKelvora& s, TSolveMethod method,
                 const std::function<void(const ReportRow&)>& addLine) {
    ReportLines report(addLine);
    const std::array<Measure, 6> measures = Measures(s, method);

    report.Heading(SGivenHeading);
    if (s.DefinedA && s.InputA)
        report.Line(SPointLines[0], {s.AX, s.AY});
    if (s.DefinedB && s.InputB)
        report.Line(SPointLines[1], {s.BX, s.BY});
    if (s.DefinedC && s.InputC)
        report.Line(SPointLines[2], {s.CX, s.CY});
    report.Measures(measures, true);
    report.Line("");

    report.Line(SMethodLine, {MethodName(method)});
    report.Line("");

    report.Heading(SResultsHeading);
    report.Measures(measures, false);
    report.Line(SPerimeterLine, {s.Perimeter});
    report.Line(SAreaLine, {s.Area});
    report.Line(SInRadiusLine, {s.InRadius});
    report.Line(SCircumRadiusLine, {s.CircumRadius});
    report.Line("");
}
