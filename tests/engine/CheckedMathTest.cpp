#include "CheckedMath.h"
#include "Exceptions.h"
#include "FailureFlags.h"
#include "PlainMath.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using Limits = std::numeric_limits<long double>;
const long double Max = Limits::max();
const long double NaN = Limits::quiet_NaN();

enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow };

// Each operation is written once, on numbers made by C, and run in both arithmetics.
struct MathCase {
    const char* Name;
    std::function<CheckedReal()> Operation;
    std::function<PlainReal()> Plain;
    Outcome Expected;
    long double Result = 0;
    // How many units in the last place the result may be from Result: 0 for the same bits; 1
    // where the C library's sin, cos or atan2 may miss the correctly rounded value by its last
    // bit.
    int Ulps = 0;
};

template <typename Real> struct Make {
    Real operator()(long double X) const { return X; }
};

template <typename Operation>
MathCase Case(const char* Name, Operation Op, Outcome Expected, long double Result = 0,
              int Ulps = 0) {
    return {Name,
            [Op] { return Op(Make<CheckedReal>()); },
            [Op] { return Op(Make<PlainReal>()); },
            Expected,
            Result,
            Ulps};
}

// The result against the case's: the same bits, or within its units in the last place.
testing::AssertionResult Matches(long double Got, const MathCase& Case) {
    return MatchesExtended(Got, Case.Result, Case.Ulps);
}

void PrintTo(const MathCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

Outcome Evaluate(const MathCase& Case, long double& Result) {
    try {
        Result = Case.Operation().Value();
        return Outcome::Value;
    } catch (const EInvalidOp&) {
        return Outcome::InvalidOp;
    } catch (const EZeroDivide&) {
        return Outcome::ZeroDivide;
    } catch (const EOverflow&) {
        return Outcome::Overflow;
    }
}

class CheckedMathTest : public testing::TestWithParam<MathCase> {};

TEST_P(CheckedMathTest, FailsWhereTheHardwareWouldTrap) {
    const auto& Case = GetParam();
    long double Result = 0;
    ASSERT_EQ(Evaluate(Case, Result), Case.Expected);
    if (Case.Expected == Outcome::Value) {
        EXPECT_TRUE(Matches(Result, Case));
    }
}

// The plain arithmetic gives the checked result bit for bit with no failure flag raised, and
// raises a flag where the checked one fails, unless a NaN operand passes through quietly (the
// solver rules out such operands before it computes).
TEST_P(CheckedMathTest, PlainArithmeticRaisesAFlagWhereTheCheckedOneFails) {
    if (!FailureFlags::Available)
        GTEST_SKIP() << "no failure flags here: the solver evaluates only the checked arithmetic";
    const auto& Case = GetParam();
    std::array<long double, 1> Result{};
    std::array<long double, 1> Unused{};
    FailureFlags::Clear();
    Result[0] = Case.Plain().Value();
    const bool Raised = FailureFlags::Raised(Result, Unused);
    if (Case.Expected == Outcome::Value) {
        EXPECT_FALSE(Raised);
        EXPECT_TRUE(Matches(Result[0], Case));
    } else {
        EXPECT_TRUE(Raised || std::isnan(Result[0])) << Result[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedMathTest,
    testing::Values(
        Case(
            "one over zero", [](auto C) { return C(1) / 0; }, Outcome::ZeroDivide),
        Case(
            "minus one over minus zero", [](auto C) { return C(-1) / -0.0L; }, Outcome::ZeroDivide),
        Case(
            "tiny over zero", [](auto C) { return C(Limits::denorm_min()) / 0; },
            Outcome::ZeroDivide),
        Case(
            "zero over zero", [](auto C) { return C(0) / 0; }, Outcome::InvalidOp),
        Case(
            "minus zero over zero", [](auto C) { return C(-0.0L) / 0; }, Outcome::InvalidOp),
        Case(
            "zero over one", [](auto C) { return C(0) / 1; }, Outcome::Value, 0),
        Case(
            "max over a half", [](auto C) { return C(Max) / 0.5L; }, Outcome::Overflow),
        Case(
            "max times two", [](auto C) { return C(Max) * 2; }, Outcome::Overflow),
        Case(
            "max plus max", [](auto C) { return C(Max) + Max; }, Outcome::Overflow),
        Case(
            "minus max minus max", [](auto C) { return C(-Max) - Max; }, Outcome::Overflow),
        Case(
            "max plus one rounds to max", [](auto C) { return C(Max) + 1; }, Outcome::Value, Max),
        Case(
            "underflow is no failure", [](auto C) { return C(Limits::min()) * Limits::min(); },
            Outcome::Value, 0),
        Case(
            "NaN operand", [](auto C) { return C(NaN) + 1; }, Outcome::InvalidOp),
        Case(
            "sqrt of four", [](auto C) { return Sqrt(C(4)); }, Outcome::Value, 2),
        Case(
            "sqrt of minus zero", [](auto C) { return Sqrt(C(-0.0L)); }, Outcome::Value, -0.0L),
        Case(
            "sqrt of minus one", [](auto C) { return Sqrt(C(-1)); }, Outcome::InvalidOp),
        Case(
            "sqrt of minus tiny", [](auto C) { return Sqrt(C(-Limits::denorm_min())); },
            Outcome::InvalidOp),
        Case(
            "sqrt of NaN", [](auto C) { return Sqrt(C(NaN)); }, Outcome::InvalidOp),
        Case(
            "sin of 2^63", [](auto C) { return Sin(C(0x1p63L)); }, Outcome::Value, 0),
        Case(
            "sin of -2^63", [](auto C) { return Sin(C(-0x1p63L)); }, Outcome::Value, 0),
        Case(
            "cos of 2^63", [](auto C) { return Cos(C(0x1p63L)); }, Outcome::Value, 0),
        Case(
            "cos of -2^63", [](auto C) { return Cos(C(-0x1p63L)); }, Outcome::Value, 0),
        Case(
            "cos of 2^64", [](auto C) { return Cos(C(0x1p64L)); }, Outcome::Value, 0),
        Case(
            "cos of -max", [](auto C) { return Cos(C(-Max)); }, Outcome::Value, 0),
        Case(
            "cos of zero", [](auto C) { return Cos(C(0)); }, Outcome::Value, 1),
        Case(
            "sin of NaN", [](auto C) { return Sin(C(NaN)); }, Outcome::InvalidOp),
        Case(
            "arccos of one", [](auto C) { return ArcCos(C(1)); }, Outcome::Value, 0),
        Case(
            "arccos of minus one", [](auto C) { return ArcCos(C(-1)); }, Outcome::Value, Pi),
        Case(
            "arccos of zero", [](auto C) { return ArcCos(C(0)); }, Outcome::Value, Pi / 2),
        Case(
            "arccos just above one", [](auto C) { return ArcCos(C(1 + Limits::epsilon())); },
            Outcome::InvalidOp),
        Case(
            "arccos just below minus one", [](auto C) { return ArcCos(C(-1 - Limits::epsilon())); },
            Outcome::InvalidOp),
        Case(
            "arccos of 2.5", [](auto C) { return ArcCos(C(2.5L)); }, Outcome::InvalidOp),
        Case(
            "arccos of a huge number", [](auto C) { return ArcCos(C(0x1p9000L)); },
            Outcome::Overflow),
        Case(
            "atan2 of zero and zero", [](auto C) { return ArcTan2(C(0), C(0)); }, Outcome::Value,
            0),
        // Ordinary arguments, against values computed with mpmath at 256 bits and rounded to the
        // 64-bit significand (expected_values.py beside this file prints them). The square root
        // is rounded correctly by the hardware; sin, cos and atan2 come from the C library.
        Case(
            "sqrt of two", [](auto C) { return Sqrt(C(2)); }, Outcome::Value,
            0xB504F333F9DE6484p-63L),
        Case(
            "sqrt of 0.3", [](auto C) { return Sqrt(C(0.3L)); }, Outcome::Value,
            0x8C378BA7C42392D0p-64L),
        Case(
            "sin of 0.81", [](auto C) { return Sin(C(0.81L)); }, Outcome::Value,
            0xB96AE25ED4FEB45Fp-64L, 1),
        Case(
            "sin of 3", [](auto C) { return Sin(C(3)); }, Outcome::Value, 0x9081C36DB6AADA79p-66L,
            1),
        // MinGW-w64's sinl is the x87 instruction, whose argument reduction by a 66-bit pi is 2
        // units off at -100 (glibc reduces exactly).
        Case(
            "sin of -100", [](auto C) { return Sin(C(-100)); }, Outcome::Value,
            0x81A12DBC626DC038p-64L, 2),
        Case(
            "cos of 1.17", [](auto C) { return Cos(C(1.17L)); }, Outcome::Value,
            0xC7C1F6292A949FA9p-65L, 1),
        Case(
            "cos of 2.5", [](auto C) { return Cos(C(2.5L)); }, Outcome::Value,
            -0xCD17BF7C2C5BE958p-64L, 1),
        // arccos x = atan2(sqrt(1 - x * x), x), each step rounded to extended.
        Case(
            "arccos of 0.3", [](auto C) { return ArcCos(C(0.3L)); }, Outcome::Value,
            0xA20FAF65F77AC4C7p-63L, 1),
        Case(
            "arccos of -0.7", [](auto C) { return ArcCos(C(-0.7L)); }, Outcome::Value,
            0x96280A2366AF8CD6p-62L, 1)));

TEST(CheckedMath, SineJustBelowTwoTo63IsComputed) {
    // The sine of a non-zero integer is never 0, so the cut-off must not apply here.
    const long double Below = std::nextafter(0x1p63L, 0.0L);
    EXPECT_NE(Sin(CheckedReal(Below)).Value(), 0.0L);
    EXPECT_NE(Cos(CheckedReal(Below)).Value(), 0.0L);
    EXPECT_NE(Sin(PlainReal(Below)).Value(), 0.0L);
    EXPECT_NE(Cos(PlainReal(Below)).Value(), 0.0L);
}

TEST(CheckedMath, PiIsTheNearestLongDouble) {
    // pi = 0x3.243F6A8885A308D3 13198A2E037073 44...: the 64-bit significand of the x87
    // format rounds up to ...235, the 113-bit one of binary128 down to ...1B8 (in its form
    // 0x1.921F...).
    if constexpr (std::numeric_limits<long double>::digits == 64)
        EXPECT_TRUE(SameBits(Pi, 0xc.90fdaa22168c235p-2L));
    else
        EXPECT_TRUE(SameBits(Pi, 0x1.921fb54442d18469898cc51701b8p+1L));
}

TEST(CheckedMath, ArithmeticRoundsOnceToExtended) {
    // 1 + 2^-63 is exact in the 64-bit significand, and lost in double.
    EXPECT_TRUE(SameBits((CheckedReal(1) + 0x1p-63L).Value(), 1 + 0x1p-63L));
    EXPECT_NE((CheckedReal(1) + 0x1p-63L).Value(), 1.0L);
    EXPECT_TRUE(SameBits((PlainReal(1) + 0x1p-63L).Value(), 1 + 0x1p-63L));
}

} // namespace
