#pragma once

#include "TextPage.h"
#include "ThreeFourFive.h"

#include <QColor>
#include <QString>

class QTextDocument;

// Builds documents shaped like the program's results page, through the same TextPage: one line
// per paragraph, each with a style, a size and a colour, appended at the end.
class ReportDocument {
public:
    explicit ReportDocument(QTextDocument& document) : FPage(document) {}

    void AppendLine(const QString& text, bool bold = false, int points = 10,
                    const QColor& color = Qt::black) {
        FPage.SetAttributes(bold, points, color);
        FPage.AppendLine(text);
    }

    // The report of a triangle with sides 3, 4 and 5, headings bold.
    void AppendTriangleReport() {
        for (const QString& line : ThreeFourFiveLines())
            AppendLine(line, IsReportHeading(line));
    }

private:
    TextPage FPage;
};
