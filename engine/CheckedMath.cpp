#include "CheckedMath.h"

#include "Exceptions.h"

namespace {

// Sine and cosine give 0 from this magnitude on.
constexpr long double TrigArgumentLimit = 0x1p63L;

void RequireNumber(CheckedReal X) {
    if (std::isnan(X.Value()))
        RaiseInvalidOp();
}

} // namespace

void RaiseInvalidOp() {
    throw EInvalidOp();
}

void RaiseZeroDivide() {
    throw EZeroDivide();
}

void RaiseOverflow() {
    throw EOverflow();
}

CheckedReal Sqrt(CheckedReal X) {
    RequireNumber(X);
    if (X.Value() < 0)
        RaiseInvalidOp();
    return CheckedReal::Result(std::sqrt(X.Value()));
}

CheckedReal Sin(CheckedReal X) {
    RequireNumber(X);
    if (std::fabs(X.Value()) >= TrigArgumentLimit)
        return 0.0L;
    return CheckedReal::Result(std::sin(X.Value()));
}

CheckedReal Cos(CheckedReal X) {
    RequireNumber(X);
    if (std::fabs(X.Value()) >= TrigArgumentLimit)
        return 0.0L;
    return CheckedReal::Result(std::cos(X.Value()));
}

CheckedReal ArcTan2(CheckedReal Y, CheckedReal X) {
    RequireNumber(Y);
    RequireNumber(X);
    return CheckedReal::Result(std::atan2(Y.Value(), X.Value()));
}

CheckedReal ArcCos(CheckedReal X) {
    return ArcTan2(Sqrt(CheckedReal(1.0L) - X * X), X);
}
