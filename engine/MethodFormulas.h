#pragma once

#include "CheckedMath.h"
#include "ParamRing.h"
#include "SolveMethods.h"

#include <initializer_list>

// The formulas are written for rotation 0, where every slot holds the number it is named after;
// under the other rotations the slots keep these roles (ParamRing.h).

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

// The distance between the points whose x are in slots P and Q, each with its y in the next
// slot.
template <typename Real> inline Real Distance(const TParamValues& V, std::size_t P, std::size_t Q) {
    const Real Dy = At<Real>(V, Q + 1) - At<Real>(V, P + 1);
    const Real Dx = At<Real>(V, Q) - At<Real>(V, P);
    return Sqrt(Dy * Dy + Dx * Dx);
}

// A side and the angles at its ends: BC with Gamma and Beta; law of sines. The third angle comes
// first, as the sides need it.
template <typename Real> void SidesBySideAndAdjacentAngles(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {SlotGamma, SlotBC, SlotBeta}, {SlotAlpha, SlotAC, SlotAB});
    V[SlotAlpha] = ((Pi - At<Real>(V, SlotGamma)) - At<Real>(V, SlotBeta)).Value();
    V[SlotAB] =
        ((Sin(At<Real>(V, SlotGamma)) / Sin(At<Real>(V, SlotAlpha))) * At<Real>(V, SlotBC)).Value();
    V[SlotAC] =
        ((Sin(At<Real>(V, SlotBeta)) / Sin(At<Real>(V, SlotAlpha))) * At<Real>(V, SlotBC)).Value();
}

// Two sides and the angle between them: AC and BC with Gamma. The cosine is taken before the
// sides are read, so that no value has to be kept across the call.
template <typename Real> void SideByTwoSidesAndAngle(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {SlotAC, SlotGamma, SlotBC}, {SlotAlpha, SlotBeta, SlotAB});
    const Real Cosine = Cos(At<Real>(V, SlotGamma));
    const Real SideAC = At<Real>(V, SlotAC);
    const Real SideBC = At<Real>(V, SlotBC);
    V[SlotAB] =
        Sqrt((SideAC * SideAC + SideBC * SideBC) - Cosine * ((SideBC * 2) * SideAC)).Value();
}

template <typename Real> void AnglesByTwoSidesAndAngle(TParamValues& V) {
    V[SlotAlpha] =
        AngleOpposite(At<Real>(V, SlotBC), At<Real>(V, SlotAC), At<Real>(V, SlotAB)).Value();
    V[SlotBeta] = ((Pi - At<Real>(V, SlotAlpha)) - At<Real>(V, SlotGamma)).Value();
}

// The three points give the sides. The side and angle marks of I stay as the third-angle step
// left them.
template <typename Real> void SidesByThreePoints(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {SlotAX, SlotAY, SlotBX, SlotBY, SlotCX, SlotCY}, {});
    V[SlotAB] = Distance<Real>(V, SlotAX, SlotBX).Value();
    V[SlotBC] = Distance<Real>(V, SlotBX, SlotCX).Value();
    V[SlotAC] = Distance<Real>(V, SlotAX, SlotCX).Value();
}

// By three sides or three points: Alpha, Beta and Gamma from the three sides. Both quotients of
// the law of cosines are formed before the first arc cosine, so that the second one is computed
// while the first arc tangent runs.
template <typename Real> void AnglesFromSides(TParamValues& V) {
    const Real SideAC = At<Real>(V, SlotAC);
    const Real SideBC = At<Real>(V, SlotBC);
    const Real SideAB = At<Real>(V, SlotAB);
    const Real CosAlpha = CosineOpposite(SideBC, SideAC, SideAB);
    const Real CosBeta = CosineOpposite(SideAC, SideBC, SideAB);
    V[SlotAlpha] = ArcCos(CosAlpha).Value();
    V[SlotBeta] = ArcCos(CosBeta).Value();
    V[SlotGamma] = ((Pi - At<Real>(V, SlotAlpha)) - At<Real>(V, SlotBeta)).Value();
}

} // namespace MethodFormulas

// The formulas of a method, applied to rings already rotated into the method's pattern, in two
// steps: CompleteSides computes the sides AB, BC and AC (with what they need) and marks the
// method's inputs in I; CompleteAngles computes the remaining angles. Real is the
// arithmetic: with CheckedReal any arithmetic failure propagates as its exception and leaves the
// rings half-written; with PlainReal a failure only raises its status flag. The formulas are
// defined here, in line, so that the solver's unchecked pass is compiled as one function.
template <typename Real>
inline void CompleteSides(TSolveMethod Method, TParamValues& V, TParamFlags& I) {
    using namespace MethodFormulas;
    switch (Method) {
    case SolveMethod::BySideAndAdjacentAngles:
        SidesBySideAndAdjacentAngles<Real>(V, I);
        break;
    case SolveMethod::ByTwoSidesAndAngle:
        SideByTwoSidesAndAngle<Real>(V, I);
        break;
    case SolveMethod::ByThreeSides:
        MarkInputs(I, {SlotAC, SlotBC, SlotAB}, {SlotAlpha, SlotGamma, SlotBeta});
        break;
    case SolveMethod::ByThreePoints:
        SidesByThreePoints<Real>(V, I);
        break;
    default:
        break;
    }
}

template <typename Real> inline void CompleteAngles(TSolveMethod Method, TParamValues& V) {
    using namespace MethodFormulas;
    switch (Method) {
    case SolveMethod::ByTwoSidesAndAngle:
        AnglesByTwoSidesAndAngle<Real>(V);
        break;
    case SolveMethod::ByThreeSides:
    case SolveMethod::ByThreePoints:
        AnglesFromSides<Real>(V);
        break;
    default:
        break;
    }
}
