#pragma once

#include "SolveMethods.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The twelve numbers of a triangle laid out on a ring of slots. Rotating a ring by 4 slots
// gives every side and angle the role of the next one, so each method is written once, for the
// orientation of rotation 0; each slot is named after the number it holds there. Under every
// rotation the side in slot BC is opposite the angle in slot Alpha, AB opposite Gamma and AC
// opposite Beta.
// clang-format off
enum TSlot : std::size_t {
    SlotAX, SlotAY, SlotAlpha, SlotAC,
    SlotBX, SlotBY, SlotGamma, SlotBC,
    SlotCX, SlotCY, SlotBeta,  SlotAB,
};
// clang-format on
inline constexpr std::size_t SlotCount = 12;

// Where the content of a slot is after the ring has been rotated by N slots.
constexpr std::size_t Rotated(TSlot Slot, std::size_t N) {
    return (Slot + N) % SlotCount;
}

// Which slots are known, were inputs, or are needed by a method.
using TParamFlags = std::array<bool, SlotCount>;

// The values of the slots.
using TParamValues = std::array<long double, SlotCount>;

// Rotate a ring by N slots: the content of slot j moves to slot (j + N) mod 12.
void RotateFlags(TParamFlags& Ring, std::uint8_t N);
void RotateValues(TParamValues& Ring, std::uint8_t N);

// A flag ring as a set of 12 bits, bit k for slot k: the form in which the solver keeps its
// defined ring and searches it.
using TSlotBits = unsigned;

// The bits of a ring rotated by N slots, as RotateFlags rotates it.
constexpr TSlotBits RotateBits(TSlotBits Ring, std::uint8_t N) {
    const std::size_t K = N % SlotCount;
    return ((Ring << K) | (Ring >> (SlotCount - K))) & ((1U << SlotCount) - 1);
}

// The set of the given slots as bits.
constexpr TSlotBits BitsOf(std::initializer_list<TSlot> Slots) {
    TSlotBits Bits = 0;
    for (const TSlot Slot : Slots)
        Bits |= 1U << Slot;
    return Bits;
}

// The slots each method needs, by method number, and those of two and of three angles.
inline constexpr std::array<TSlotBits, SolveMethodCount> MethodPatternBits = [] {
    std::array<TSlotBits, SolveMethodCount> Patterns{};
    Patterns[SolveMethod::BySideAndAdjacentAngles] = BitsOf({SlotGamma, SlotBC, SlotBeta});
    Patterns[SolveMethod::ByTwoSidesAndAngle] = BitsOf({SlotAC, SlotGamma, SlotBC});
    Patterns[SolveMethod::ByThreeSides] = BitsOf({SlotAC, SlotBC, SlotAB});
    Patterns[SolveMethod::ByThreePoints] = BitsOf({SlotAX, SlotAY, SlotBX, SlotBY, SlotCX, SlotCY});
    return Patterns;
}();
inline constexpr TSlotBits TwoAnglesBits = BitsOf({SlotAlpha, SlotGamma});
inline constexpr TSlotBits ThreeAnglesBits = BitsOf({SlotAlpha, SlotGamma, SlotBeta});

// The first of the rotations 0, 4 and 8 under which the ring fills the pattern.
inline bool FindRotation(TSlotBits Ring, TSlotBits Pattern, std::uint8_t& Rotation) {
    for (std::uint8_t Tried = 0; Tried < SlotCount; Tried += 4)
        if ((RotateBits(Ring, Tried) & Pattern) == Pattern) {
            Rotation = Tried;
            return true;
        }
    return false;
}

// Whether the method's pattern is filled by the ring under rotation 0, 4 or 8 (tried in this
// order, the first fit wins); Rotation is written only when the answer is true.
inline bool FindMethodRotation(TSlotBits Ring, TSolveMethod Method, std::uint8_t& Rotation) {
    return Method < MethodPatternBits.size() &&
           FindRotation(Ring, MethodPatternBits[Method], Rotation);
}

// Whether exactly two of the three angles are set; if so, Rotation brings them to the slots
// Alpha and Gamma and the third one to slot Beta. Rotation is written only when the answer is true.
inline bool FindTwoAnglesRotation(TSlotBits Ring, std::uint8_t& Rotation) {
    return (Ring & ThreeAnglesBits) != ThreeAnglesBits &&
           FindRotation(Ring, TwoAnglesBits, Rotation);
}
