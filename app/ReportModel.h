#pragma once

#include "KelvoraEngine.h"
#include "ReportFormat.h"

#include <QList>
#include <QString>
#include <functional>

// The colour of a report line, each component 0 to 255.
struct ReportColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

// One line of a report: a format with its arguments (see FormatReport) and the attributes the
// line is shown with.
struct ReportRow {
    const char* Format = ""; // UTF-8
    QList<ReportArg> Args;
    bool Bold = false;
    int Size = 10;
    ReportColor Color;

    // The line's text, its numbers written with the given decimal separator.
    QString Text(QChar separator) const;
};

// The report of a triangle just solved by `method`, line by line in order: what was given,
// the method, and what was found. Each side and angle appears exactly once: under the given
// block when the user ticked it and the method took the typed value as it stands, otherwise
// under the results. Angles are written in degrees. A line that cannot be computed (an angle
// too large to convert) throws after the lines before it have been passed on.
void BuildReport(const TKelvora& solver, TSolveMethod method,
                 const std::function<void(const ReportRow&)>& addLine);
