#include "CheckedMath.h"
#include "KelvoraEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each method at each rotation, with its formulas written in the parameters' names. The
// results must match bit for bit: the grouping of every operation decides the last bits.

long double Sine(long double X) {
    return Sin(X).Value();
}
long double Cosine(long double X) {
    return Cos(X).Value();
}
long double Root(long double X) {
    return Sqrt(X).Value();
}
long double Arccos(long double X) {
    return ArcCos(X).Value();
}

void AnglesFromSides(Values& W) {
    W.Alpha = Arccos(((W.AB * W.AB + W.AC * W.AC) - W.BC * W.BC) / ((W.AC * 2) * W.AB));
    W.Beta = Arccos(((W.AB * W.AB + W.BC * W.BC) - W.AC * W.AC) / ((W.BC * 2) * W.AB));
    W.Gamma = (Pi - W.Alpha) - W.Beta;
}

struct FormulaCase {
    const char* Name;
    TSolveMethod Method;
    const char* Defined;
    std::function<void(Values&)> Expected;
};

void PrintTo(const FormulaCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const Values Given{7.3L, 5.7L, 6.1L, 0.81L, 0.93L, 1.17L, 0.3L, -1.1L, 7.7L, -1.3L, 4.9L, 3.3L};

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, ComputesEachValueWithTheStatedGrouping) {
    TKelvora Solver;
    Define(Solver, GetParam().Defined);
    Load(Solver, Given);
    Values Want = Given;
    GetParam().Expected(Want);

    Solver.Solve(GetParam().Method);

    const Values Got = Read(Solver);
    EXPECT_TRUE(SameBits(Got.AB, Want.AB));
    EXPECT_TRUE(SameBits(Got.BC, Want.BC));
    EXPECT_TRUE(SameBits(Got.AC, Want.AC));
    EXPECT_TRUE(SameBits(Got.Alpha, Want.Alpha));
    EXPECT_TRUE(SameBits(Got.Beta, Want.Beta));
    EXPECT_TRUE(SameBits(Got.Gamma, Want.Gamma));
    EXPECT_TRUE(SameBits(Got, Want)) << "a coordinate changed";

    const long double Perimeter = (Want.AB + Want.BC) + Want.AC;
    const long double S = Perimeter / 2;
    const long double Area = Root((((S - Want.AB) * S) * (S - Want.BC)) * (S - Want.AC));
    EXPECT_TRUE(SameBits(Solver.Perimeter, Perimeter));
    EXPECT_TRUE(SameBits(Solver.Area, Area));
    EXPECT_TRUE(SameBits(Solver.InRadius, Area / S));
    EXPECT_TRUE(SameBits(Solver.CircumRadius, ((Want.AB * Want.BC) * Want.AC) / (Area * 4)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormulaTest,
    testing::Values(FormulaCase{"method 0 at rotation 0", 0, "BC Beta Gamma",
                                [](Values& W) {
                                    W.Alpha = (Pi - W.Gamma) - W.Beta;
                                    W.AB = (Sine(W.Gamma) / Sine(W.Alpha)) * W.BC;
                                    W.AC = (Sine(W.Beta) / Sine(W.Alpha)) * W.BC;
                                }},
                    FormulaCase{"method 0 at rotation 4", 0, "AC Alpha Gamma",
                                [](Values& W) {
                                    W.Beta = (Pi - W.Alpha) - W.Gamma;
                                    W.BC = (Sine(W.Alpha) / Sine(W.Beta)) * W.AC;
                                    W.AB = (Sine(W.Gamma) / Sine(W.Beta)) * W.AC;
                                }},
                    FormulaCase{"method 0 at rotation 8", 0, "AB Alpha Beta",
                                [](Values& W) {
                                    W.Gamma = (Pi - W.Beta) - W.Alpha;
                                    W.AC = (Sine(W.Beta) / Sine(W.Gamma)) * W.AB;
                                    W.BC = (Sine(W.Alpha) / Sine(W.Gamma)) * W.AB;
                                }},
                    FormulaCase{"method 1 at rotation 0", 1, "BC AC Gamma",
                                [](Values& W) {
                                    W.AB = Root((W.AC * W.AC + W.BC * W.BC) -
                                                Cosine(W.Gamma) * ((W.BC * 2) * W.AC));
                                    W.Alpha = Arccos(((W.AB * W.AB + W.AC * W.AC) - W.BC * W.BC) /
                                                     ((W.AC * 2) * W.AB));
                                    W.Beta = (Pi - W.Alpha) - W.Gamma;
                                }},
                    FormulaCase{"method 1 at rotation 4", 1, "AB AC Alpha",
                                [](Values& W) {
                                    W.BC = Root((W.AB * W.AB + W.AC * W.AC) -
                                                Cosine(W.Alpha) * ((W.AC * 2) * W.AB));
                                    W.Beta = Arccos(((W.BC * W.BC + W.AB * W.AB) - W.AC * W.AC) /
                                                    ((W.AB * 2) * W.BC));
                                    W.Gamma = (Pi - W.Beta) - W.Alpha;
                                }},
                    FormulaCase{"method 1 at rotation 8", 1, "AB BC Beta",
                                [](Values& W) {
                                    W.AC = Root((W.BC * W.BC + W.AB * W.AB) -
                                                Cosine(W.Beta) * ((W.AB * 2) * W.BC));
                                    W.Gamma = Arccos(((W.AC * W.AC + W.BC * W.BC) - W.AB * W.AB) /
                                                     ((W.BC * 2) * W.AC));
                                    W.Alpha = (Pi - W.Gamma) - W.Beta;
                                }},
                    FormulaCase{"method 2", 2, "AB BC AC", AnglesFromSides},
                    FormulaCase{"method 3", 3, "A B C",
                                [](Values& W) {
                                    const long double ABy = W.BY - W.AY, ABx = W.BX - W.AX;
                                    const long double BCy = W.CY - W.BY, BCx = W.CX - W.BX;
                                    const long double ACy = W.CY - W.AY, ACx = W.CX - W.AX;
                                    W.AB = Root(ABy * ABy + ABx * ABx);
                                    W.BC = Root(BCy * BCy + BCx * BCx);
                                    W.AC = Root(ACy * ACy + ACx * ACx);
                                    AnglesFromSides(W);
                                }}),
    [](const auto& Info) { return "row" + std::to_string(Info.index); });

} // namespace
