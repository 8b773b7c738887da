#include "ReportModel.h"

#include "Angles.h"
#include "ReportStrings.h"
#include "TriangleInput.h"

namespace {

// Passes the report's lines on one by one, each with its attributes.
class ReportLines {
public:
    explicit ReportLines(const std::function<void(const ReportRow&)>& addLine) : FAdd(addLine) {}

    void Line(const char* format, QList<ReportArg> args = {}) {
        FAdd(ReportRow{format, std::move(args), false, 10, Qt::black});
    }
    void Heading(const char* text) { FAdd(ReportRow{text, {}, true, 10, Qt::black}); }

    // The points the user gave, which the method took as they are.
    void Points(const TKelvora& s) {
        for (const TParameterInfo& p : Parameters)
            if (p.Kind == TParameterKind::Point && s.*p.Defined && s.*p.Input)
                Line(SPointLine,
                     {TableName(p.Name), s.*p.Numbers()[0].Value, s.*p.Numbers()[1].Value});
    }

    // The sides and angles of one block, in the table's order. A side or angle is given when the
    // user ticked it and the method used the typed value; a solve by the three points recomputes
    // them all. Angles are converted only when their line is written, so that an angle too
    // large to convert stops the report at its own line.
    void Measures(const TKelvora& s, TSolveMethod method, bool givenBlock) {
        const bool typedValuesUsed = method != SolveMethod::ByThreePoints;
        for (const TParameterInfo& p : Parameters) {
            if (p.Kind == TParameterKind::Point)
                continue;
            const bool given = typedValuesUsed && s.*p.Defined && s.*p.Input;
            if (given != givenBlock)
                continue;
            const long double value = s.*p.Numbers()[0].Value;
            if (p.IsAngle())
                Line(SAngleLine, {TableName(p.Name), RadiansToDegrees(value)});
            else
                Line(SSideLine, {TableName(p.Name), value});
        }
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
    report.Heading(SGivenHeading);
    report.Points(s);
    report.Measures(s, method, true);
    report.Line("");

    report.Line(SMethodLine, {MethodName(method)});
    report.Line("");

    report.Heading(SResultsHeading);
    report.Measures(s, method, false);
    report.Line(SPerimeterLine, {s.Perimeter});
    report.Line(SAreaLine, {s.Area});
    report.Line(SInRadiusLine, {s.InRadius});
    report.Line(SCircumRadiusLine, {s.CircumRadius});
    report.Line("");
}
