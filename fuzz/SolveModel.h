#pragma once

#include "KelvoraEngine.h"

// A second, plain reading of the solve: the formulas written out in the parameters' names, with
// ordinary long double arithmetic that only notes where a result would be an infinity or a NaN.
// It tells what Solve must raise and leaves in its copy of the solver the state that Solve must
// leave.

enum class Outcome {
    Solved,
    MethodNotApplicable,
    TriangleDoesntExists,
    InvalidOp,
    ZeroDivide,
    Overflow
};

// Applies the solve to `solver` as the failure table says it ends, and returns how it ends.
Outcome ModelSolve(TKelvora& solver, TSolveMethod method);
