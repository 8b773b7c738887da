#pragma once

#include "CodePageConverter.h"

#include <QByteArrayView>
#include <QString>

// Code pages of RTF documents, decoded through the system's conversion.

// The symbol character set of fonts such as Symbol and Wingdings: its bytes are no letters of
// any script but glyph numbers of the font, which Unicode keeps at U+F000 + byte.
constexpr int SymbolCodePage = 42;

// The code page of a font's \fcharsetN: ANSI (0) is Windows-1252, the Mac character sets are
// the Mac code pages, and DEFAULT (1) and any character set that names no code page mean the
// document's own code page as declared by \ansicpgN or \mac.
int CodePageOfCharset(int charset, int documentCodePage);

// Mac Roman, the first of the Mac code pages.
constexpr int MacRomanCodePage = 10000;

// Decodes bytes of a code page, keeping the conversion of the last code page it was asked for (a
// document rarely switches). A code page the system cannot convert is read as Mac Roman when it
// is a Mac one, as windows-1252 otherwise.
class CodePageDecoder {
public:
    QString Decode(int codePage, QByteArrayView bytes);

private:
    int FCodePage = -1;
    bool FLatin1 = false; // neither the code page nor its stand-in converts
    CodePageConverter FConverter;
};
