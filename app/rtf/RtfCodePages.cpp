/*
 * Turns a font's character set into a code page, the page into a codec name, and bytes into text
 * through that codec. The two lookups scan constant tables; only the decoder keeps state, so a run
 * of calls for one page reuses its codec.
 */
#include "RtfCodePages.h"

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// Character sets of the RTF font table and the Windows code pages they stand for.
constexpr CharsetCodePage CharsetCodePages[] = {
    {2, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
    {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 437},
};

struct CodePageName {
    int codePage;
    const char* name;
};

constexpr CodePageName CodePageNames[] = {
    {437, "IBM437"},      {850, "IBM850"},      {866, "IBM866"},   {932, "Shift_JIS"},
    {936, "GBK"},         {949, "windows-949"}, {950, "Big5"},     {1361, "johab"},
    {10000, "macintosh"}, {20866, "KOI8-R"},    {21866, "KOI8-U"}, {65001, "UTF-8"},
};

} // namespace

int CodePageOfCharset(int charset, int documentCodePage) {
    for (const auto& entry : CharsetCodePages)
        if (entry.charset == charset)
            return entry.codePage;
    return documentCodePage;
}

QByteArray CodecNameOfCodePage(int codePage) {
    for (const auto& entry : CodePageNames)
        if (entry.codePage == codePage)
            return entry.name;
    // Pages outside the table follow this pattern: 1251 gives windows-1251.
    return "windows-" + QByteArray::number(codePage);
}

QString CodePageDecoder::Decode(int codePage, QByteArrayView bytes) {
    if (codePage != FCodePage) {
        // Holds the page asked for even when a fallback codec serves it, so repeated calls skip
        // the failed lookup.
        FCodePage = codePage;
        // Stateless carries no partial character over, so a multi-byte character must arrive whole
        // in one call.
        FDecoder = QStringDecoder(CodecNameOfCodePage(codePage).constData(),
                                  QStringDecoder::Flag::Stateless);
        if (!FDecoder.isValid())
            FDecoder = QStringDecoder("windows-1252", QStringDecoder::Flag::Stateless);
        // Latin-1 is built into Qt, so this last resort needs no lookup by name.
        if (!FDecoder.isValid())
            FDecoder = QStringDecoder(QStringConverter::Latin1, QStringDecoder::Flag::Stateless);
    }
    return FDecoder.decode(bytes);
}
