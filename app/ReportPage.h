#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// The report page as a document, without the widget that shows it: the main window's page and
// the command-line program build the same document with these, so both save the same RTF.

// The font of the main window, and so the default font of its report page.
QFont PageFont();

// The attributes of a report line.
QTextCharFormat LineFormat(bool bold, int pointSize, const QColor& color);

// Appends the line as the last paragraph of the document. The first line of an empty page
// takes the page's one empty paragraph instead of adding a second.
void AppendLine(QTextDocument& document, const QString& line, const QTextCharFormat& format,
                bool firstLine);

// Writes the document as an RTF file, in its place only once it is written whole; throws
// naming the file when it cannot be written, and then leaves any existing file untouched.
void SaveRtfFile(const QTextDocument& document, const QString& fileName);
