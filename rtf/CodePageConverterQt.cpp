#include "CodePageConverter.h"

namespace {

struct CodePageName {
    int codePage;
    const char* name;
};

// Code pages whose codec is not called windows-N. The Mac code pages of Japanese, Chinese and
// Korean extend Shift_JIS, Big5, GB 2312 and EUC-KR by a few symbols, which Qt has no codec for.
constexpr CodePageName CodePageNames[] = {
    {437, "IBM437"},
    {850, "IBM850"},
    {866, "IBM866"},
    {932, "Shift_JIS"},
    {936, "GBK"},
    {949, "windows-949"},
    {950, "Big5"},
    {1361, "johab"},
    {10000, "macintosh"},
    {10001, "Shift_JIS"},
    {10002, "Big5"},
    {10003, "EUC-KR"},
    {10006, "x-mac-greek"},
    {10007, "x-mac-cyrillic"},
    {10008, "GBK"},
    {10029, "x-mac-ce"},
    {10081, "x-mac-turkish"},
    {20866, "KOI8-R"},
    {21866, "KOI8-U"},
    {65001, "UTF-8"},
};

// The name Qt's codecs know a code page by.
QByteArray CodecName(int codePage) {
    for (const auto& entry : CodePageNames)
        if (entry.codePage == codePage)
            return entry.name;
    return "windows-" + QByteArray::number(codePage);
}

} // namespace

bool CodePageConverter::Open(int codePage) {
    QStringDecoder decoder(CodecName(codePage).constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    FCodePage = codePage;
    FDecoder = std::move(decoder);
    return true;
}

QString CodePageConverter::Decode(QByteArrayView bytes) {
    return FDecoder.decode(bytes);
}
