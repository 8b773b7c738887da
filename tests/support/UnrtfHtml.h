#pragma once

// An independent reader of our RTF files: unrtf's HTML output, made easy to search.

#include "BoundedProcess.h"

#include <QRegularExpression>
#include <QString>

// The file as unrtf shows it in HTML, with Cyrillic written as numeric character references
// turned back into characters, non-breaking spaces as spaces (a tab becomes eight), and its line
// breaks removed (unrtf breaks its lines anywhere; <br> ends a paragraph). Empty when unrtf
// fails; when it does not end within its time, the test program stops (BoundedProcess.h).
inline QString UnrtfHtml(const QString& unrtf, const QString& path,
                         std::source_location where = std::source_location::current()) {
    BoundedProcess process(std::chrono::seconds(10)); // unrtf takes milliseconds
    if (!process.Run(unrtf, {"--html", path}, {}, where) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    for (auto m = reference.match(html); m.hasMatch(); m = reference.match(html))
        html.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.remove(u'\n');
    return html;
}
