#include "CodePageConverter.h"

#include <windows.h>

// Windows converts the code pages it has by their numbers; invalid bytes become the code page's
// default character, as in any Windows program.
bool CodePageConverter::Open(int codePage) {
    if (codePage <= 0 || !IsValidCodePage(UINT(codePage)))
        return false;
    FCodePage = codePage;
    return true;
}

QString CodePageConverter::Decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    const auto size = int(bytes.size());
    const int length = MultiByteToWideChar(UINT(FCodePage), 0, bytes.data(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(UINT(FCodePage), 0, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}
