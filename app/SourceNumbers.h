#pragma once

#include "KelvoraEngine.h"

#include <QString>
#include <array>

// The twelve numbers a triangle is given by, in the order they are read: the sides, the angles,
// then x and y of the points A, B and C. The main window reads them from its edit boxes and the
// command-line program from its arguments, with the same descriptions in the same order, so
// both reject the same number first and name it the same way.
struct SourceNumber {
    const char* Description; // UTF-8, as the warning names the number
    long double TKelvora::*Value;
    bool Angle;
};

inline constexpr std::array<SourceNumber, 12> SourceNumbers{{
    {"стороны AB", &TKelvora::AB, false},
    {"стороны BC", &TKelvora::BC, false},
    {"стороны AC", &TKelvora::AC, false},
    {"угла Альфа", &TKelvora::Alpha, true},
    {"угла Бета", &TKelvora::Beta, true},
    {"угла Гамма", &TKelvora::Gamma, true},
    {"координата X точки A", &TKelvora::AX, false},
    {"координата Y точки A", &TKelvora::AY, false},
    {"координата X точки B", &TKelvora::BX, false},
    {"координата Y точки B", &TKelvora::BY, false},
    {"координата X точки C", &TKelvora::CX, false},
    {"координата Y точки C", &TKelvora::CY, false},
}};

// The warning for a number that cannot be read: its description and the text as typed.
QString BadValueMessage(const QString& description, const QString& text);
