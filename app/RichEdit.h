#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

class QIODevice;

// A rich-text box that grows line by line: each appended line is a paragraph of its own with
// the attributes set before it. It saves itself as RTF and loads RTF.
class RichEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit RichEdit(QWidget* parent = nullptr);

    // Attributes of the lines appended from now on.
    void SetAttributes(bool bold, int pointSize, const QColor& color);
    void AppendLine(const QString& line);
    void Clear();

    // Replaces the content with the RTF document read from the device; throws when it cannot
    // be read, keeping what was read up to that point.
    void LoadRtf(QIODevice& device);
    // Writes the content as an RTF document; throws naming the file when it cannot be written,
    // and then leaves any existing file untouched.
    void SaveRtf(const QString& fileName) const;

private:
    QTextCharFormat FNext;
    bool FEmpty = true;
};
