/*
 * Lines and their attributes go through a page object built on the widget's own document, which is
 * also the document that is saved.
 */
#include "RichEdit.h"

#include "RtfFile.h"

// The base class is constructed first, so its document exists when FPage is given it.
RichEdit::RichEdit(QWidget* parent) : PaperTextEdit(parent), FPage(*document()) {
    setAcceptRichText(true);
    document()->setUndoRedoEnabled(false); // nothing is ever undone; keep no history
}

void RichEdit::SetAttributes(bool bold, int pointSize, const QColor& color) {
    FPage.SetAttributes(bold, pointSize, color);
}

void RichEdit::AppendLine(const QString& line) {
    FPage.AppendLine(line);
}

void RichEdit::Clear() {
    clear();
    FPage.Restart();
}

void RichEdit::SaveRtf(const QString& fileName) const {
    SaveRtfFile(*document(), fileName);
}
