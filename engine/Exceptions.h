#pragma once

#include "SolveMethods.h"

#include <exception>
#include <string>

// Base of every exception of the program: carries a UTF-8 message.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message);

    const std::string& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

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
