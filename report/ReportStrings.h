#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

// The texts of the triangle's input and of its report (UTF-8). %1, %2 are filled in by
// QString::arg; in the report's formats %f takes a number and %s a text (see FormatReport).

// Reading the input.
inline constexpr const char* SBadValue = "Неверное значение %1 : \"%2\"";
inline constexpr const char* SNotEnoughData = "Недостаточно данных для решения треугольника";

// How the warning names each of the twelve numbers, by the number's name in the parameter table.
inline constexpr std::array<std::pair<std::string_view, const char*>, 12> SNumberDescriptions{{
    {"AB", "стороны AB"},
    {"BC", "стороны BC"},
    {"AC", "стороны AC"},
    {"Alpha", "угла Альфа"},
    {"Beta", "угла Бета"},
    {"Gamma", "угла Гамма"},
    {"AX", "координата X точки A"},
    {"AY", "координата Y точки A"},
    {"BX", "координата X точки B"},
    {"BY", "координата Y точки B"},
    {"CX", "координата X точки C"},
    {"CY", "координата Y точки C"},
}};

// The description of the number of that name; null for a name that has none.
constexpr const char* NumberDescription(std::string_view name) {
    const auto found =
        std::find_if(SNumberDescriptions.begin(), SNumberDescriptions.end(),
                     [name](const auto& description) { return description.first == name; });
    return found == SNumberDescriptions.end() ? nullptr : found->second;
}

// The report's lines.
inline constexpr const char* SGivenHeading = "Дано:";
inline constexpr const char* SResultsHeading = "Результаты:";
// A parameter's line: %s takes its name.
inline constexpr const char* SPointLine = "\tТочка %s = (%f, %f)";
inline constexpr const char* SSideLine = "\t%s = %f";
inline constexpr const char* SAngleLine = "\t%s = %f градусов";
inline constexpr const char* SMethodLine = "Решаем треугольник используя метод решения %s";
inline constexpr const char* SPerimeterLine = "\tПериметр треугольника = %f";
inline constexpr const char* SAreaLine = "\tПлощадь треугольника = %f";
inline constexpr const char* SInRadiusLine = "\tРадиус вписанной окружности = %f";
inline constexpr const char* SCircumRadiusLine = "\tРадиус описанной окружности = %f";
