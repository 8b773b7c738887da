#pragma once

#include "KelvoraEngine.h"
#include "ReportFormat.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

// One line of a report: a format with its arguments (see FormatReport) and the attributes the
// line is shown with.
struct ReportRow {
    const char* Format = ""; // UTF-8
    QList<ReportArg> Args;
    bool Bold = false;
    int Size = 10;
    QColor Color = Qt::black;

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
