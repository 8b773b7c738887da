/*
 * Drives Solve into failure at successive stages and checks how much of the solver's state has
 * changed by then. A row defines parameters and loads values, the test plants leftover marks and
 * measures, and the Solve helper turns the exception into a Raised value to compare. Failures up
 * to and including the formulas must keep the given values bit for bit and leave no input marks;
 * later ones leave the marks and computed values in place, with the measures finished so far. The
 * leftovers must be planted before the solve, or a reset could not be told from a field never set.
 */
#include "CheckedMath.h"
#include "Exceptions.h"
#include "KelvoraEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// Large enough that doubling it overflows: with Alpha and Gamma both -Max, pi minus the two passes
// the range.
const long double Max = std::numeric_limits<long double>::max();

// Stands for the exception's type, so that a row can name the expected one as plain data.
enum class Raised { MethodNotApplicable, TriangleDoesntExists, InvalidOp, ZeroDivide, Overflow };

// What the solver holds afterwards. Values: nullopt when they must be exactly as given.
// Measures: how many of Perimeter, Area, InRadius, CircumRadius were stored, with their values.
struct FailureCase {
    // Shown by PrintTo; the generated test name uses the row's index instead, because gtest allows
    // no spaces there.
    const char* Name;
    TSolveMethod Method;
    const char* Defined;
    Values Given;
    Raised Expected;
    // Compared as text with InputNames, so the order of the names matters. An empty string means
    // that the planted marks were cleared and no new ones set.
    const char* Inputs;
    std::optional<Values> Written;
    // Its length tells where the measures stopped: {6, 0, 0} means that the circumradius failed
    // and must keep its leftover.
    std::vector<long double> Measures;
};

void PrintTo(const FailureCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Handlers are tried from top to bottom, so an exception type derived from another one listed here
// has to stand above it. An exception of some other type passes through and fails the test in
// gtest.
Raised Solve(TKelvora& Solver, TSolveMethod Method) {
    try {
        Solver.Solve(Method);
    } catch (const EMethodNotApplicable& Error) {
        // Checked here so that every row expecting this exception also proves that it carries the
        // requested method number, including 4, which has no pattern.
        EXPECT_EQ(Error.MethodIndex, Method);
        return Raised::MethodNotApplicable;
    } catch (const ETriangleDoesntExists&) {
        return Raised::TriangleDoesntExists;
    } catch (const EInvalidOp&) {
        return Raised::InvalidOp;
    } catch (const EZeroDivide&) {
        return Raised::ZeroDivide;
    } catch (const EOverflow&) {
        return Raised::Overflow;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. Even where it equals the expected one, the test has already failed.
    ADD_FAILURE() << "Solve succeeded";
    return Raised::MethodNotApplicable;
}

class SolveFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(SolveFailureTest, LeavesTheStateTheFailureTableGives) {
    const auto& Case = GetParam();
    TKelvora Solver;
    Define(Solver, Case.Defined);
    Load(Solver, Case.Given);
    // Leftovers of an earlier solve, to see what is reset and what is kept.
    Solver.InputAB = Solver.InputGamma = Solver.InputC = true;
    // In the order in which the measures are stored, which lets the length of Measures mark the
    // point of failure.
    const std::array<long double TKelvora::*, 4> MeasureFields = {
        &TKelvora::Perimeter, &TKelvora::Area, &TKelvora::InRadius, &TKelvora::CircumRadius};
    // Gives the four fields 100, 101, 102 and 103: a kept field is recognizable, and so is one
    // that received its neighbour's value.
    for (std::size_t I = 0; I < MeasureFields.size(); ++I)
        Solver.*MeasureFields[I] = 100.0L + I;

    // Ends the test on the wrong exception, because the expected state below belongs to one
    // particular failure.
    ASSERT_EQ(Solve(Solver, Case.Method), Case.Expected);

    EXPECT_EQ(InputNames(Solver), Case.Inputs);
    if (!Case.Written) {
        // Compares bits because one row gives a NaN side, and NaN is unequal to itself under ==.
        EXPECT_TRUE(SameBits(Read(Solver), Case.Given));
    } else {
        // Sides and angles are compared, coordinates are not, so the rows leave those out of
        // Written even for method 3.
        const Values Got = Read(Solver);
        const Values& Want = *Case.Written;
        const long double Tolerance = 1e-15L;
        EXPECT_TRUE(Near(Got.AB, Want.AB, Tolerance));
        EXPECT_TRUE(Near(Got.BC, Want.BC, Tolerance));
        EXPECT_TRUE(Near(Got.AC, Want.AC, Tolerance));
        EXPECT_TRUE(Near(Got.Alpha, Want.Alpha, 1e-15L));
        EXPECT_TRUE(Near(Got.Beta, Want.Beta, 1e-15L));
        EXPECT_TRUE(Near(Got.Gamma, Want.Gamma, 1e-15L));
    }
    for (std::size_t I = 0; I < MeasureFields.size(); ++I) {
        const long double Got = Solver.*MeasureFields[I];
        if (I < Case.Measures.size()) {
            EXPECT_TRUE(Near(Got, Case.Measures[I], 1e-15L)) << "measure " << I;
        } else {
            EXPECT_TRUE(SameBits(Got, 100.0L + I)) << "measure " << I << " changed to " << Got;
        }
    }
}

const long double Deg60 = Pi / 3;
// 100 degrees. Two such angles leave -20 degrees, or -Pi / 9, for Alpha, whose negative sine makes
// AB and AC about -2.88. The formulas accept that, so the values are already written when the sign
// test rejects them.
const long double Deg100 = 5 * Pi / 9;

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveFailureTest,
    testing::Values(
        // Step 4: no rotation fits.
        FailureCase{"three sides asked for with two",
                    2,
                    "AB BC",
                    {.AB = 1, .BC = 2},
                    Raised::MethodNotApplicable,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"angle not between the sides",
                    1,
                    "AB BC Alpha",
                    {.AB = 1, .BC = 1, .Alpha = 1},
                    Raised::MethodNotApplicable,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"method number outside the table",
                    4,
                    "AB BC AC A B C",
                    {.AB = 1, .BC = 1, .AC = 1},
                    Raised::MethodNotApplicable,
                    "",
                    std::nullopt,
                    {}},
        // Step 3: the third angle overflows, not converted.
        FailureCase{"third angle overflows",
                    0,
                    "AB Alpha Gamma",
                    {.AB = 1, .Alpha = -Max, .Gamma = -Max},
                    Raised::Overflow,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"third angle overflows where the method recomputes it",
                    3,
                    "Alpha Gamma A B C",
                    {.Alpha = -Max, .Gamma = -Max, .BX = 3, .CX = 3, .CY = 4},
                    Raised::Overflow,
                    "",
                    std::nullopt,
                    {}},
        // Step 6: any failure in the formulas means no triangle; nothing changes.
        FailureCase{"triangle inequality broken",
                    2,
                    "AB BC AC",
                    {.AB = 1, .BC = 1, .AC = 5},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"coincident points",
                    3,
                    "A B C",
                    {.AX = 1, .AY = 1, .BX = 1, .BY = 1, .CX = 1, .CY = 1},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"side that is not a number",
                    2,
                    "AB BC AC",
                    {.AB = std::numeric_limits<long double>::quiet_NaN(), .BC = 1, .AC = 1},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"zero side under method 1",
                    1,
                    "AC BC Gamma",
                    {.BC = 4, .AC = 0, .Gamma = 1},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"sine of the computed angle is zero",
                    0,
                    "BC Beta Gamma",
                    {.BC = 1, .Beta = 0, .Gamma = Pi},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        FailureCase{"squares of enormous sides overflow",
                    2,
                    "AB BC AC",
                    {.AB = Max / 2, .BC = Max / 2, .AC = Max / 2},
                    Raised::TriangleDoesntExists,
                    "",
                    std::nullopt,
                    {}},
        // Step 9: the values are written, then the sign test fails.
        FailureCase{"two obtuse angles",
                    0,
                    "BC Beta Gamma",
                    {.BC = 1, .Beta = Deg100, .Gamma = Deg100},
                    Raised::TriangleDoesntExists,
                    "BC Beta Gamma",
                    Values{.AB = std::sin(Deg100) / std::sin(-Pi / 9),
                           .BC = 1,
                           .AC = std::sin(Deg100) / std::sin(-Pi / 9),
                           .Alpha = -Pi / 9,
                           .Beta = Deg100,
                           .Gamma = Deg100},
                    {}},
        // Step 10: measures before the failing one are stored.
        FailureCase{"sides 1 2 3",
                    2,
                    "AB BC AC",
                    {.AB = 1, .BC = 2, .AC = 3},
                    Raised::ZeroDivide,
                    "AB BC AC",
                    Values{.AB = 1, .BC = 2, .AC = 3, .Alpha = 0, .Beta = Pi, .Gamma = 0},
                    {6, 0, 0}},
        FailureCase{"collinear points",
                    3,
                    "A B C",
                    {.BX = 1, .CX = 2},
                    Raised::ZeroDivide,
                    "A B C",
                    Values{.AB = 1, .BC = 1, .AC = 2, .Alpha = 0, .Beta = Pi, .Gamma = 0},
                    {4, 0, 0}},
        FailureCase{"all sides zero",
                    0,
                    "BC Beta Gamma",
                    {.BC = 0, .Beta = Deg60, .Gamma = Deg60},
                    Raised::InvalidOp,
                    "BC Beta Gamma",
                    Values{.Alpha = Pi - 2 * Deg60, .Beta = Deg60, .Gamma = Deg60},
                    {0, 0}},
        FailureCase{"perimeter overflows",
                    0,
                    "BC Beta Gamma",
                    {.BC = Max / 2, .Beta = Deg60, .Gamma = Deg60},
                    Raised::Overflow,
                    "BC Beta Gamma",
                    Values{.AB = Max / 2,
                           .BC = Max / 2,
                           .AC = Max / 2,
                           .Alpha = Deg60,
                           .Beta = Deg60,
                           .Gamma = Deg60},
                    {}},
        FailureCase{"Heron product overflows",
                    0,
                    "BC Beta Gamma",
                    {.BC = Max / 4, .Beta = Deg60, .Gamma = Deg60},
                    Raised::Overflow,
                    "BC Beta Gamma",
                    Values{.AB = Max / 4,
                           .BC = Max / 4,
                           .AC = Max / 4,
                           .Alpha = Deg60,
                           .Beta = Deg60,
                           .Gamma = Deg60},
                    {Max / 4 * 3}}),
    [](const auto& Info) { return "case" + std::to_string(Info.index); });

// AC is undefined, so method 2 is refused before any value matters and none is loaded. The message
// must contain the method's Russian name, "by three sides", in quotes.
TEST(SolveFailure, MethodNotApplicableNamesTheMethod) {
    TKelvora Solver;
    Define(Solver, "AB BC");
    try {
        Solver.Solve(2);
        // FAIL returns from the test at once, so a solve that succeeds is reported here and not
        // mistaken for a passed check.
        FAIL() << "Solve succeeded";
    } catch (const EMethodNotApplicable& Error) {
        EXPECT_EQ(Error.MethodIndex, 2);
        EXPECT_NE(Error.Message().find("\"по трем сторонам\""), std::string::npos);
    }
}

} // namespace
