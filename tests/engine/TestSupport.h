#pragma once

#include "KelvoraEngine.h"
#include "ParamRing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Parameters are named in test tables as space-separated lists of
// "AB BC AC Alpha Beta Gamma A B C" (the order of the solver's flags).

// Sets the defined flags named in the list and clears the others.
void Define(TKelvora& Solver, std::string_view Names);

// The names whose defined or input flags are true, in flag order.
std::string DefinedNames(const TKelvora& Solver);
std::string InputNames(const TKelvora& Solver);

// A flag ring holding the named parameters: sides and angles in their slots, a point in both
// of its slots.
TParamFlags RingOf(std::string_view Names);

// The bits of a flag ring, bit k for slot k.
TSlotBits BitsOf(const TParamFlags& Ring);

// The solver's twelve values.
struct Values {
    long double AB = 0, BC = 0, AC = 0;
    long double Alpha = 0, Beta = 0, Gamma = 0;
    long double AX = 0, AY = 0, BX = 0, BY = 0, CX = 0, CY = 0;
};

void Load(TKelvora& Solver, const Values& Given);
Values Read(const TKelvora& Solver);

// |Got - Want| <= Tolerance * max(1, |Want|), in long double throughout.
testing::AssertionResult Near(long double Got, long double Want, long double Tolerance);

// A result against a value computed outside the code and rounded to a 64-bit significand (the
// x87 format, see expected_values.py): the same bits, or within Ulps units in its last place.
// A wider long double (binary128) holds the exact value more closely than the rounded literal
// does, so there the result may also lie up to Ulps + 1 units of a 64-bit significand away.
testing::AssertionResult MatchesExtended(long double Got, long double Want, int Ulps);

// True when both hold the same bits of the long double format (tells -0 from 0).
bool SameBits(long double A, long double B);
bool SameBits(const Values& A, const Values& B);
