#pragma once

#include <QByteArrayView>

class QTextCursor;

// Reads an RTF document and inserts it at the cursor with its fonts, sizes, bold, italic and
// underlined text, colours, paragraphs with their indents, tabs and bulleted lists. Unknown
// control words and destinations are skipped. When the document cannot be read (not RTF, cut
// off, nested too deeply), it inserts what it could and throws RtfError. Time and memory grow
// linearly with the input.
void ReadRtf(QByteArrayView rtf, QTextCursor& cursor);
