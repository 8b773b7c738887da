#pragma once

#include "Exception.h"
#include "SolveMethods.h"

// Base of the failures of checked arithmetic.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// Invalid operation: 0 / 0, square root of a negative number, any result that is not a number.
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

// A non-zero number divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

// A result whose magnitude exceeds the largest finite long double.
class EOverflow : public EMathError {
public:
    EOverflow();
};

// The known parameters do not fill the pattern of the method asked for.
class EMethodNotApplicable : public Exception {
public:
    explicit EMethodNotApplicable(TSolveMethod Method);

    TSolveMethod MethodIndex;
};

// The parameters describe no triangle.
class ETriangleDoesntExists : public Exception {
public:
    ETriangleDoesntExists();
};
