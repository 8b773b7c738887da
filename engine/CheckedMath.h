#pragma once

#include <cmath>

// The long double nearest to pi, in the x87 format and in binary128 alike: the decimal has the
// digits of both, so it rounds to the nearest of each (20 digits would be the x87 value, which
// in binary128 is about 2^47 of its units off).
inline constexpr long double Pi = 3.141592653589793238462643383279502884L;

// Sine and cosine give 0 from this magnitude on.
inline constexpr long double TrigArgumentLimit = 0x1p63L;

// Raise the arithmetic failures; out of line so that the checks stay small enough to inline.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();
// A NaN is an invalid operation, an infinity an overflow.
[[noreturn]] void RaiseNotFinite(long double Value);
// Division by zero: 0 / 0 (and NaN / 0) is an invalid operation, anything else divides by zero.
[[noreturn]] void RaiseDivisionByZero(long double Dividend);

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
        if (B.FValue == 0) [[unlikely]]
            RaiseDivisionByZero(A.FValue);
        return Result(A.FValue / B.FValue);
    }

    // x - x is 0 exactly when x is finite (an infinity or a NaN gives a NaN). This avoids
    // comparing with the largest finite long double, an 80-bit constant slow to load.
    static CheckedReal Result(long double Value) {
        if (!(Value - Value == 0)) [[unlikely]]
            RaiseNotFinite(Value);
        return Value;
    }

private:
    long double FValue;
};

// Square root; a negative argument (other than -0) is an invalid operation. The square root is
// correctly rounded, so it is computed in line.
inline CheckedReal Sqrt(CheckedReal X) {
    if (!(X.Value() >= 0)) [[unlikely]] {
        if (X.Value() == 0)
            return X; // -0
        RaiseInvalidOp();
    }
    return CheckedReal::Result(std::sqrt(X.Value()));
}

// Sine and cosine of an angle in radians; an argument of magnitude 2^63 or more gives 0.
CheckedReal Sin(CheckedReal X);
CheckedReal Cos(CheckedReal X);

// Two-argument arc tangent of Y / X, an angle in [-pi, pi].
CheckedReal ArcTan2(CheckedReal Y, CheckedReal X);

// Arc cosine as atan2(sqrt(1 - x * x), x), in the arithmetic of Real (this one formula serves
// every arithmetic, so that they agree bit for bit).
template <typename Real> Real ArcCosOf(Real X) {
    return ArcTan2(Sqrt(Real(1.0L) - X * X), X);
}

// |x| > 1 fails at the square root.
inline CheckedReal ArcCos(CheckedReal X) {
    return ArcCosOf(X);
}
