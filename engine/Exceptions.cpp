#include "Exceptions.h"

#include "StringTable.h"

#include <utility>

namespace {

// Replaces the first "%s" of the pattern with the argument.
std::string FormatText(std::string_view Pattern, std::string_view Argument) {
    const auto At = Pattern.find("%s");
    if (At == std::string_view::npos)
        return std::string(Pattern);
    std::string Text(Pattern.substr(0, At));
    Text += Argument;
    Text += Pattern.substr(At + 2);
    return Text;
}

// The name of a method; a number outside the table is quoted as the number itself.
std::string MethodName(TSolveMethod Method) {
    if (Method < SolveMethodNames.size())
        return std::string(SolveMethodNames[Method]);
    return std::to_string(Method);
}

} // namespace

EInvalidOp::EInvalidOp() : EMathError(std::string(StringTable::SInvalidOp)) {}

EZeroDivide::EZeroDivide() : EMathError(std::string(StringTable::SZeroDivide)) {}

EOverflow::EOverflow() : EMathError(std::string(StringTable::SOverflow)) {}

EMethodNotApplicable::EMethodNotApplicable(TSolveMethod Method)
    : Exception(FormatText(StringTable::SMethodNotApplicable, MethodName(Method))),
      MethodIndex(Method) {}

ETriangleDoesntExists::ETriangleDoesntExists()
    : Exception(std::string(StringTable::STriangleDoesntExists)) {}
