#pragma once

#include "CheckedMath.h"

#include <cmath>

// A long double with the plain operators and library functions, the same operations as
// CheckedReal's in the same order, without a test after each: a failing operation produces an
// infinity or a NaN and raises its failure flag (FailureFlags.h) instead of throwing. On finite
// operands a result with no flag raised is bit for bit what CheckedReal gives; only NaN or infinite
// operands pass without a flag, so they must be ruled out first.
class PlainReal {
public:
    constexpr PlainReal(long double Value) : FValue(Value) {}

    long double Value() const { return FValue; }

    friend PlainReal operator+(PlainReal A, PlainReal B) { return A.FValue + B.FValue; }
    friend PlainReal operator-(PlainReal A, PlainReal B) { return A.FValue - B.FValue; }
    friend PlainReal operator*(PlainReal A, PlainReal B) { return A.FValue * B.FValue; }
    friend PlainReal operator/(PlainReal A, PlainReal B) { return A.FValue / B.FValue; }

private:
    long double FValue;
};

// The square root of -0 is -0, of a negative number a NaN (invalid operation). On the x87
// format the instruction is used itself: for a negative argument std::sqrt may call the
// library to set errno, which need not raise the x87 flag. Elsewhere std::sqrt raises the
// invalid-operation flag of <cfenv>. Both are correctly rounded, so agree bit for bit.
inline PlainReal Sqrt(PlainReal X) {
#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
    long double Root = X.Value();
    asm("fsqrt" : "+t"(Root));
    return Root;
#else
    return std::sqrt(X.Value());
#endif
}

inline PlainReal Sin(PlainReal X) {
    return std::fabs(X.Value()) >= TrigArgumentLimit ? 0.0L : std::sin(X.Value());
}

inline PlainReal Cos(PlainReal X) {
    return std::fabs(X.Value()) >= TrigArgumentLimit ? 0.0L : std::cos(X.Value());
}

inline PlainReal ArcTan2(PlainReal Y, PlainReal X) {
    return std::atan2(Y.Value(), X.Value());
}

inline PlainReal ArcCos(PlainReal X) {
    return ArcCosOf(X);
}
