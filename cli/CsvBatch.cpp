#include "CsvBatch.h"

#include "Angles.h"
#include "CommandErrors.h"
#include "CommandStrings.h"
#include "LocaleNumbers.h"
#include "ParameterArgs.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int MethodColumn = 12;

// Which input each column of the header fills: a number (0 to 11) or the method.
std::vector<int> ReadHeader(std::vector<std::string> header) {
    // A UTF-8 byte order mark, as some spreadsheets write it, is not part of the first name.
    if (!header.empty() && header.front().starts_with("\xEF\xBB\xBF"))
        header.front().erase(0, 3);
    std::vector<int> columns;
    std::array<bool, 13> seen{};
    for (const std::string& cell : header) {
        const QString name = QString::fromUtf8(cell).trimmed();
        int column = -1;
        for (int i = 0; i < int(NumberNames.size()); ++i)
            if (name == QLatin1String(NumberNames[size_t(i)]))
                column = i;
        if (name == QLatin1String(MethodColumnName))
            column = MethodColumn;
        if (column < 0)
            throw EBadInput(
                QString::fromUtf8(SUnknownColumn).arg(name, ListInputColumns()).toStdString());
        if (seen[size_t(column)])
            throw EBadInput(QString::fromUtf8(SColumnTwice).arg(name).toStdString());
        seen[size_t(column)] = true;
        columns.push_back(column);
    }
    return columns;
}

void WriteHeader(CsvWriter& out) {
    for (const char* name : OutputColumnNames)
        out.Text(name);
    out.EndRecord();
}

// What one record gives: the numbers of its output row (a cell without one is written empty),
// the method used and the error that stopped the row, if any.
struct RowResult {
    std::array<std::optional<long double>, 10> Numbers;
    std::optional<TSolveMethod> Method;
    std::string Error;
};

// A record's triangle and the method it asks for.
struct RowInput {
    TriangleInput Triangle;
    QString Method;
};

RowInput InputOf(const std::vector<std::string>& fields, const std::vector<int>& columns,
                 bool radians) {
    RowInput input;
    input.Triangle.Radians = radians;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (fields[i].empty())
            continue;
        QString text = QString::fromUtf8(fields[i]);
        // Moved, not copied: a copy costs two atomic reference count changes per cell.
        if (columns[i] == MethodColumn) {
            input.Method = std::move(text);
        } else {
            input.Triangle.Texts[size_t(columns[i])] = std::move(text);
            input.Triangle.Given[size_t(ParameterOf(columns[i]))] = true;
        }
    }
    return input;
}

// A failed row shows the sides and angles it was given, as read and in the input's unit, so that
// its error stands beside its triangle; a cell that cannot be read stays empty (the error names
// it). The output has no columns for the points. The first six numbers are the parameters AB to
// Gamma.
void KeepGivenNumbers(const TriangleInput& triangle, RowResult& result) {
    for (size_t i = 0; i < 6; ++i)
        if (triangle.Given[i])
            result.Numbers[i] = ParseNumber(triangle.Texts[i], u'.');
}

RowResult SolveRow(const RowInput& input, TKelvora& solver) {
    RowResult result;
    try {
        result.Method = ReadInput(input.Triangle, input.Method, u'.', solver);
        solver.Solve(*result.Method);
        auto angle = [&](long double radians) {
            return input.Triangle.Radians ? radians : RadiansToDegrees(radians);
        };
        result.Numbers = {solver.AB,           solver.BC,          solver.AC,
                          angle(solver.Alpha), angle(solver.Beta), angle(solver.Gamma),
                          solver.Perimeter,    solver.Area,        solver.InRadius,
                          solver.CircumRadius};
    } catch (const std::exception& e) {
        result.Error = e.what();
        KeepGivenNumbers(input.Triangle, result);
    }
    return result;
}

void WriteRow(CsvWriter& out, const RowResult& row) {
    for (const std::optional<long double>& number : row.Numbers)
        if (number)
            out.Number(*number);
        else
            out.Empty();
    if (row.Method)
        out.Text(SolveMethodNames.at(*row.Method));
    else
        out.Empty();
    out.Text(row.Error);
    out.EndRecord();
}

} // namespace

QString ListInputColumns() {
    return ListNames(NumberNames) + QStringLiteral(", ") + QLatin1String(MethodColumnName);
}

CsvBatchCounts RunCsvBatch(CsvReader& in, CsvWriter& out, const CsvBatchOptions& options) {
    std::vector<std::string> fields;
    std::vector<int> columns;
    if (in.Next(fields))
        columns = ReadHeader(fields);
    WriteHeader(out);
    CsvBatchCounts counts;
    TKelvora solver;
    while (in.Next(fields)) {
        if (fields.size() == 1 && fields.front().empty() && !in.Unterminated())
            continue; // a blank line
        RowResult row;
        if (in.Unterminated())
            row.Error = SUnterminatedQuotes;
        else if (fields.size() != columns.size())
            row.Error =
                QString::fromUtf8(SFieldCount).arg(fields.size()).arg(columns.size()).toStdString();
        else
            row = SolveRow(InputOf(fields, columns, options.Radians), solver);
        WriteRow(out, row);
        ++counts.Rows;
        if (!row.Error.empty())
            ++counts.Failed;
    }
    out.Flush();
    return counts;
}
