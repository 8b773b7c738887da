#include "CsvWriter.h"

#include "Exception.h"
#include "PlatformStrings.h"
#include "ShortestChars.h"

namespace {

constexpr size_t FlushSize = 1 << 16;

// A field that holds a comma, a double quote or a line break is quoted. A loop without an early
// exit, which the compiler turns into one that checks 16 characters at a time (the method names
// are about 60 bytes); string_view::find_first_of calls memchr once per character.
bool NeedsQuotes(std::string_view text) {
    bool special = false;
    for (const char c : text)
        special |= (c == ',') | (c == '"') | (c == '\r') | (c == '\n');
    return special;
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
