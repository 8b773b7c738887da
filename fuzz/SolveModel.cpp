/*
 * Solves a triangle with each rotation of the formulas written out on named members, and reports
 * the kind of outcome. ModelSolve works on a copy of the solver: it derives a missing third angle,
 * picks a rotation whose parameters are defined and applies the formulas, and only then writes the
 * copy back and computes the measures. Failures do not throw: an Arithmetic object remembers its
 * first one, and fault must be looked at before the results count.
 */
#include "SolveModel.h"

#include <cmath>

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// Plain arithmetic that remembers the first operation whose result would be an infinity or a
// NaN and what kind of failure it is; later results are not looked at.
class Arithmetic {
public:
    // Solved stands for "no failure yet"; note() replaces only that value, so the first failure
    // wins.
    Outcome fault = Outcome::Solved;

    long double add(long double a, long double b) { return check(a + b); }
    long double sub(long double a, long double b) { return check(a - b); }
    long double mul(long double a, long double b) { return check(a * b); }
    // A zero divisor is caught before dividing, so that 0/0 is told from 5/0 and neither reaches
    // check(), which would call the infinity an overflow. The 0 returned only lets the calculation
    // run on.
    long double div(long double a, long double b) {
        if (b == 0) {
            note(a == 0 ? Outcome::InvalidOp : Outcome::ZeroDivide);
            return 0;
        }
        return check(a / b);
    }
    long double sqrt(long double x) { return check(std::sqrt(x)); }
    // Sine and cosine give 0 from 2^63 on.
    long double sin(long double x) { return std::fabs(x) >= 0x1p63L ? 0 : check(std::sin(x)); }
    long double cos(long double x) { return std::fabs(x) >= 0x1p63L ? 0 : check(std::cos(x)); }
    // A cosine beyond 1 in magnitude fails in the root: for 1.25, 1 - 1.5625 is negative, its root
    // is a NaN and InvalidOp is noted. This is how three sides that cannot meet are found out.
    long double arccos(long double x) { return check(std::atan2(sqrt(sub(1, mul(x, x))), x)); }
    long double square(long double x) { return mul(x, x); }

private:
    void note(Outcome kind) {
        if (fault == Outcome::Solved)
            fault = kind;
    }
    long double check(long double r) {
        if (std::isnan(r))
            note(Outcome::InvalidOp);
        else if (std::isinf(r))
            note(Outcome::Overflow);
        return r;
    }
};

// Which defined parameters a method takes at a rotation, and what it computes from them.
struct Pattern {
    // The three flags must all be set for the pattern to fit; the input marks below name the same
    // parameters in the same order.
    bool TKelvora::*first;
    bool TKelvora::*second;
    bool TKelvora::*third;
    bool TKelvora::*firstInput;
    bool TKelvora::*secondInput;
    bool TKelvora::*thirdInput;
};

// The patterns of methods 0 to 2 at rotations 0, 4 and 8; method 2 fits only at 0.
constexpr Pattern Patterns[3][3] = {
    {{&TKelvora::DefinedBC, &TKelvora::DefinedGamma, &TKelvora::DefinedBeta, &TKelvora::InputBC,
      &TKelvora::InputGamma, &TKelvora::InputBeta},
     {&TKelvora::DefinedAC, &TKelvora::DefinedAlpha, &TKelvora::DefinedGamma, &TKelvora::InputAC,
      &TKelvora::InputAlpha, &TKelvora::InputGamma},
     {&TKelvora::DefinedAB, &TKelvora::DefinedBeta, &TKelvora::DefinedAlpha, &TKelvora::InputAB,
      &TKelvora::InputBeta, &TKelvora::InputAlpha}},
    {{&TKelvora::DefinedAC, &TKelvora::DefinedBC, &TKelvora::DefinedGamma, &TKelvora::InputAC,
      &TKelvora::InputBC, &TKelvora::InputGamma},
     {&TKelvora::DefinedAB, &TKelvora::DefinedAC, &TKelvora::DefinedAlpha, &TKelvora::InputAB,
      &TKelvora::InputAC, &TKelvora::InputAlpha},
     {&TKelvora::DefinedBC, &TKelvora::DefinedAB, &TKelvora::DefinedBeta, &TKelvora::InputBC,
      &TKelvora::InputAB, &TKelvora::InputBeta}},
    {{&TKelvora::DefinedAB, &TKelvora::DefinedBC, &TKelvora::DefinedAC, &TKelvora::InputAB,
      &TKelvora::InputBC, &TKelvora::InputAC}},
};

// The angles of three sides, Gamma last as the remainder.
void AnglesOfSides(Arithmetic& m, TKelvora& s) {
    // Sides AB = 3, AC = 4, BC = 5 give (9 + 16 - 25) / 24 = 0, so Alpha is Pi/2. The grouping is
    // that of CosineOpposite; another one could round differently.
    s.Alpha = m.arccos(m.div(m.sub(m.add(m.square(s.AB), m.square(s.AC)), m.square(s.BC)),
                             m.mul(m.mul(s.AC, 2), s.AB)));
    s.Beta = m.arccos(m.div(m.sub(m.add(m.square(s.AB), m.square(s.BC)), m.square(s.AC)),
                            m.mul(m.mul(s.BC, 2), s.AB)));
    s.Gamma = m.sub(m.sub(Pi, s.Alpha), s.Beta);
}

// The squares may overflow although the distance itself would fit; that counts as a failure too.
long double Distance(Arithmetic& m, long double x1, long double y1, long double x2,
                     long double y2) {
    const long double dy = m.sub(y2, y1);
    const long double dx = m.sub(x2, x1);
    return m.sqrt(m.add(m.square(dy), m.square(dx)));
}

// The formulas of each method at each rotation, on the parameters by name.
void ApplyFormulas(Arithmetic& m, TKelvora& s, TSolveMethod method, int rotation) {
    // Rotation counts steps of 4 slots, so method 1 at rotation 2 is case 5. Method 2 has rotation
    // 0 only, which leaves 7 and 8 unused.
    switch (method * 3 + rotation) {
    case 0: // BC, Gamma, Beta
        // The third angle comes first because both sides divide by its sine.
        s.Alpha = m.sub(m.sub(Pi, s.Gamma), s.Beta);
        s.AB = m.mul(m.div(m.sin(s.Gamma), m.sin(s.Alpha)), s.BC);
        s.AC = m.mul(m.div(m.sin(s.Beta), m.sin(s.Alpha)), s.BC);
        break;
    // Case 0 with the names moved one place round: BC becomes AC, Gamma becomes Alpha, Beta
    // becomes Gamma. Case 2 moves them once more, and cases 3 to 5 are related likewise.
    case 1: // AC, Alpha, Gamma
        s.Beta = m.sub(m.sub(Pi, s.Alpha), s.Gamma);
        s.BC = m.mul(m.div(m.sin(s.Alpha), m.sin(s.Beta)), s.AC);
        s.AB = m.mul(m.div(m.sin(s.Gamma), m.sin(s.Beta)), s.AC);
        break;
    case 2: // AB, Beta, Alpha
        s.Gamma = m.sub(m.sub(Pi, s.Beta), s.Alpha);
        s.AC = m.mul(m.div(m.sin(s.Beta), m.sin(s.Gamma)), s.AB);
        s.BC = m.mul(m.div(m.sin(s.Alpha), m.sin(s.Gamma)), s.AB);
        break;
    case 3: // AC, BC, Gamma
        // AC = 3, BC = 4 and a right Gamma give AB = 5. Alpha needs this AB, so the side must be
        // computed first.
        s.AB = m.sqrt(m.sub(m.add(m.square(s.AC), m.square(s.BC)),
                            m.mul(m.cos(s.Gamma), m.mul(m.mul(s.BC, 2), s.AC))));
        s.Alpha = m.arccos(m.div(m.sub(m.add(m.square(s.AB), m.square(s.AC)), m.square(s.BC)),
                                 m.mul(m.mul(s.AC, 2), s.AB)));
        s.Beta = m.sub(m.sub(Pi, s.Alpha), s.Gamma);
        break;
    case 4: // AB, AC, Alpha
        s.BC = m.sqrt(m.sub(m.add(m.square(s.AB), m.square(s.AC)),
                            m.mul(m.cos(s.Alpha), m.mul(m.mul(s.AC, 2), s.AB))));
        s.Beta = m.arccos(m.div(m.sub(m.add(m.square(s.BC), m.square(s.AB)), m.square(s.AC)),
                                m.mul(m.mul(s.AB, 2), s.BC)));
        s.Gamma = m.sub(m.sub(Pi, s.Beta), s.Alpha);
        break;
    case 5: // BC, AB, Beta
        s.AC = m.sqrt(m.sub(m.add(m.square(s.BC), m.square(s.AB)),
                            m.mul(m.cos(s.Beta), m.mul(m.mul(s.AB, 2), s.BC))));
        s.Gamma = m.arccos(m.div(m.sub(m.add(m.square(s.AC), m.square(s.BC)), m.square(s.AB)),
                                 m.mul(m.mul(s.BC, 2), s.AC)));
        s.Alpha = m.sub(m.sub(Pi, s.Gamma), s.Beta);
        break;
    case 6: // AB, BC, AC
        AnglesOfSides(m, s);
        break;
    case 9: // the three points
        s.AB = Distance(m, s.AX, s.AY, s.BX, s.BY);
        s.BC = Distance(m, s.BX, s.BY, s.CX, s.CY);
        s.AC = Distance(m, s.AX, s.AY, s.CX, s.CY);
        AnglesOfSides(m, s);
        break;
    }
}

void ClearInputs(TKelvora& s) {
    s.InputAB = s.InputBC = s.InputAC = false;
    s.InputAlpha = s.InputBeta = s.InputGamma = false;
    s.InputA = s.InputB = s.InputC = false;
}

// The measures, each stored as soon as it is computed; the kind of the first failure.
Outcome Measures(TKelvora& s) {
    Arithmetic m;
    const long double perimeter = m.add(m.add(s.AB, s.BC), s.AC);
    if (m.fault != Outcome::Solved)
        return m.fault;
    s.Perimeter = perimeter;
    const long double half = m.div(perimeter, 2);
    // Heron's formula: sides 3, 4, 5 have half 6 and area sqrt(3 * 6 * 2 * 1) = 6, hence the radii
    // 1 and 2.5.
    const long double area =
        m.sqrt(m.mul(m.mul(m.mul(m.sub(half, s.AB), half), m.sub(half, s.BC)), m.sub(half, s.AC)));
    if (m.fault != Outcome::Solved)
        return m.fault;
    s.Area = area;
    const long double inRadius = m.div(area, half);
    if (m.fault != Outcome::Solved)
        return m.fault;
    s.InRadius = inRadius;
    // A flat triangle such as 1, 1, 2 has area 0 and ends here with ZeroDivide, its other three
    // measures already stored.
    const long double circumRadius = m.div(m.mul(m.mul(s.AB, s.BC), s.AC), m.mul(area, 4));
    if (m.fault != Outcome::Solved)
        return m.fault;
    s.CircumRadius = circumRadius;
    return Outcome::Solved;
}

} // namespace

// The method must be 0 to 3, as it indexes Patterns. The old input marks are cleared even when the
// solve then fails.
Outcome ModelSolve(TKelvora& solver, TSolveMethod method) {
    ClearInputs(solver);
    TKelvora work = solver; // the rings: written back only when the formulas succeed

    // Exactly two angles defined: the third follows and counts as defined; the two are inputs.
    const int angles =
        int(solver.DefinedAlpha) + int(solver.DefinedBeta) + int(solver.DefinedGamma);
    if (angles == 2) {
        Arithmetic m;
        // The order of the subtractions goes round with the missing angle, as rounding depends on
        // it.
        if (!solver.DefinedBeta) {
            work.Beta = m.sub(m.sub(Pi, work.Alpha), work.Gamma);
            work.DefinedBeta = work.InputAlpha = work.InputGamma = true;
        } else if (!solver.DefinedGamma) {
            work.Gamma = m.sub(m.sub(Pi, work.Beta), work.Alpha);
            work.DefinedGamma = work.InputAlpha = work.InputBeta = true;
        } else {
            work.Alpha = m.sub(m.sub(Pi, work.Gamma), work.Beta);
            work.DefinedAlpha = work.InputBeta = work.InputGamma = true;
        }
        // A failure here keeps its own kind, unlike one in the formulas, which is reported as
        // TriangleDoesntExists.
        if (m.fault != Outcome::Solved)
            return m.fault;
    }

    int rotation = -1;
    if (method == 3) {
        if (work.DefinedA && work.DefinedB && work.DefinedC)
            rotation = 0;
    } else {
        // The first fit wins. Method 2 must stop after one pattern, since the rest of its row
        // holds null member pointers.
        for (int r = 0; r < (method == 2 ? 1 : 3) && rotation < 0; ++r) {
            const Pattern& p = Patterns[method][r];
            if (work.*p.first && work.*p.second && work.*p.third)
                rotation = r;
        }
    }
    if (rotation < 0)
        return Outcome::MethodNotApplicable;

    Arithmetic m;
    ApplyFormulas(m, work, method, rotation);
    if (m.fault != Outcome::Solved)
        return Outcome::TriangleDoesntExists;

    if (method == 3) {
        work.InputA = work.InputB = work.InputC = true;
    } else {
        // Drops the marks of the third-angle step, which method 3 keeps. With AC, Alpha and Beta
        // given, method 0 fits at rotation 1 and marks AC, Alpha and the derived Gamma, but not
        // Beta.
        ClearInputs(work);
        const Pattern& p = Patterns[method][rotation];
        work.*p.firstInput = work.*p.secondInput = work.*p.thirdInput = true;
    }
    // The values and the input flags go back; the defined flags were the rings' own.
    const TKelvora defined = solver;
    // Only the angles' defined flags can differ in the copy, so restoring these three is enough.
    solver = work;
    solver.DefinedAlpha = defined.DefinedAlpha;
    solver.DefinedBeta = defined.DefinedBeta;
    solver.DefinedGamma = defined.DefinedGamma;

    // Catches what the arithmetic lets through: Beta = Gamma = 2 leaves Alpha about -0.86. Zero
    // passes. The values are already written back by now, but the measures are not computed.
    for (const long double value :
         {solver.Alpha, solver.Beta, solver.Gamma, solver.AB, solver.BC, solver.AC})
        if (value < 0)
            return Outcome::TriangleDoesntExists;
    return Measures(solver);
}
