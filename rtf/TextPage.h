#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// A document that grows line by line, as a rich-text box does: each appended line is a
// paragraph of its own with the attributes set before it. The window's results page and the
// command line's report both build their documents through it.
class TextPage {
public:
    explicit TextPage(QTextDocument& document);

    // Attributes of the lines appended from now on.
    void SetAttributes(bool bold, int pointSize, const QColor& color);
    // Appends the line as the last paragraph. The first line of an empty page takes the page's
    // one empty paragraph instead of adding a second.
    void AppendLine(const QString& line);
    // Call after the document was emptied: the next line is the first again.
    void Restart() { FEmpty = true; }

private:
    QTextDocument& FDocument;
    QTextCharFormat FNext;
    bool FEmpty = true;
};
