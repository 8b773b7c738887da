#pragma once

#include "PaperTextEdit.h"
#include "TextPage.h"

// A rich-text box that grows line by line: each appended line is a paragraph of its own with
// the attributes set before it, shown on paper where the desktop is dark. It saves itself as RTF.
class RichEdit : public PaperTextEdit {
    Q_OBJECT

public:
    explicit RichEdit(QWidget* parent = nullptr);

    // Attributes of the lines appended from now on.
    void SetAttributes(bool bold, int pointSize, const QColor& color);
    void AppendLine(const QString& line);
    void Clear();

    // Writes the content as an RTF document; throws naming the file when it cannot be written,
    // and then leaves any existing file untouched.
    void SaveRtf(const QString& fileName) const;

private:
    TextPage FPage;
};
