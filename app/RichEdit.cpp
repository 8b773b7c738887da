/*
 * Forwards appending and saving to the ReportPage functions, remembering between calls the next
 * line's format and whether the page is empty.
 */
#include "RichEdit.h"

#include "ReportPage.h"

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    document()->setUndoRedoEnabled(false); // nothing is ever undone; keep no history
    FNext.setForeground(QColor(Qt::black));
}

void RichEdit::SetAttributes(bool bold, int pointSize, const QColor& color) {
    FNext = LineFormat(bold, pointSize, color);
}

void RichEdit::AppendLine(const QString& line) {
    ::AppendLine(*document(), line, FNext, FEmpty);
    FEmpty = false;
}

void RichEdit::Clear() {
    clear();
    // The cleared document keeps one empty paragraph, which the next line takes over.
    FEmpty = true;
}

void RichEdit::SaveRtf(const QString& fileName) const {
    SaveRtfFile(*document(), fileName);
}
