#pragma once

#include "SolveMethods.h"

#include <array>
#include <cstdint>

// The twelve numbers of a triangle laid out on a ring of slots that walks around it:
//   0, 1  point A (x, y)    2  Alpha    3  AC
//   4, 5  point B (x, y)    6  Gamma    7  BC
//   8, 9  point C (x, y)   10  Beta    11  AB
// Rotating a ring by 4 slots gives every side and angle the role of the next one, so each
// method is written once, for the orientation of rotation 0.

// Which slots are known, were inputs, or are needed by a method.
using TParamFlags = std::array<bool, 12>;

// The values of the slots.
using TParamValues = std::array<long double, 12>;

// Slots each method needs at rotation 0, indexed by method number.
extern const std::array<TParamFlags, SolveMethodCount> MethodPatterns;

// Slots 2 and 6: two angles.
extern const TParamFlags TwoAnglesPattern;

// Slots 2, 6 and 10: all three angles.
extern const TParamFlags ThreeAnglesPattern;

// True when every slot set in the pattern is set in the ring.
bool PatternMatches(const TParamFlags& Pattern, const TParamFlags& Ring);

// Rotate a ring by N slots: the content of slot j moves to slot (j + N) mod 12.
void RotateFlags(TParamFlags& Ring, std::uint8_t N);
void RotateValues(TParamValues& Ring, std::uint8_t N);

// Whether the method's pattern is filled by the ring under rotation 0, 4 or 8 (tried in this
// order, the first fit wins); Rotation is written only when the answer is true. The caller's
// ring is not changed.
bool FindMethodRotation(const TParamFlags& Ring, TSolveMethod Method, std::uint8_t& Rotation);

// Whether exactly two of the three angles are set; if so, Rotation brings them to slots 2
// and 6 and the third one to slot 10. Rotation is written only when the answer is true.
bool FindTwoAnglesRotation(const TParamFlags& Ring, std::uint8_t& Rotation);
