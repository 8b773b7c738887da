#include "RtfTextEncoder.h"

#include "CodePageConverter.h"

#include <QHash>

namespace {

// The upper half of code page 1251 as the system decodes it, turned around. Without a
// conversion for it every character above ASCII is written as \uN.
QHash<char16_t, unsigned char> MakeCp1251Bytes() {
    QHash<char16_t, unsigned char> bytes;
    CodePageConverter converter;
    if (!converter.Open(1251))
        return bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char c = static_cast<char>(byte);
        const QString decoded = converter.Decode(QByteArrayView(&c, 1));
        if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
            bytes.insert(decoded[0].unicode(), static_cast<unsigned char>(byte));
    }
    return bytes;
}

const QHash<char16_t, unsigned char>& Cp1251Bytes() {
    static const QHash<char16_t, unsigned char> bytes = MakeCp1251Bytes();
    return bytes;
}

void AppendHexByte(QByteArray& out, unsigned char byte) {
    static constexpr char Digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(Digits[byte >> 4]);
    out.append(Digits[byte & 0x0F]);
}

} // namespace

void AppendRtfText(QByteArray& out, QStringView text) {
    const auto& cp1251 = Cp1251Bytes();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out.append('\\');
            out.append(static_cast<char>(u));
        } else if (u == '\t') {
            out.append("\\tab ");
        } else if (u == QChar::LineSeparator) {
            out.append("\\line ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out.append(static_cast<char>(u));
        } else if (const auto found = cp1251.constFind(u); found != cp1251.constEnd()) {
            AppendHexByte(out, found.value());
        } else {
            // \uN takes a signed 16-bit number; the ? is the fallback for readers without it.
            out.append("\\u");
            out.append(QByteArray::number(static_cast<qint16>(u)));
            out.append('?');
        }
    }
}
