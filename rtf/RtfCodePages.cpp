/*
 * Finds the code page for an RTF character set and decodes bytes in a given code page. Symbol
 * bytes are mapped here directly; other code pages share one converter, reopened only when the
 * requested page changes.
 */
#include "RtfCodePages.h"

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// Character sets of the RTF font table and the code pages they stand for.
constexpr CharsetCodePage CharsetCodePages[] = {
    {0, 1252},   {2, SymbolCodePage}, {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008},
    {81, 10002}, {83, 10005},         {84, 10004}, {85, 10006}, {86, 10081}, {87, 10021},
    {88, 10029}, {89, 10007},         {128, 932},  {129, 949},  {130, 1361}, {134, 936},
    {136, 950},  {161, 1253},         {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251},         {222, 874},  {238, 1250}, {254, 437},  {255, 437},
};

bool IsMacCodePage(int codePage) {
    return codePage >= 10000 && codePage < 10100;
}

QString DecodeSymbols(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Without the unsigned cast, bytes from 0x80 up could turn negative; 0xB7 has to become
        // U+F0B7.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Control bytes stay control characters, as in every other code page.
        text[i] = QChar(byte < 0x20 ? byte : 0xF000 + byte);
    }
    return text;
}

} // namespace

int CodePageOfCharset(int charset, int documentCodePage) {
    for (const auto& entry : CharsetCodePages)
        if (entry.charset == charset)
            return entry.codePage;
    // Reached for DEFAULT (1) and for the reader's -1, which marks a font without a charset.
    return documentCodePage;
}

QString CodePageDecoder::Decode(int codePage, QByteArrayView bytes) {
    if (codePage == SymbolCodePage)
        return DecodeSymbols(bytes);
    if (codePage != FCodePage) {
        FCodePage = codePage;
        FLatin1 = !FConverter.Open(codePage) &&
                  !FConverter.Open(IsMacCodePage(codePage) ? MacRomanCodePage : 1252);
    }
    return FLatin1 ? QString::fromLatin1(bytes) : FConverter.Decode(bytes);
}
