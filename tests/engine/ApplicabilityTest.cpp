/*
 * Checks which solve methods the solver offers for a given set of defined parameters, and what
 * state a fresh or cleared solver holds. Each table case gives a space-separated list of parameter
 * names; the parameterised test marks them as defined, asks for the applicable methods and
 * compares their indices with the expected list. The two plain tests cover the state itself,
 * comparing numbers bit for bit.
 */
#include "KelvoraEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ApplicabilityCase {
    const char* Defined;
    std::vector<int> Methods;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// quoted parameter list.
void PrintTo(const ApplicabilityCase& Case, std::ostream* Out) {
    *Out << '"' << Case.Defined << '"';
}

class ApplicabilityTest : public testing::TestWithParam<ApplicabilityCase> {};

TEST_P(ApplicabilityTest, ListsTheMethodsTheDefinedParametersAllow) {
    TKelvora Solver;
    Define(Solver, GetParam().Defined);
    const TSolveMethods Methods = Solver.GetApplicableMethods();
    std::vector<int> Listed;
    // The bound lies above 3, the highest index expected, so a stray method from 4 to 7 also fails
    // the comparison. Indices are collected in ascending order, so each expected list must be
    // ascending too.
    for (TSolveMethod Method = 0; Method < 8; ++Method)
        if (Contains(Methods, Method))
            Listed.push_back(Method);
    EXPECT_EQ(Listed, GetParam().Methods);
}

// An angle counts for method 1 only between the two given sides: "AB BC Beta" lists it, "AB BC
// Alpha" does not. Two angles imply the third, so "AB AC Beta Gamma" lists 1 without Alpha being
// defined.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicabilityTest,
    testing::Values(
        ApplicabilityCase{"", {}}, ApplicabilityCase{"Alpha Beta Gamma", {}},
        ApplicabilityCase{"Alpha Beta", {}}, ApplicabilityCase{"Alpha AB", {}},
        ApplicabilityCase{"A B C", {3}}, ApplicabilityCase{"A B", {}},
        ApplicabilityCase{"AB BC AC", {2}}, ApplicabilityCase{"AB BC AC Alpha", {1, 2}},
        ApplicabilityCase{"AB BC AC Beta", {1, 2}}, ApplicabilityCase{"AB BC AC Gamma", {1, 2}},
        ApplicabilityCase{"AB Alpha Beta", {0}}, ApplicabilityCase{"BC Alpha Beta", {0}},
        ApplicabilityCase{"AC Alpha Beta", {0}}, ApplicabilityCase{"Alpha Beta Gamma AC", {0}},
        ApplicabilityCase{"AB AC Alpha", {1}}, ApplicabilityCase{"AB BC Beta", {1}},
        ApplicabilityCase{"AC BC Gamma", {1}}, ApplicabilityCase{"AB BC Alpha", {}},
        ApplicabilityCase{"AB BC Alpha Beta", {0, 1}},
        ApplicabilityCase{"AB AC Beta Gamma", {0, 1}}, ApplicabilityCase{"Alpha Beta A B C", {3}},
        ApplicabilityCase{"AB BC AC A B C", {2, 3}},
        ApplicabilityCase{"AB BC AC Alpha Beta Gamma A B C", {0, 1, 2, 3}}));

TEST(Solver, StartsEmpty) {
    const TKelvora Solver;
    EXPECT_EQ(DefinedNames(Solver), "");
    EXPECT_EQ(InputNames(Solver), "");
    EXPECT_TRUE(SameBits(Read(Solver), Values{}));
    for (const long double Measure :
         {Solver.InRadius, Solver.CircumRadius, Solver.Perimeter, Solver.Area})
        EXPECT_TRUE(SameBits(Measure, 0.0L));
}

TEST(Solver, ClearKeepsTheValuesAndResetsFlagsAndMeasures) {
    TKelvora Solver;
    Solver.DefinedAB = Solver.DefinedBC = Solver.DefinedAC = true;
    const Values Given{.AB = 3, .BC = 4, .AC = 5, .Alpha = -0.0L, .AX = 7, .CY = -2};
    Load(Solver, Given);
    Solver.Solve(2);
    // Without input flags set by the solve, the check for their reset below would pass trivially.
    ASSERT_NE(InputNames(Solver), "");
    // Taken after the solve, since Clear must keep the solved values and not restore the given
    // ones.
    const Values Solved = Read(Solver);

    Solver.Clear();
    EXPECT_EQ(DefinedNames(Solver), "");
    EXPECT_EQ(InputNames(Solver), "");
    EXPECT_TRUE(SameBits(Read(Solver), Solved));
    for (const long double Measure :
         {Solver.InRadius, Solver.CircumRadius, Solver.Perimeter, Solver.Area})
        EXPECT_TRUE(SameBits(Measure, 0.0L));
}

} // namespace
