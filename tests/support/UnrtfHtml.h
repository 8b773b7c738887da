#pragma once

// An independent reader of our RTF files: unrtf's HTML output, made easy to search. unrtf is
// this machine's program found when the build was configured (UNRTF_PROGRAM), run on the file's
// Unix path (HostProgram.h).

#include "HostProgram.h"

#include <QRegularExpression>
#include <QString>

// The file as unrtf shows it in HTML, with Cyrillic written as numeric character references
// turned back into characters, non-breaking spaces as spaces (a tab becomes eight), and its line
// breaks removed (unrtf breaks its lines anywhere; <br> ends a paragraph). Empty when unrtf
// fails; when it does not end within its time, the test program stops (HostProgram.h).
inline QString UnrtfHtml(const QString& path,
                         std::source_location where = std::source_location::current()) {
    const std::optional<HostRun> run =
        RunHostProgram(QStringLiteral(UNRTF_PROGRAM), {"--html", UnixPath(path, where)},
                       std::chrono::seconds(10), where); // unrtf takes milliseconds
    if (!run || run->code != 0)
        return QString();
    QString html = QString::fromUtf8(run->out);
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    for (auto m = reference.match(html); m.hasMatch(); m = reference.match(html))
        html.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.remove(u'\n');
    return html;
}
