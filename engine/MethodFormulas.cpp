#include "MethodFormulas.h"

#include "CheckedMath.h"
#include "PlainMath.h"

#include <initializer_list>

// Slot roles in every rotation: the side in slot 7 is opposite the angle in slot 2, slot 11
// opposite slot 6, slot 3 opposite slot 10; the side in slot 3 lies between the vertices of
// slots 2 and 6, slot 7 between those of 6 and 10, slot 11 between those of 10 and 2.

namespace {

void MarkInputs(TParamFlags& I, std::initializer_list<std::size_t> Inputs,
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

// The angle opposite side a, between sides b and c, by the law of cosines.
template <typename Real> inline Real AngleOpposite(Real A, Real B, Real C) {
    return ArcCos(((C * C + B * B) - A * A) / ((B * 2) * C));
}

// The distance between the points in slots P and Q (x, y pairs).
template <typename Real> inline Real Distance(const TParamValues& V, std::size_t P, std::size_t Q) {
    const Real Dy = At<Real>(V, Q + 1) - At<Real>(V, P + 1);
    const Real Dx = At<Real>(V, Q) - At<Real>(V, P);
    return Sqrt(Dy * Dy + Dx * Dx);
}

// Method 0: the side in slot 7 and the angles at its ends in slots 6 and 10; law of sines.
template <typename Real> void BySideAndAdjacentAngles(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {6, 7, 10}, {2, 3, 11});
    V[2] = ((Pi - At<Real>(V, 6)) - At<Real>(V, 10)).Value();
    V[11] = ((Sin(At<Real>(V, 6)) / Sin(At<Real>(V, 2))) * At<Real>(V, 7)).Value();
    V[3] = ((Sin(At<Real>(V, 10)) / Sin(At<Real>(V, 2))) * At<Real>(V, 7)).Value();
}

// Method 1: the sides in slots 3 and 7 and the angle between them in slot 6.
template <typename Real> void ByTwoSidesAndAngle(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {3, 6, 7}, {2, 10, 11});
    const Real S3 = At<Real>(V, 3);
    const Real S7 = At<Real>(V, 7);
    V[11] = Sqrt((S3 * S3 + S7 * S7) - Cos(At<Real>(V, 6)) * ((S7 * 2) * S3)).Value();
    V[2] = AngleOpposite(S7, S3, At<Real>(V, 11)).Value();
    V[10] = ((Pi - At<Real>(V, 2)) - At<Real>(V, 6)).Value();
}

// Alpha, Beta and Gamma from the three sides, at rotation 0.
template <typename Real> void AnglesFromSides(TParamValues& V) {
    V[2] = AngleOpposite(At<Real>(V, 7), At<Real>(V, 3), At<Real>(V, 11)).Value();
    V[10] = AngleOpposite(At<Real>(V, 3), At<Real>(V, 7), At<Real>(V, 11)).Value();
    V[6] = ((Pi - At<Real>(V, 2)) - At<Real>(V, 10)).Value();
}

// Method 2: the three sides in slots 3, 7 and 11.
template <typename Real> void ByThreeSides(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {3, 7, 11}, {2, 6, 10});
    AnglesFromSides<Real>(V);
}

// Method 3: the points in slots 0-1, 4-5 and 8-9. The side and angle marks of I stay as the
// third-angle step left them.
template <typename Real> void ByThreePoints(TParamValues& V, TParamFlags& I) {
    MarkInputs(I, {0, 1, 4, 5, 8, 9}, {});
    V[11] = Distance<Real>(V, 0, 4).Value();
    V[7] = Distance<Real>(V, 4, 8).Value();
    V[3] = Distance<Real>(V, 0, 8).Value();
    AnglesFromSides<Real>(V);
}

} // namespace

template <typename Real> void ApplyMethod(TSolveMethod Method, TParamValues& V, TParamFlags& I) {
    switch (Method) {
    case 0:
        BySideAndAdjacentAngles<Real>(V, I);
        break;
    case 1:
        ByTwoSidesAndAngle<Real>(V, I);
        break;
    case 2:
        ByThreeSides<Real>(V, I);
        break;
    case 3:
        ByThreePoints<Real>(V, I);
        break;
    default:
        break;
    }
}

template void ApplyMethod<CheckedReal>(TSolveMethod, TParamValues&, TParamFlags&);
template void ApplyMethod<PlainReal>(TSolveMethod, TParamValues&, TParamFlags&);
