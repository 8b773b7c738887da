#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// Code pages of RTF documents, decoded through Qt's codecs.

// The code page of a font's \fcharsetN. ANSI (0) and DEFAULT (1) mean the document's own ANSI
// code page as declared by \ansicpgN; an unknown character set falls back to it too.
int CodePageOfCharset(int charset, int documentCodePage);

// The codec name Qt knows the Windows code page by.
QByteArray CodecNameOfCodePage(int codePage);

// Decodes bytes of a code page, keeping the codec of the last code page it was asked for (a
// document rarely switches). An unknown code page is read as windows-1252.
class CodePageDecoder {
public:
    QString Decode(int codePage, QByteArrayView bytes);

private:
    int FCodePage = -1;
    QStringDecoder FDecoder;
};
