#pragma once

#include "KelvoraEngine.h"
#include "ParamRing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The nine parameters of a triangle and the twelve numbers they cover, in the order in which the
// window shows them, the report lists them and the command line and its CSV files name them.
// Whatever walks the parameters or their numbers walks this table.

enum class TParameterKind : std::uint8_t { Side, Angle, Point };

// One number: its name, the solver's member that holds it and its slot in the solver's ring.
struct TNumberInfo {
    std::string_view Name;
    long double TKelvora::*Value;
    TSlot Slot;
};

struct TParameterInfo {
    std::string_view Name;
    TParameterKind Kind;
    bool TKelvora::*Defined; // marked as known
    bool TKelvora::*Input;   // taken as an input by the last solve
    // A point has two numbers, x and y; a side or an angle has the first only.
    std::array<TNumberInfo, 2> Numbers;

    constexpr std::size_t NumberCount() const { return Kind == TParameterKind::Point ? 2 : 1; }
    constexpr bool IsAngle() const { return Kind == TParameterKind::Angle; }
};

// clang-format off
inline constexpr std::array<TParameterInfo, 9> Parameters{{
    {"AB",    TParameterKind::Side,  &TKelvora::DefinedAB,    &TKelvora::InputAB,
     {{{"AB", &TKelvora::AB, SlotAB}}}},
    {"BC",    TParameterKind::Side,  &TKelvora::DefinedBC,    &TKelvora::InputBC,
     {{{"BC", &TKelvora::BC, SlotBC}}}},
    {"AC",    TParameterKind::Side,  &TKelvora::DefinedAC,    &TKelvora::InputAC,
     {{{"AC", &TKelvora::AC, SlotAC}}}},
    {"Alpha", TParameterKind::Angle, &TKelvora::DefinedAlpha, &TKelvora::InputAlpha,
     {{{"Alpha", &TKelvora::Alpha, SlotAlpha}}}},
    {"Beta",  TParameterKind::Angle, &TKelvora::DefinedBeta,  &TKelvora::InputBeta,
     {{{"Beta", &TKelvora::Beta, SlotBeta}}}},
    {"Gamma", TParameterKind::Angle, &TKelvora::DefinedGamma, &TKelvora::InputGamma,
     {{{"Gamma", &TKelvora::Gamma, SlotGamma}}}},
    {"A",     TParameterKind::Point, &TKelvora::DefinedA,     &TKelvora::InputA,
     {{{"AX", &TKelvora::AX, SlotAX}, {"AY", &TKelvora::AY, SlotAY}}}},
    {"B",     TParameterKind::Point, &TKelvora::DefinedB,     &TKelvora::InputB,
     {{{"BX", &TKelvora::BX, SlotBX}, {"BY", &TKelvora::BY, SlotBY}}}},
    {"C",     TParameterKind::Point, &TKelvora::DefinedC,     &TKelvora::InputC,
     {{{"CX", &TKelvora::CX, SlotCX}, {"CY", &TKelvora::CY, SlotCY}}}},
}};
// clang-format on

inline constexpr std::size_t ParameterCount = Parameters.size();

// Where each parameter's numbers start in reading order, in which the parameters' numbers follow
// one another; the last entry is the number of numbers.
inline constexpr std::array<std::size_t, ParameterCount + 1> FirstNumbers = [] {
    std::array<std::size_t, ParameterCount + 1> First{};
    for (std::size_t Parameter = 0; Parameter < ParameterCount; ++Parameter)
        First[Parameter + 1] = First[Parameter] + Parameters[Parameter].NumberCount();
    return First;
}();

inline constexpr std::size_t NumberCount = FirstNumbers.back();
static_assert(NumberCount == SlotCount, "every slot of the ring holds one number");

// The parameter each number belongs to, by its place in reading order.
inline constexpr std::array<std::size_t, NumberCount> NumberParameters = [] {
    std::array<std::size_t, NumberCount> Of{};
    for (std::size_t Parameter = 0; Parameter < ParameterCount; ++Parameter)
        for (std::size_t Number = FirstNumbers[Parameter]; Number < FirstNumbers[Parameter + 1];
             ++Number)
            Of[Number] = Parameter;
    return Of;
}();

// The twelve numbers in reading order.
inline constexpr std::array<TNumberInfo, NumberCount> Numbers = [] {
    std::array<TNumberInfo, NumberCount> All{};
    for (std::size_t Number = 0; Number < NumberCount; ++Number) {
        const std::size_t Parameter = NumberParameters[Number];
        All[Number] = Parameters[Parameter].Numbers[Number - FirstNumbers[Parameter]];
    }
    return All;
}();
