#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Decodes the bytes of one code page, given by its Windows number, through the conversion of the
// system the program runs on: Qt's codecs (ICU) where Qt has them, Windows' own conversion on
// Windows, the C library's iconv in a browser. Stateless: every call decodes whole characters of
// its own bytes.
class CodePageConverter {
public:
    // Prepares for the code page; false, changing nothing, where there is no conversion for it.
    bool Open(int codePage);
    // Decodes with the code page last opened.
    QString Decode(QByteArrayView bytes);

private:
    int FCodePage = 0;
    QStringDecoder FDecoder; // where Qt's codecs convert
};
