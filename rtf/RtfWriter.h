#pragma once

#include <QByteArray>

class QTextDocument;

// Writes the whole document as RTF: every block one paragraph, in order, with its text, tabs,
// bold, italic and underline, font family, size and colour, indents and list bullets. Text is
// declared as code page 1251: its characters are written as \'hh, characters outside it as \uN?,
// so that Cyrillic shows in every common reader. An empty document gives a document without
// paragraphs. Time is linear in the document's size.
QByteArray WriteRtf(const QTextDocument& document);
