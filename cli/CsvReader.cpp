/*
 * Splits a byte stream into CSV records with one byte of lookahead. Next takes bytes through Get,
 * and Peek refills the shared buffer once FPos reaches FEnd. The lookahead tells a doubled quote
 * from a closing one and joins CR and LF into one record end.
 */
#include "CsvReader.h"

#include "CommandStrings.h"
#include "Exception.h"

CsvReader::CsvReader(QIODevice& in, QString name)
    : FIn(in), FName(std::move(name)), FBuffer(1 << 16) {}

int CsvReader::Peek() {
    if (FPos == FEnd) {
        FPos = 0;
        FEnd = FIn.read(FBuffer.data(), qint64(FBuffer.size()));
        if (FEnd < 0) {
            // Keeps FPos equal to FEnd, so a later call reads again instead of indexing the
            // buffer.
            FEnd = 0;
            throw Exception(
                QString::fromUtf8(SReadFailed).arg(FName, FIn.errorString()).toStdString());
        }
        if (FEnd == 0)
            return -1;
    }
    // Without the cast, byte 0xFF could become -1 and pass for the end.
    return static_cast<unsigned char>(FBuffer[size_t(FPos)]);
}

int CsvReader::Get() {
    const int c = Peek();
    if (c >= 0)
        ++FPos;
    return c;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    FUnterminated = false;
    if (Peek() < 0)
        return false;
    std::string field;
    bool quoted = false; // inside a quoted part of the field
    for (;;) {
        const int c = Get();
        if (quoted) {
            if (c < 0) {
                FUnterminated = true;
                fields.push_back(std::move(field));
                return true;
            }
            if (c == '"') {
                // For "a""b" the field becomes a"b.
                if (Peek() == '"')
                    field += char(Get());
                else
                    quoted = false;
            } else {
                field += char(c);
            }
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no specified content, so it is cleared before reuse.
            field.clear();
        } else if (c == '\r' || c == '\n' || c < 0) {
            if (c == '\r' && Peek() == '\n')
                Get();
            fields.push_back(std::move(field));
            return true;
        } else {
            field += char(c);
        }
    }
}
