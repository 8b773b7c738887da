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
};

template <typename Real> struct Make {
    Real operator()(long double X) const { return X; }
};

template <typename Operation>
MathCase Case(const char* Name, Operation Op, Outcome Expected, long double Result = 0) {
    return {Name, [Op] { return Op(Make<CheckedReal>()); }, [Op] { return Op(Make<PlainReal>()); },
            Expected, Result};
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
        EXPECT_TRUE(SameBits(Result, Case.Result)) << Result << " vs " << Case.Result;
    }
}

// The plain arithmetic gives the checked result bit for bit with no failure flag raised, and
// raises a flag where the checked one fails, unless a NaN operand passes through quietly (the
// solver rules out such operands before it computes).
TEST_P(CheckedMathTest, PlainArithmeticRaisesAFlagWhereTheCheckedOneFails) {
    const auto& Case = GetParam();
    std::array<long double, 1> Result{};
    std::array<long double, 1> Unused{};
    FailureFlags::Clear();
    Result[0] = Case.Plain().Value();
    const bool Raised = FailureFlags::Raised(Result, Unused);
    if (Case.Expected == Outcome::Value) {
        EXPECT_FALSE(Raised);
        EXPECT_TRUE(SameBits(Result[0], Case.Result)) << Result[0] << " vs " << Case.Result;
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
            0)));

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
