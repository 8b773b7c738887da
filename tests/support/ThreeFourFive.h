#pragma once

// The report of the triangle with sides 3, 4 and 5 solved by three sides, as the window shows it
// and kelvora-solve prints it, from report-3-4-5.txt beside this file (the real-window check of
// the saved report reads the same file), and the check of a saved report as unrtf reads it.

#include <QFile>
#include <QString>
#include <QStringList>

// The report's lines (the last one empty), numbers with the given decimal separator.
inline QStringList ThreeFourFiveLines(QChar separator = u'.') {
    QFile file(QStringLiteral(THREE_FOUR_FIVE_REPORT));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", THREE_FOUR_FIVE_REPORT);
    QString text = QString::fromUtf8(file.readAll());
    text.replace(u'.', separator);
    text.chop(1); // the newline that ends the last line
    return text.split(u'\n');
}

// The report as one text, each line ended by a newline.
inline QString ThreeFourFiveText(QChar separator = u'.') {
    return ThreeFourFiveLines(separator).join(u'\n') + u'\n';
}

// A heading ("Дано:", "Результаты:") is bold; every other line is not.
inline bool IsReportHeading(const QString& line) {
    return !line.startsWith(u'\t') && line.endsWith(u':');
}

// What is wrong with the report in unrtf's HTML (see UnrtfHtml): each non-empty line must be
// there after the one before, a tab as eight spaces, bold exactly where it is a heading. Empty
// when nothing is.
inline QString ReportProblemInUnrtf(const QString& html, const QStringList& lines) {
    qsizetype at = 0;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        QString shown = line;
        shown.replace(u'\t', QStringLiteral("        "));
        const qsizetype found = html.indexOf(shown, at);
        if (found < 0)
            return "missing in order: " + line;
        at = found + shown.size();
        const QString before = html.left(found);
        const bool bold =
            before.lastIndexOf(QStringLiteral("<b>")) > before.lastIndexOf(QStringLiteral("</b>"));
        if (bold != IsReportHeading(line))
            return (bold ? "bold: " : "not bold: ") + line;
    }
    return QString();
}
