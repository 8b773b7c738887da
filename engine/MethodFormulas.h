#pragma once

#include "CheckedMath.h"
#include "ParamRing.h"
#include "SolveMethods.h"

#include <initializer_list>

// Slot roles in every rotation: the side in slot 7 is opposite the angle in slot 2, slot 11
// opposite slot 6, slot 3 opposite slot 10; the side in slot 3 lies between the vertices of
// slots 2 and 6, slot 7 between those of 6 and 10, slot 11 between those of 10 and 2.

namespace MethodFormulas {

inline void MarkInputs(TParamFlags& I, std::initializer_list<std::size_t> Inputs,
                       std::initializer_list<std::size_t> Results) {
    for (const auto Slot : Inputs)
        I[Slot] = true;
    for (const auto Slot : Results)
        I[Slot] = false;
}

// Reads a slot as a number of the arithmetic Real, so that every operation on slots is done in
// that arithmetic.
template <typename Real> Real At(const TParamValues& V, std::size_t Slot) {
    return V[Slot];
}

// The cosine of the angle opposite side a, between sides b and c, by the law of cosines.
template <typename Real> inline Real CosineOpposite(Real A, Real B, Real C) {
    return ((C * C + B * B) - A * A) / ((B * 2) * C);
}

// The angle opposite side a, between sides b and c.
template <typename Real> inline Real AngleOpposite(Real A, Real B, Real C) {
    return ArcCos(CosineOpposite(A, B, C));
}

// The distance between the points in slots P and Q (x, y pairs).
template <typename Real> inline Real Distance(const TParamValues& V, std::size_t P, std::size_t Q) {
    const Real Dy = At<Real>(V, Q + 1) - At<Real>(V, P + 1);
    const Real Dx = At<Real>(V, Q) - At<Real>(V, P);
    return Sqrt(Dy * Dy + Dx * Dx);
}

// Method 0: the side in slot 7 and the angles at its ends in slots 6 and 10; law of sines. The
// third angle comes first, as the sides need it.
template <typename Real> void SidesBySideAndAdjacentAngles(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {6, 7, 10}, {2, 3, 11});
    V[2] = ((Pi - At<Real>(V, 6)) - At<Real>(V, 10)).Value();
    V[11] = ((Sin(At<Real>(V, 6)) / Sin(At<Real>(V, 2))) * At<Real>(V, 7)).Value();
    V[3] = ((Sin(At<Real>(V, 10)) / Sin(At<Real>(V, 2))) * At<Real>(V, 7)).Value();
}

// Method 1: the sides in slots 3 and 7 and the angle between them in slot 6. The cosine is
// taken before the sides are read, so that no value has to be kept across the call.
template <typename Real> void SideByTwoSidesAndAngle(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {3, 6, 7}, {2, 10, 11});
    const Real Cosine = Cos(At<Real>(V, 6));
    const Real S3 = At<Real>(V, 3);
    const Real S7 = At<Real>(V, 7);
    V[11] = Sqrt((S3 * S3 + S7 * S7) - Cosine * ((S7 * 2) * S3)).Value();
}

template <typename Real> void AnglesByTwoSidesAndAngle(TParamValues& V) {
    V[2] = AngleOpposite(At<Real>(V, 7), At<Real>(V, 3), At<Real>(V, 11)).Value();
    V[10] = ((Pi - At<Real>(V, 2)) - At<Real>(V, 6)).Value();
}

// Method 3: the points in slots 0-1, 4-5 and 8-9 give the sides. The side and angle marks of I
// stay as the third-angle step left them.
template <typename Real> void SidesByThreePoints(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {0, 1, 4, 5, 8, 9}, {});
    V[11] = Distance<Real>(V, 0, 4).Value();
    V[7] = Distance<Real>(V, 4, 8).Value();
    V[3] = Distance<Real>(V, 0, 8).Value();
}

// Methods 2 and 3: Alpha, Beta and Gamma from the three sides in slots 3, 7 and 11. Both
// quotients of the law of cosines are formed before the first arc cosine, so that the second
// one is computed while the first arc tangent runs.
template <typename Real> void AnglesFromSides(TParamValues& V) {
    const Real S3 = At<Real>(V, 3);
    const Real S7 = At<Real>(V, 7);
    const Real S11 = At<Real>(V, 11);
    const Real CosAlpha = CosineOpposite(S7, S3, S11);
    const Real CosBeta = CosineOpposite(S3, S7, S11);
    V[2] = ArcCos(CosAlpha).Value();
    V[10] = ArcCos(CosBeta).Value();
    V[6] = ((Pi - At<Real>(V, 2)) - At<Real>(V, 10)).Value();
}

} // namespace MethodFormulas

// The formulas of a method, applied to rings already rotated into the method's pattern, in two
// steps: CompleteSides computes the sides in slots 3, 7 and 11 (with what they need) and marks
// the method's inputs in I; CompleteAngles computes the remaining angles. Real is the
// arithmetic: with CheckedReal any arithmetic failure propagates as its exception and leaves the
// rings half-written; with PlainReal a failure only raises its status flag. The formulas are
// defined here, in line, so that the solver's unchecked pass is compiled as one function.
template <typename Real>
inline void CompleteSides(TSolveMethod Method, TParamValues& V, TParamFlags& I) {
    using namespace MethodFormulas;
    switch (Method) {
    case 0:
        SidesBySideAndAdjacentAngles<Real>(V, I);
        break;
    case 1:
        SideByTwoSidesAndAngle<Real>(V, I);
        break;
    case 2:
        MarkInputs(I, {3, 7, 11}, {2, 6, 10});
        break;
    case 3:
        SidesByThreePoints<Real>(V, I);
        break;
    default:
        break;
    }
}

template <typename Real> inline void CompleteAngles(TSolveMethod Method, TParamValues& V) {
    using namespace MethodFormulas;
    switch (Method) {
    case 1:
        AnglesByTwoSidesAndAngle<Real>(V);
        break;
    case 2:
    case 3:
        AnglesFromSides<Real>(V);
        break;
    default:
        break;
    }
}
