#pragma once

#include <string_view>

// The program's message texts (UTF-8), kept together so that every exception quotes them
// from one place.
namespace StringTable {

// "%s" is replaced by the name of the method.
inline constexpr std::string_view SMethodNotApplicable =
    "Метод \"%s\" не применим для решения заданного треугольника.";
inline constexpr std::string_view STriangleDoesntExists =
    "Треугольник с заданными параметрами существовать не может";

// Texts of the arithmetic failures.
inline constexpr std::string_view SInvalidOp = "Invalid floating point operation";
inline constexpr std::string_view SZeroDivide = "Floating point division by zero";
inline constexpr std::string_view SOverflow = "Floating point overflow";

} // namespace StringTable
