#pragma once

#include <QIODevice>
#include <QString>
#include <string>
#include <vector>

// Reads CSV records one at a time from a device, as RFC 4180 writes them: fields separated by
// commas, records by CRLF (a lone LF or CR is accepted too), a field in double quotes may hold
// commas, line breaks and doubled quotes. A quote inside an unquoted field is taken as it is.
// Only the current record is held in memory.
class CsvReader {
public:
    // `name` names the input in messages.
    CsvReader(QIODevice& in, QString name);

    // Reads the next record into `fields` (UTF-8 each); false at the end of the input. Throws
    // naming the input when it cannot be read.
    bool Next(std::vector<std::string>& fields);

    // True when the last record ended inside a quoted field at the end of the input.
    bool Unterminated() const { return FUnterminated; }

private:
    int Get();
    int Peek();

    QIODevice& FIn;
    QString FName;
    std::vector<char> FBuffer;
    qint64 FPos = 0;
    qint64 FEnd = 0;
    bool FUnterminated = false;
};
