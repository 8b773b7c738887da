#include "CsvWriter.h"

#include "Exception.h"
#include "PlatformStrings.h"
#include "ShortestChars.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t FlushSize = 1 << 16;

constexpr std::uint64_t Ones = 0x0101010101010101;

// Whether any of the eight bytes of `word` is `c`: then x = word ^ c has a zero byte, and
// (x - ones) & ~x & highs is non-zero exactly when x has one.
bool HasByte(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (Ones * std::uint8_t(c));
    return ((x - Ones) & ~x & (Ones << 7)) != 0;
}

bool Special(char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
}

// A field that holds a comma, a double quote or a line break is quoted. Checked eight bytes at a
// time (the method names are about 60 bytes): a byte loop is not vectorised by the compiler, and
// string_view::find_first_of calls memchr once per character.
bool NeedsQuotes(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if (HasByte(word, ',') || HasByte(word, '"') || HasByte(word, '\r') || HasByte(word, '\n'))
            return true;
    }
    for (; i < text.size(); ++i)
        if (Special(text[i]))
            return true;
    return false;
}

} // namespace

CsvWriter::CsvWriter(QIODevice& out, QString name) : FOut(out), FName(std::move(name)) {
    FBuffer.reserve(FlushSize + 4096);
}

void CsvWriter::Separate() {
    if (!FFirstField)
        FBuffer += ',';
    FFirstField = false;
}

void CsvWriter::Text(std::string_view text) {
    Separate();
    if (!NeedsQuotes(text)) {
        FBuffer += text;
        return;
    }
    FBuffer += '"';
    for (const char c : text) {
        if (c == '"')
            FBuffer += '"';
        FBuffer += c;
    }
    FBuffer += '"';
}

void CsvWriter::Number(long double value) {
    Separate();
    char digits[64];
    const auto [end, error] = ShortestChars(digits, digits + sizeof digits, value);
    if (error == std::errc())
        FBuffer.append(digits, end);
}

void CsvWriter::Empty() {
    Separate();
}

void CsvWriter::EndRecord() {
    FBuffer += "\r\n";
    FFirstField = true;
    if (FBuffer.size() >= FlushSize)
        Flush();
}

void CsvWriter::Flush() {
    const char* data = FBuffer.data();
    qint64 left = qint64(FBuffer.size());
    while (left > 0) {
        const qint64 written = FOut.write(data, left);
        if (written <= 0)
            throw Exception(
                QString::fromUtf8(SSaveFailed).arg(FName, FOut.errorString()).toStdString());
        data += written;
        left -= written;
    }
    FBuffer.clear();
}
