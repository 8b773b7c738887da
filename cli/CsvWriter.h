#pragma once

#include <QIODevice>
#include <QString>
#include <string>
#include <string_view>

// Writes CSV records as RFC 4180 has them: fields separated by commas, records ended by CRLF,
// a field that holds a comma, a double quote or a line break written in double quotes with its
// quotes doubled. Numbers are written with a point, in the fewest digits that read back as the
// same long double. Output is buffered here and written unbuffered to the device, so that a
// failed write shows at once.
class CsvWriter {
public:
    // `name` names the output in messages.
    CsvWriter(QIODevice& out, QString name);

    void Text(std::string_view text); // UTF-8
    void Number(long double value);
    void Empty();
    void EndRecord();

    // Writes what is buffered; throws naming the output when it cannot be written.
    void Flush();

private:
    void Separate();

    QIODevice& FOut;
    QString FName;
    std::string FBuffer;
    bool FFirstField = true;
};
