#pragma once

#include "ParamRing.h"
#include "SolveMethods.h"

// Applies the formulas of a method to rings already rotated into the method's pattern: computes
// the slots the method does not take as inputs in V and marks the method's inputs in I. Any
// arithmetic failure propagates as its exception; the rings are then left half-written.
void ApplyMethod(TSolveMethod Method, TParamValues& V, TParamFlags& I);
