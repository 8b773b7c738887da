#pragma once

#include "ParamRing.h"
#include "SolveMethods.h"

// Applies the formulas of a method to rings already rotated into the method's pattern: computes
// the slots the method does not take as inputs in V and marks the method's inputs in I. Real is
// the arithmetic: with CheckedReal any arithmetic failure propagates as its exception and leaves
// the rings half-written; with PlainReal a failure only raises its status flag.
template <typename Real> void ApplyMethod(TSolveMethod Method, TParamValues& V, TParamFlags& I);
