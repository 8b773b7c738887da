/*
 * Holds the throwing ends of the checked arithmetic and its trigonometric functions, which reject
 * a NaN argument before computing and pass the library's result through CheckedReal::Result.
 */
#include "CheckedMath.h"

#include "Exceptions.h"

namespace {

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

void RaiseNotFinite(long double Value) {
    if (std::isnan(Value))
        RaiseInvalidOp();
    RaiseOverflow();
}

void RaiseDivisionByZero(long double Dividend) {
    if (Dividend == 0 || std::isnan(Dividend))
        RaiseInvalidOp();
    RaiseZeroDivide();
}

CheckedReal Sin(CheckedReal X) {
    RequireNumber(X);
    // An infinity also ends here and gives 0; std::sin would return a NaN for it, which Result
    // turns into EInvalidOp.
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
    // Two zeros raise nothing, unlike 0 / 0: std::atan2 has a finite result for them.
    return CheckedReal::Result(std::atan2(Y.Value(), X.Value()));
}
