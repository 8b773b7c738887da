#pragma once

#include "ThreeFourFive.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

// Builds documents shaped like the program's results page: one line per paragraph, each with a
// style, a size and a colour, appended at the end as the report writer does.
class ReportDocument {
public:
    explicit ReportDocument(QTextDocument& document) : FDocument(document) {}

    void AppendLine(const QString& text, bool bold = false, int points = 10,
                    const QColor& color = Qt::black) {
        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(points);
        format.setForeground(color);
        QTextCursor cursor(&FDocument);
        cursor.movePosition(QTextCursor::End);
        if (FLines++ > 0)
            cursor.insertBlock(QTextBlockFormat(), format);
        else
            cursor.setBlockCharFormat(format);
        cursor.insertText(text, format);
    }

    // The report of a triangle with sides 3, 4 and 5, headings bold.
    void AppendTriangleReport() {
        for (const QString& line : ThreeFourFiveLines())
            AppendLine(line, IsReportHeading(line));
    }

private:
    QTextDocument& FDocument;
    int FLines = 0;
};
