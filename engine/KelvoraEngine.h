#pragma once

#include "SolveMethods.h"

// The triangle model: which parameters are known, their values, and the solved triangle.
// Angles are in radians. Failures of Solve are raised as the exceptions of Exceptions.h.
class TKelvora {
public:
    // Parameters marked as known; a point's flag covers both of its coordinates.
    bool DefinedAB = false;
    bool DefinedBC = false;
    bool DefinedAC = false;
    bool DefinedAlpha = false;
    bool DefinedBeta = false;
    bool DefinedGamma = false;
    bool DefinedA = false;
    bool DefinedB = false;
    bool DefinedC = false;

    // Parameters the last solve took as its inputs rather than its results.
    bool InputAB = false;
    bool InputBC = false;
    bool InputAC = false;
    bool InputAlpha = false;
    bool InputBeta = false;
    bool InputGamma = false;
    bool InputA = false;
    bool InputB = false;
    bool InputC = false;

    // Sides, angles (radians) and the coordinates of the vertices.
    long double AB = 0;
    long double BC = 0;
    long double AC = 0;
    long double Alpha = 0;
    long double Beta = 0;
    long double Gamma = 0;
    long double AX = 0;
    long double AY = 0;
    long double BX = 0;
    long double BY = 0;
    long double CX = 0;
    long double CY = 0;

    // Measures of the solved triangle.
    long double InRadius = 0;
    long double CircumRadius = 0;
    long double Perimeter = 0;
    long double Area = 0;

    TKelvora();

    // Clears the defined and input flags and the measures; the values stay.
    void Clear();

    // The methods that the defined flags allow; an angle counts as known when it is defined
    // or is the third of exactly two defined angles.
    TSolveMethods GetApplicableMethods() const;

    // Completes the triangle by the method, records its inputs, checks that no side or angle
    // is negative and computes the measures.
    void Solve(TSolveMethod Method);
};
