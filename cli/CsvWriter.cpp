#include "CsvWriter.h"

#include "Exception.h"
#include "PlatformStrings.h"
#include "ShortestChars.h"

namespace {

constexpr size_t FlushSize = 1 << 16;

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
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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
