#pragma once

#include <cmath>

// The long double nearest to pi.
inline constexpr long double Pi = 3.1415926535897932385L;

// Raise the arithmetic failures; kept out of line so the checks stay small.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// A long double whose arithmetic fails instead of producing an infinity or a NaN: every
// operation tests its result before handing it on, so a failing operation stores nothing.
// Each operation rounds once to the extended format, as the plain operators do.
class CheckedReal {
public:
    constexpr CheckedReal(long double Value) : FValue(Value) {}

    long double Value() const { return FValue; }

    friend CheckedReal operator+(CheckedReal A, CheckedReal B) {
        return Result(A.FValue + B.FValue);
    }
    friend CheckedReal operator-(CheckedReal A, CheckedReal B) {
        return Result(A.FValue - B.FValue);
    }
    friend CheckedReal operator*(CheckedReal A, CheckedReal B) {
        return Result(A.FValue * B.FValue);
    }
    friend CheckedReal operator/(CheckedReal A, CheckedReal B) {
        if (B.FValue == 0) {
            if (A.FValue == 0 || std::isnan(A.FValue))
                RaiseInvalidOp();
            RaiseZeroDivide();
        }
        return Result(A.FValue / B.FValue);
    }

    // A NaN result is an invalid operation, an infinite one an overflow.
    static CheckedReal Result(long double Value) {
        if (!std::isfinite(Value)) [[unlikely]] {
            if (std::isnan(Value))
                RaiseInvalidOp();
            RaiseOverflow();
        }
        return Value;
    }

private:
    long double FValue;
};

// Square root; a negative argument (other than -0) is an invalid operation.
CheckedReal Sqrt(CheckedReal X);

// Sine and cosine of an angle in radians; an argument of magnitude 2^63 or more gives 0.
CheckedReal Sin(CheckedReal X);
CheckedReal Cos(CheckedReal X);

// Two-argument arc tangent of Y / X, an angle in [-pi, pi].
CheckedReal ArcTan2(CheckedReal Y, CheckedReal X);

// Arc cosine as atan2(sqrt(1 - x * x), x): |x| > 1 fails at the square root.
CheckedReal ArcCos(CheckedReal X);
