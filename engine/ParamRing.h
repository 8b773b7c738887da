#pragma once

#include "SolveMethods.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The twelve numbers of a triangle laid out on a ring of slots that walks around it:
//   0, 1  point A (x, y)    2  Alpha    3  AC
//   4, 5  point B (x, y)    6  Gamma    7  BC
//   8, 9  point C (x, y)   10  Beta    11  AB
// Rotating a ring by 4 slots gives every side and angle the role of the next one, so each
// method is written once, for the orientation of rotation 0.
inline constexpr std::size_t SlotCount = 12;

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

// The patterns as bits: method 0 slots 6, 7, 10; method 1 slots 3, 6, 7; method 2 slots 3, 7,
// 11; method 3 slots 0, 1, 4, 5, 8, 9; two angles slots 2, 6; three angles slots 2, 6, 10.
inline constexpr std::array<TSlotBits, SolveMethodCount> MethodPatternBits = {0x4c0, 0x0c8, 0x888,
                                                                              0x333};
inline constexpr TSlotBits TwoAnglesBits = 0x044;
inline constexpr TSlotBits ThreeAnglesBits = 0x444;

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

// Whether exactly two of the three angles are set; if so, Rotation brings them to slots 2
// and 6 and the third one to slot 10. Rotation is written only when the answer is true.
inline bool FindTwoAnglesRotation(TSlotBits Ring, std::uint8_t& Rotation) {
    return (Ring & ThreeAnglesBits) != ThreeAnglesBits &&
           FindRotation(Ring, TwoAnglesBits, Rotation);
}
