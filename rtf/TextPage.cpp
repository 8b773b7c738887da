/*
 * Grows a document by adding text at its end. The pending character format goes to both the new
 * paragraph and its text, so even an empty line carries it.
 */
#include "TextPage.h"

#include <QTextCursor>
#include <QTextDocument>

TextPage::TextPage(QTextDocument& document) : FDocument(document) {
    FNext.setForeground(QColor(Qt::black));
}

void TextPage::SetAttributes(bool bold, int pointSize, const QColor& color) {
    // Starts from a blank format, so nothing set earlier carries over.
    FNext = QTextCharFormat();
    FNext.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    FNext.setFontPointSize(pointSize);
    FNext.setForeground(color);
}

void TextPage::AppendLine(const QString& line) {
    QTextCursor cursor(&FDocument);
    cursor.movePosition(QTextCursor::End);
    if (FEmpty)
        cursor.setBlockCharFormat(FNext);
    else
        cursor.insertBlock(QTextBlockFormat(), FNext);
    cursor.insertText(line, FNext);
    FEmpty = false;
}
