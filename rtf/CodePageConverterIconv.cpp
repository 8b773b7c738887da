#include "CodePageConverter.h"

#include <cerrno>
#include <iconv.h>
#include <string>

namespace {

struct CodePageName {
    int codePage;
    const char* name;
    bool multiByte;
};

// Code pages whose conversion is not called cpN, by the names both the C library of the
// browser's programs (emscripten's musl) and glibc know, and whether a character may take more
// than one byte. Mac code pages have none there.
constexpr CodePageName CodePageNames[] = {
    {932, "sjis", true},      {936, "gbk", true},       {949, "cp949", true},   {950, "big5", true},
    {20866, "koi8-r", false}, {21866, "koi8-u", false}, {65001, "utf-8", true},
};

const CodePageName* Named(int codePage) {
    for (const auto& entry : CodePageNames)
        if (entry.codePage == codePage)
            return &entry;
    return nullptr;
}

std::string ConversionName(int codePage) {
    const CodePageName* named = Named(codePage);
    return named ? named->name : "cp" + std::to_string(codePage);
}

// What a byte iconv cannot convert becomes: in a code page of one byte a character, the control
// character of the same number (a hole of windows-1252 or windows-1251), as Windows and Qt's
// codecs give it; in one of several bytes the replacement character.
QChar Unconverted(int codePage, char byte) {
    const CodePageName* named = Named(codePage);
    return named && named->multiByte ? QChar(QChar::ReplacementCharacter)
                                     : QChar(char16_t(static_cast<unsigned char>(byte)));
}

// A conversion from the code page to UTF-8, closed when it goes.
class Conversion {
public:
    explicit Conversion(int codePage)
        : FHandle(iconv_open("UTF-8", ConversionName(codePage).c_str())) {}
    ~Conversion() {
        if (Valid())
            iconv_close(FHandle);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool Valid() const { return FHandle != iconv_t(-1); }
    iconv_t Handle() const { return FHandle; }

private:
    iconv_t FHandle;
};

} // namespace

// The C library's iconv converts the code pages it has, where Qt has no codecs of its own (Qt
// for WebAssembly is built without ICU).
bool CodePageConverter::Open(int codePage) {
    if (codePage <= 0 || !Conversion(codePage).Valid())
        return false;
    FCodePage = codePage;
    return true;
}

QString CodePageConverter::Decode(QByteArrayView bytes) {
    Conversion conversion(FCodePage);
    std::string out(4 * std::size_t(bytes.size()) + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = std::size_t(bytes.size());
    char* next = out.data();
    std::size_t outLeft = out.size();
    QString text;
    while (inLeft > 0) {
        if (iconv(conversion.Handle(), &in, &inLeft, &next, &outLeft) != std::size_t(-1))
            break;
        // EILSEQ or EINVAL: a byte that is no character, or an incomplete one at the end. (The
        // output has room for every byte as four.)
        text += QString::fromUtf8(out.data(), next - out.data());
        text += Unconverted(FCodePage, *in);
        ++in;
        --inLeft;
        next = out.data();
        outLeft = out.size();
    }
    return text + QString::fromUtf8(out.data(), next - out.data());
}
