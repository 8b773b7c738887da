#pragma once

#include <array>

// The texts of the triangle's input and of its report (UTF-8). %1, %2 are filled in by
// QString::arg; in the report's formats %f takes a number and %s a text (see FormatReport).

// Reading the input.
inline constexpr const char* SBadValue = "Неверное значение %1 : \"%2\"";
inline constexpr const char* SNotEnoughData = "Недостаточно данных для решения треугольника";

// How the warning names each of the twelve numbers, in reading order.
inline constexpr std::array<const char*, 12> SNumberDescriptions{
    "стороны AB",
    "стороны BC",
    "стороны AC",
    "угла Альфа",
    "угла Бета",
    "угла Гамма",
    "координата X точки A",
    "координата Y точки A",
    "координата X точки B",
    "координата Y точки B",
    "координата X точки C",
    "координата Y точки C",
};

// The report's lines.
inline constexpr const char* SGivenHeading = "Дано:";
inline constexpr const char* SResultsHeading = "Результаты:";
inline constexpr std::array<const char*, 3> SPointLines{
    "\tТочка A = (%f, %f)", "\tТочка B = (%f, %f)", "\tТочка C = (%f, %f)"};
inline constexpr std::array<const char*, 3> SSideLines{"\tAB = %f", "\tBC = %f", "\tAC = %f"};
inline constexpr std::array<const char*, 3> SAngleLines{
    "\tAlpha = %f градусов", "\tBeta = %f градусов", "\tGamma = %f градусов"};
inline constexpr const char* SMethodLine = "Решаем треугольник используя метод решения %s";
inline constexpr const char* SPerimeterLine = "\tПериметр треугольника = %f";
inline constexpr const char* SAreaLine = "\tПлощадь треугольника = %f";
inline constexpr const char* SInRadiusLine = "\tРадиус вписанной окружности = %f";
inline constexpr const char* SCircumRadiusLine = "\tРадиус описанной окружности = %f";
