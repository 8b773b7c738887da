#pragma once

#include <array>
#include <string_view>

// The engine's texts (UTF-8): the method names and the messages, kept together so that the
// exceptions and the method list quote them from one place.
namespace StringTable {

// Names of the solution methods, by method number (SolveMethodNames).
inline constexpr std::array<std::string_view, 4> SMethodNames = {
    "по стороне и двум прилегающим углам",
    "по двум сторонам и углу между ними",
    "по трем сторонам",
    "по координатам трёх точек",
};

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
