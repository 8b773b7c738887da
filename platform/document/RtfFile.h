#pragma once

#include <QString>

class QTextDocument;

// Writes the document as an RTF file, in its place only once it is written whole; throws
// naming the file when it cannot be written, and then leaves any existing file untouched.
void SaveRtfFile(const QTextDocument& document, const QString& fileName);
