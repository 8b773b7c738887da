#include "CheckedMath.h"
#include "KelvoraEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const long double NaN = std::numeric_limits<long double>::quiet_NaN();

// A triangle known in all its twelve values, built from its vertices.
struct Reference {
    const char* Name;
    Values All;
};

Reference FromPoints(const char* Name, long double AX, long double AY, long double BX,
                     long double BY, long double CX, long double CY) {
    const long double AB = std::hypot(BX - AX, BY - AY);
    const long double BC = std::hypot(CX - BX, CY - BY);
    const long double AC = std::hypot(CX - AX, CY - AY);
    const long double Alpha = std::acos((AB * AB + AC * AC - BC * BC) / (2 * AB * AC));
    const long double Beta = std::acos((AB * AB + BC * BC - AC * AC) / (2 * AB * BC));
    return {Name, {AB, BC, AC, Alpha, Beta, Pi - Alpha - Beta, AX, AY, BX, BY, CX, CY}};
}

const Reference Triangles[] = {
    FromPoints("right 3 4 5", 0, 0, 3, 0, 3, 4),
    FromPoints("scalene 7 5 6", 0, 0, 7, 0, 60.0L / 14, std::sqrt(36 - 60.0L / 14 * (60.0L / 14))),
    FromPoints("obtuse at A, shifted", -2.5L, 1, 1.5L, 1, -2.5L - 6 * (29.0L / 48),
               1 + 6 * std::sqrt(1 - (29.0L / 48) * (29.0L / 48))),
};

// True when the space-separated list holds the name.
bool Names(std::string_view List, std::string_view Name) {
    for (std::size_t At = 0; At <= List.size();) {
        const std::size_t End = std::min(List.find(' ', At), List.size());
        if (List.substr(At, End - At) == Name)
            return true;
        At = End + 1;
    }
    return false;
}

// The given values: the defined parameters from the reference, NaN everywhere else, so that
// reading any other value would fail the solve. A defined side or angle that the solve takes
// as a result is given a quarter off, so that a result left as typed is seen; the two angles
// that give a derived third one are read, and so are given as they are.
Values Given(const Values& All, const TKelvora& Solver, std::string_view Inputs) {
    const bool TwoAngles = Solver.DefinedAlpha + Solver.DefinedBeta + Solver.DefinedGamma == 2;
    const auto Pick = [](bool Defined, long double Value) { return Defined ? Value : NaN; };
    const auto Result = [&](bool Defined, long double Value, std::string_view Name, bool Angle) {
        const bool Input = Names(Inputs, Name);
        return Defined && !Input && !(Angle && TwoAngles) ? Value + 0.25L : Pick(Defined, Value);
    };
    return {Result(Solver.DefinedAB, All.AB, "AB", false),
            Result(Solver.DefinedBC, All.BC, "BC", false),
            Result(Solver.DefinedAC, All.AC, "AC", false),
            Result(Solver.DefinedAlpha, All.Alpha, "Alpha", true),
            Result(Solver.DefinedBeta, All.Beta, "Beta", true),
            Result(Solver.DefinedGamma, All.Gamma, "Gamma", true),
            Pick(Solver.DefinedA, All.AX),
            Pick(Solver.DefinedA, All.AY),
            Pick(Solver.DefinedB, All.BX),
            Pick(Solver.DefinedB, All.BY),
            Pick(Solver.DefinedC, All.CX),
            Pick(Solver.DefinedC, All.CY)};
}

struct SolveCase {
    TSolveMethod Method;
    const char* Defined;
    const char* Inputs;
};

void PrintTo(const SolveCase& Case, std::ostream* Out) {
    *Out << "method " << int(Case.Method) << " with \"" << Case.Defined << '"';
}

class SolveTest : public testing::TestWithParam<std::tuple<Reference, SolveCase>> {};

TEST_P(SolveTest, CompletesTheTriangleAndMarksItsInputs) {
    const auto& [Triangle, Case] = GetParam();
    TKelvora Solver;
    Define(Solver, Case.Defined);
    const Values Before = Given(Triangle.All, Solver, Case.Inputs);
    Load(Solver, Before);

    const std::string Defined = DefinedNames(Solver);

    Solver.Solve(Case.Method);

    EXPECT_EQ(InputNames(Solver), Case.Inputs);
    EXPECT_EQ(DefinedNames(Solver), Defined);
    const Values After = Read(Solver);
    const Values& Want = Triangle.All;
    const long double Tolerance = 1e-14L;
    EXPECT_TRUE(Near(After.AB, Want.AB, Tolerance));
    EXPECT_TRUE(Near(After.BC, Want.BC, Tolerance));
    EXPECT_TRUE(Near(After.AC, Want.AC, Tolerance));
    EXPECT_TRUE(Near(After.Alpha, Want.Alpha, Tolerance));
    EXPECT_TRUE(Near(After.Beta, Want.Beta, Tolerance));
    EXPECT_TRUE(Near(After.Gamma, Want.Gamma, Tolerance));
    // Coordinates are inputs of method 3 and untouched by the others: bit for bit as given.
    for (const auto& [Got, Was] : {std::pair{After.AX, Before.AX},
                                   {After.AY, Before.AY},
                                   {After.BX, Before.BX},
                                   {After.BY, Before.BY},
                                   {After.CX, Before.CX},
                                   {After.CY, Before.CY}})
        EXPECT_TRUE(SameBits(Got, Was));

    const long double S = (Want.AB + Want.BC + Want.AC) / 2;
    const long double Area = std::sqrt(S * (S - Want.AB) * (S - Want.BC) * (S - Want.AC));
    EXPECT_TRUE(Near(Solver.Perimeter, 2 * S, Tolerance));
    EXPECT_TRUE(Near(Solver.Area, Area, Tolerance));
    EXPECT_TRUE(Near(Solver.InRadius, Area / S, Tolerance));
    EXPECT_TRUE(Near(Solver.CircumRadius, Want.AB * Want.BC * Want.AC / (4 * Area), Tolerance));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMethodAtEveryRotation, SolveTest,
    testing::Combine(
        testing::ValuesIn(Triangles),
        testing::Values(
            // Method 0 at rotations 0, 4 and 8, with and without a derived third angle.
            SolveCase{0, "BC Beta Gamma", "BC Beta Gamma"},
            SolveCase{0, "AC Alpha Gamma", "AC Alpha Gamma"},
            SolveCase{0, "AB Alpha Beta", "AB Alpha Beta"},
            SolveCase{0, "AB Alpha Gamma", "AB Alpha Beta"},
            SolveCase{0, "BC Alpha Beta", "BC Beta Gamma"},
            SolveCase{0, "AB Beta Gamma", "AB Alpha Beta"},
            SolveCase{0, "AB BC AC Alpha Beta Gamma", "BC Beta Gamma"},
            // Method 1 at rotations 0, 4 and 8.
            SolveCase{1, "BC AC Gamma", "BC AC Gamma"}, SolveCase{1, "AB AC Alpha", "AB AC Alpha"},
            SolveCase{1, "AB BC Beta", "AB BC Beta"},
            SolveCase{1, "AB AC Beta Gamma", "AB AC Alpha"},
            SolveCase{1, "AB BC AC Alpha Beta Gamma", "BC AC Gamma"},
            // Method 2; marks of a derived angle are overwritten.
            SolveCase{2, "AB BC AC", "AB BC AC"}, SolveCase{2, "AB BC AC Alpha", "AB BC AC"},
            SolveCase{2, "AB BC AC Alpha Beta", "AB BC AC"},
            // Method 3 keeps the marks of the two defined angles.
            SolveCase{3, "A B C", "A B C"}, SolveCase{3, "AB A B C", "A B C"},
            SolveCase{3, "Alpha Beta A B C", "Alpha Beta A B C"},
            SolveCase{3, "Beta Gamma A B C", "Beta Gamma A B C"},
            SolveCase{3, "AB BC AC Alpha Beta Gamma A B C", "A B C"},
            // Method 3 with the two angles that give Beta.
            SolveCase{3, "Alpha Gamma A B C", "Alpha Gamma A B C"},
            // A side and all three angles: the angle outside the method's pattern is
            // recomputed, the sides from it.
            SolveCase{0, "AB Alpha Beta Gamma", "AB Alpha Beta"},
            SolveCase{0, "AC Alpha Beta Gamma", "AC Alpha Gamma"})),
    [](const auto& Info) {
        return "triangle" + std::to_string(Info.index / 23) + "_case" +
               std::to_string(Info.index % 23);
    });

// The 3-4-5 triangle where the results are exact.
TEST(Solve, RightTriangleBySidesAndByPointsIsExact) {
    struct Exact {
        TSolveMethod Method;
        const char* Defined;
        const char* Inputs;
    };
    for (const auto& Case : {Exact{2, "AB BC AC", "AB BC AC"}, Exact{3, "A B C", "A B C"}}) {
        SCOPED_TRACE(Case.Defined);
        TKelvora Solver;
        Define(Solver, Case.Defined);
        Load(Solver, {.AB = 3, .BC = 4, .AC = 5, .BX = 3, .CX = 3, .CY = 4});
        Solver.Solve(Case.Method);
        // The angles from mpmath (expected_values.py): Alpha is atan2(sqrt(1 - x * x), x) of
        // x = 18 / 30, each step rounded to extended, and Gamma (pi - Alpha) - pi / 2. The C
        // library's atan2 may miss its last bit: one unit of Alpha (2^-64), and so one unit of
        // pi - Alpha (2^-63) in Gamma.
        EXPECT_TRUE(SameBits(Solver.AB, 3));
        EXPECT_TRUE(SameBits(Solver.BC, 4));
        EXPECT_TRUE(SameBits(Solver.AC, 5));
        EXPECT_TRUE(Near(Solver.Alpha, 0xED63382B0DDA7B45p-64L, 0x1p-64L));
        EXPECT_TRUE(MatchesExtended(Solver.Beta, 0xC90FDAA22168C235p-63L, 0));
        EXPECT_TRUE(Near(Solver.Gamma, 0xA4BC7D1934F70926p-64L, 0x1p-63L));
        // arccos(0.8) itself, correctly rounded, lies two units below.
        EXPECT_TRUE(Near(Solver.Gamma, 0xA4BC7D1934F70924p-64L, 1e-18L));
        EXPECT_TRUE(SameBits(Solver.Perimeter, 12));
        EXPECT_TRUE(SameBits(Solver.Area, 6));
        EXPECT_TRUE(SameBits(Solver.InRadius, 1));
        EXPECT_TRUE(SameBits(Solver.CircumRadius, 2.5L));
        EXPECT_EQ(InputNames(Solver), Case.Inputs);
    }
}

// The third angle is (pi - first) - second, with the two defined angles in ring order; the
// values are chosen so that the other order rounds differently.
TEST(Solve, ThirdAngleIsPiMinusTheTwoDefinedInRingOrder) {
    const long double First = 0.7L, Second = 1.1L;
    ASSERT_FALSE(SameBits((Pi - First) - Second, (Pi - Second) - First));
    struct Third {
        const char* Defined;
        long double TKelvora::*Earlier; // the angle in slot 2 after the turn
        long double TKelvora::*Later;   // the angle in slot 6
        long double TKelvora::*Derived;
    };
    for (const auto& Case :
         {Third{"BC Alpha Gamma", &TKelvora::Alpha, &TKelvora::Gamma, &TKelvora::Beta},
          Third{"BC Alpha Beta", &TKelvora::Beta, &TKelvora::Alpha, &TKelvora::Gamma},
          Third{"AB Beta Gamma", &TKelvora::Gamma, &TKelvora::Beta, &TKelvora::Alpha}}) {
        SCOPED_TRACE(Case.Defined);
        TKelvora Solver;
        Define(Solver, Case.Defined);
        Load(Solver, {.AB = 2, .BC = 2});
        Solver.*Case.Earlier = First;
        Solver.*Case.Later = Second;
        Solver.Solve(0);
        // The derived angle is an input of method 0 here, so it is written back as derived.
        EXPECT_TRUE(SameBits(Solver.*Case.Derived, (Pi - First) - Second));
    }
}

// Parameters a method neither reads nor computes come back with exactly the value they had.
TEST(Solve, CoordinatesComeBackBitForBit) {
    const long double Tiny = std::numeric_limits<long double>::denorm_min();
    const long double Huge = std::numeric_limits<long double>::max();
    for (const TSolveMethod Method : {0, 1, 2}) {
        TKelvora Solver;
        Define(Solver, "AB BC AC Alpha Beta Gamma");
        const Values Before{3, 4, 5, 0.9L, 1.5L, 0.7L, -0.0L, Tiny, Huge, -Huge, 1.1L, -Tiny};
        Load(Solver, Before);
        Solver.Solve(Method);
        const Values After = Read(Solver);
        EXPECT_TRUE(SameBits(After.AX, Before.AX) && SameBits(After.AY, Before.AY) &&
                    SameBits(After.BX, Before.BX) && SameBits(After.BY, Before.BY) &&
                    SameBits(After.CX, Before.CX) && SameBits(After.CY, Before.CY))
            << "method " << int(Method);
    }
}

// Solving a solved triangle again takes the same inputs and changes no input value.
TEST(Solve, SolvingAgainTakesTheSameInputs) {
    TKelvora Solver;
    Define(Solver, "AB Alpha Gamma");
    Load(Solver, {.AB = 3, .Alpha = 0.9L, .Gamma = 0.6L});
    Solver.Solve(0);
    const std::string Inputs = InputNames(Solver);
    const long double AB = Solver.AB, Alpha = Solver.Alpha;
    Solver.Solve(0);
    EXPECT_EQ(InputNames(Solver), Inputs);
    EXPECT_TRUE(SameBits(Solver.AB, AB));
    EXPECT_TRUE(SameBits(Solver.Alpha, Alpha));
}

} // namespace
