#include "CsvBatch.h"

#include "Angles.h"
#include "CommandErrors.h"
#include "CommandStrings.h"
#include "LocaleNumbers.h"
#include "ParameterArgs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The column of the method, after those of the numbers.
constexpr int MethodColumn = int(NumberCount);

// The parameters that the output has columns for, in the table's order: the sides and angles.
constexpr std::size_t OutputParameterCount = std::ranges::count_if(
    Parameters, [](const TParameterInfo& p) { return p.Kind != TParameterKind::Point; });
constexpr std::array<std::size_t, OutputParameterCount> OutputParameters = [] {
    std::array<std::size_t, OutputParameterCount> list{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < ParameterCount; ++i)
        if (Parameters[i].Kind != TParameterKind::Point)
            list[k++] = i;
    return list;
}();

// The input's column names: the numbers' in reading order, then the method's.
QStringList InputColumns() {
    QStringList names;
    for (const TNumberInfo& number : Numbers)
        names.append(TableName(number.Name));
    names.append(QLatin1String(MethodColumnName));
    return names;
}

QStringList OutputColumns() {
    QStringList names;
    for (const std::size_t parameter : OutputParameters)
        names.append(TableName(Parameters[parameter].Name));
    for (const char* name : MeasureColumnNames)
        names.append(QLatin1String(name));
    names.append(QLatin1String(MethodColumnName));
    names.append(QLatin1String(ErrorColumnName));
    return names;
}

// Which input each column of the header fills: a number in reading order or the method.
std::vector<int> ReadHeader(std::vector<std::string> header) {
    // A UTF-8 byte order mark, as some spreadsheets write it, is not part of the first name.
    if (!header.empty() && header.front().starts_with("\xEF\xBB\xBF"))
        header.front().erase(0, 3);
    const QStringList known = InputColumns();
    std::vector<int> columns;
    std::vector<bool> seen(size_t(known.size()));
    for (const std::string& cell : header) {
        const QString name = QString::fromUtf8(cell).trimmed();
        const int column = int(known.indexOf(name));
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
    for (const QString& name : OutputColumns())
        out.Text(name.toStdString());
    out.EndRecord();
}

// What one record gives: the numbers of its output row (a cell without one is written empty),
// the method used and the error that stopped the row, if any.
struct RowResult {
    std::array<std::optional<long double>, OutputParameterCount + MeasureColumnNames.size()>
        Numbers;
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
            input.Triangle.Given[NumberParameters[size_t(columns[i])]] = true;
        }
    }
    return input;
}

// A failed row shows the sides and angles it was given, as read and in the input's unit, so that
// its error stands beside its triangle; a cell that cannot be read stays empty (the error names
// it). The output has no columns for the points.
void KeepGivenNumbers(const TriangleInput& triangle, RowResult& result) {
    for (size_t k = 0; k < OutputParameters.size(); ++k)
        if (const size_t parameter = OutputParameters[k]; triangle.Given[parameter])
            result.Numbers[k] = ParseNumber(triangle.Texts[FirstNumbers[parameter]], u'.');
}

RowResult SolveRow(const RowInput& input, TKelvora& solver) {
    RowResult result;
    try {
        result.Method = ReadInput(input.Triangle, input.Method, u'.', solver);
        solver.Solve(*result.Method);
        auto angle = [&](long double radians) {
            return input.Triangle.Radians ? radians : RadiansToDegrees(radians);
        };
        size_t k = 0;
        for (const size_t parameter : OutputParameters) {
            const TParameterInfo& p = Parameters[parameter];
            const long double value = solver.*p.Numbers()[0].Value;
            result.Numbers[k++] = p.IsAngle() ? angle(value) : value;
        }
        for (const long double measure :
             {solver.Perimeter, solver.Area, solver.InRadius, solver.CircumRadius})
            result.Numbers[k++] = measure;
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
    return ListNames(InputColumns());
}

QString ListOutputColumns() {
    return ListNames(OutputColumns());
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
