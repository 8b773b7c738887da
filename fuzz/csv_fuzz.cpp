// The CSV reader and the batch on any bytes.
//
// Properties:
// - Every record the reader finds, written again by the writer and read back, gives the same
//   fields: the writer quotes whatever the reader would split or unquote.
// - The batch either refuses the header or writes its header and one record per input record
//   that is not a blank line, each of twelve fields: ten numbers that read back with a point,
//   the method and an empty error, or an error with empty results after the sides and angles,
//   which are empty or numbers that read back with a point (those the row gave).
#include "CommandErrors.h"
#include "CsvBatch.h"
#include "FuzzCheck.h"
#include "LocaleNumbers.h"
#include "TriangleInput.h"

#include <QBuffer>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(const QByteArray& bytes, std::vector<bool>* unterminated = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, QStringLiteral("input"));
    Records records;
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        records.push_back(fields);
        if (unterminated)
            unterminated->push_back(reader.Unterminated());
    }
    return records;
}

QByteArray WriteAll(const Records& records) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvWriter writer(buffer, QStringLiteral("output"));
    for (const auto& record : records) {
        for (const std::string& field : record)
            writer.Text(field);
        writer.EndRecord();
    }
    writer.Flush();
    return buffer.data();
}

void CheckBatch(const QByteArray& bytes, const Records& input,
                const std::vector<bool>& unterminated) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    CsvReader reader(in, QStringLiteral("input"));
    CsvWriter writer(out, QStringLiteral("output"));
    try {
        RunCsvBatch(reader, writer, CsvBatchOptions{});
    } catch (const EBadInput&) {
        Require(out.data().isEmpty(), "a refused header writes nothing");
        return;
    }
    size_t expected = 0;
    for (size_t i = 1; i < input.size(); ++i)
        if (!(input[i].size() == 1 && input[i][0].empty() && !unterminated[i]))
            ++expected;
    const Records output = ReadAll(out.data());
    Require(!output.empty() && output.size() == expected + 1, "one output record per row");
    for (size_t i = 1; i < output.size(); ++i) {
        const std::vector<std::string>& row = output[i];
        Require(row.size() == 12, "twelve fields");
        const bool failed = !row[11].empty();
        for (size_t k = 0; k < 10; ++k) {
            if (failed && (k >= 6 || row[k].empty())) {
                Require(row[k].empty(), "a failed row has no results");
                continue;
            }
            const QString number = QString::fromStdString(row[k]);
            Require(ParseNumber(number, u'.').has_value(), "numbers read back with a point");
        }
        Require(failed || !row[10].empty(), "a solved row names its method");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<bool> unterminated;
    const Records records = ReadAll(bytes, &unterminated);
    Require(ReadAll(WriteAll(records)) == records, "written records read back the same");
    CheckBatch(bytes, records, unterminated);
    return 0;
}
