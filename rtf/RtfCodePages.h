#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// Code pages of RTF documents, decoded through Qt's codecs.

// The symbol character set of fonts such as Symbol and Wingdings: its bytes are no letters of
// any script but glyph numbers of the font, which Unicode keeps at U+F000 + byte.
constexpr int SymbolCodePage = 42;

// The code page of a font's \fcharsetN: ANSI (0) is Windows-1252, the Mac character sets are
// the Mac code pages, and DEFAULT (1) and any character set that names no code page mean the
// document's own code page as declared by \ansicpgN or \mac.
int CodePageOfCharset(int charset, int documentCodePage);

// The codec name Qt knows the code page by.
QByteArray CodecNameOfCodePage(int codePage);

// Decodes bytes of a code page, keeping the codec of the last code page it was asked for (a
// document rarely switches). A code page Qt has no codec for is read as Mac Roman when it is a
// Mac one, as windows-1252 otherwise.
class CodePageDecoder {
public:
    QString Decode(int codePage, QByteArrayView bytes);

private:
    int FCodePage = -1;
    QStringDecoder FDecoder;
};
