#include "CheckedMath.h"
#include "Exceptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Limits = std::numeric_limits<long double>;
const long double Max = Limits::max();
const long double NaN = Limits::quiet_NaN();

enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow };

struct MathCase {
    const char* Name;
    std::function<CheckedReal()> Operation;
    Outcome Expected;
    long double Result = 0;
};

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

CheckedReal C(long double X) {
    return X;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedMathTest,
    testing::Values(
        MathCase{"one over zero", [] { return C(1) / 0; }, Outcome::ZeroDivide},
        MathCase{"minus one over minus zero", [] { return C(-1) / -0.0L; }, Outcome::ZeroDivide},
        MathCase{"tiny over zero", [] { return C(Limits::denorm_min()) / 0; }, Outcome::ZeroDivide},
        MathCase{"zero over zero", [] { return C(0) / 0; }, Outcome::InvalidOp},
        MathCase{"minus zero over zero", [] { return C(-0.0L) / 0; }, Outcome::InvalidOp},
        MathCase{"zero over one", [] { return C(0) / 1; }, Outcome::Value, 0},
        MathCase{"max over a half", [] { return C(Max) / 0.5L; }, Outcome::Overflow},
        MathCase{"max times two", [] { return C(Max) * 2; }, Outcome::Overflow},
        MathCase{"max plus max", [] { return C(Max) + Max; }, Outcome::Overflow},
        MathCase{"minus max minus max", [] { return C(-Max) - Max; }, Outcome::Overflow},
        MathCase{"max plus one rounds to max", [] { return C(Max) + 1; }, Outcome::Value, Max},
        MathCase{"underflow is no failure", [] { return C(Limits::min()) * Limits::min(); },
                 Outcome::Value, 0},
        MathCase{"NaN operand", [] { return C(NaN) + 1; }, Outcome::InvalidOp},
        MathCase{"sqrt of four", [] { return Sqrt(4); }, Outcome::Value, 2},
        MathCase{"sqrt of minus zero", [] { return Sqrt(-0.0L); }, Outcome::Value, -0.0L},
        MathCase{"sqrt of minus one", [] { return Sqrt(-1); }, Outcome::InvalidOp},
        MathCase{"sqrt of minus tiny", [] { return Sqrt(-Limits::denorm_min()); },
                 Outcome::InvalidOp},
        MathCase{"sqrt of NaN", [] { return Sqrt(NaN); }, Outcome::InvalidOp},
        MathCase{"sin of 2^63", [] { return Sin(0x1p63L); }, Outcome::Value, 0},
        MathCase{"sin of -2^63", [] { return Sin(-0x1p63L); }, Outcome::Value, 0},
        MathCase{"cos of 2^64", [] { return Cos(0x1p64L); }, Outcome::Value, 0},
        MathCase{"cos of -max", [] { return Cos(-Max); }, Outcome::Value, 0},
        MathCase{"cos of zero", [] { return Cos(0); }, Outcome::Value, 1},
        MathCase{"sin of NaN", [] { return Sin(NaN); }, Outcome::InvalidOp},
        MathCase{"arccos of one", [] { return ArcCos(1); }, Outcome::Value, 0},
        MathCase{"arccos of minus one", [] { return ArcCos(-1); }, Outcome::Value, Pi},
        MathCase{"arccos of zero", [] { return ArcCos(0); }, Outcome::Value, Pi / 2},
        MathCase{"arccos just above one", [] { return ArcCos(1 + Limits::epsilon()); },
                 Outcome::InvalidOp},
        MathCase{"arccos just below minus one", [] { return ArcCos(-1 - Limits::epsilon()); },
                 Outcome::InvalidOp},
        MathCase{"arccos of 2.5", [] { return ArcCos(2.5L); }, Outcome::InvalidOp},
        MathCase{"arccos of a huge number", [] { return ArcCos(0x1p9000L); }, Outcome::Overflow},
        MathCase{"atan2 of zero and zero", [] { return ArcTan2(0, 0); }, Outcome::Value, 0}));

TEST(CheckedMath, SineJustBelowTwoTo63IsComputed) {
    // The sine of a non-zero integer is never 0, so the cut-off must not apply here.
    const long double Below = std::nextafter(0x1p63L, 0.0L);
    EXPECT_NE(Sin(Below).Value(), 0.0L);
    EXPECT_NE(Cos(Below).Value(), 0.0L);
}

TEST(CheckedMath, PiIsTheNearestLongDouble) {
    // pi = 0x3.243F6A8885A308D3 13...: the 64-bit significand rounds up to ...235.
    EXPECT_TRUE(SameBits(Pi, 0xc.90fdaa22168c235p-2L));
}

TEST(CheckedMath, ArithmeticRoundsOnceToExtended) {
    // 1 + 2^-63 is exact in the 64-bit significand, and lost in double.
    EXPECT_TRUE(SameBits((C(1) + 0x1p-63L).Value(), 1 + 0x1p-63L));
    EXPECT_NE((C(1) + 0x1p-63L).Value(), 1.0L);
}

} // namespace
