#pragma once

#include "KelvoraEngine.h"
#include "ParamRing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

// The member and the slot of the one number of a side or an angle, which takes its name.
struct TNumberPlace {
    long double TKelvora::*Value;
    TSlot Slot;
};

class TParameterInfo {
public:
    // A side or an angle: one number, named as the parameter.
    constexpr TParameterInfo(std::string_view Name, TParameterKind Kind, bool TKelvora::*Defined,
                             bool TKelvora::*Input, TNumberPlace Number)
        : Name(Name), Kind(Kind), Defined(Defined),
          Input(Input), FNumbers{{{Name, Number.Value, Number.Slot}}}, FCount(1) {}
    // A point: its x and its y.
    constexpr TParameterInfo(std::string_view Name, bool TKelvora::*Defined, bool TKelvora::*Input,
                             TNumberInfo X, TNumberInfo Y)
        : Name(Name), Kind(TParameterKind::Point), Defined(Defined), Input(Input), FNumbers{{X, Y}},
          FCount(2) {}
    // Numbers() views the parameter itself, so a copy could leave a view behind it.
    TParameterInfo(const TParameterInfo&) = delete;
    TParameterInfo& operator=(const TParameterInfo&) = delete;

    std::string_view Name;
    TParameterKind Kind;
    bool TKelvora::*Defined; // marked as known
    bool TKelvora::*Input;   // taken as an input by the last solve

    // Its numbers in reading order: a point's x and y, the one of a side or an angle.
    constexpr std::span<const TNumberInfo> Numbers() const { return {FNumbers.data(), FCount}; }
    constexpr bool IsAngle() const { return Kind == TParameterKind::Angle; }

private:
    std::array<TNumberInfo, 2> FNumbers;
    std::size_t FCount;
};

// clang-format off
inline constexpr std::array<TParameterInfo, 9> Parameters{{
    {"AB",    TParameterKind::Side,  &TKelvora::DefinedAB,    &TKelvora::InputAB,
     {&TKelvora::AB, SlotAB}},
    {"BC",    TParameterKind::Side,  &TKelvora::DefinedBC,    &TKelvora::InputBC,
     {&TKelvora::BC, SlotBC}},
    {"AC",    TParameterKind::Side,  &TKelvora::DefinedAC,    &TKelvora::InputAC,
     {&TKelvora::AC, SlotAC}},
    {"Alpha", TParameterKind::Angle, &TKelvora::DefinedAlpha, &TKelvora::InputAlpha,
     {&TKelvora::Alpha, SlotAlpha}},
    {"Beta",  TParameterKind::Angle, &TKelvora::DefinedBeta,  &TKelvora::InputBeta,
     {&TKelvora::Beta, SlotBeta}},
    {"Gamma", TParameterKind::Angle, &TKelvora::DefinedGamma, &TKelvora::InputGamma,
     {&TKelvora::Gamma, SlotGamma}},
    {"A",                            &TKelvora::DefinedA,     &TKelvora::InputA,
     {"AX", &TKelvora::AX, SlotAX}, {"AY", &TKelvora::AY, SlotAY}},
    {"B",                            &TKelvora::DefinedB,     &TKelvora::InputB,
     {"BX", &TKelvora::BX, SlotBX}, {"BY", &TKelvora::BY, SlotBY}},
    {"C",                            &TKelvora::DefinedC,     &TKelvora::InputC,
     {"CX", &TKelvora::CX, SlotCX}, {"CY", &TKelvora::CY, SlotCY}},
}};
// clang-format on

inline constexpr std::size_t ParameterCount = Parameters.size();

// Where each parameter's numbers start in reading order, in which the parameters' numbers follow
// one another; the last entry is the number of numbers.
inline constexpr std::array<std::size_t, ParameterCount + 1> FirstNumbers = [] {
    std::array<std::size_t, ParameterCount + 1> First{};
    for (std::size_t Parameter = 0; Parameter < ParameterCount; ++Parameter)
        First[Parameter + 1] = First[Parameter] + Parameters[Parameter].Numbers().size();
    return First;
}();

inline constexpr std::size_t NumberCount = FirstNumbers.back();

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
        All[Number] = Parameters[Parameter].Numbers()[Number - FirstNumbers[Parameter]];
    }
    return All;
}();

// Whether numbers hold each slot of the ring exactly once, as the solver's slot table needs.
constexpr bool HoldEachSlotOnce(std::span<const TNumberInfo> All) {
    std::array<bool, SlotCount> Held{};
    for (const TNumberInfo& Number : All) {
        if (Number.Slot >= SlotCount || Held[Number.Slot])
            return false;
        Held[Number.Slot] = true;
    }
    return All.size() == SlotCount;
}
static_assert(HoldEachSlotOnce(Numbers), "the numbers' slots must be the ring's, each once");
