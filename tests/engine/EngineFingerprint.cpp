// Solves a fixed table of triangles and prints, one line per solve, the outcome and every
// field of the solver afterwards in exact hexadecimal. The output depends only on the engine's
// arithmetic, so builds with different optimisation must print the same text.

#include "CheckedMath.h"
#include "Exceptions.h"
#include "KelvoraEngine.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

struct Setup {
    std::array<bool, 9> Defined;       // AB BC AC Alpha Beta Gamma A B C
    std::array<long double, 12> Given; // AB BC AC Alpha Beta Gamma AX AY BX BY CX CY
};

const std::array<bool TKelvora::*, 9> DefinedFlags = {
    &TKelvora::DefinedAB,    &TKelvora::DefinedBC,   &TKelvora::DefinedAC,
    &TKelvora::DefinedAlpha, &TKelvora::DefinedBeta, &TKelvora::DefinedGamma,
    &TKelvora::DefinedA,     &TKelvora::DefinedB,    &TKelvora::DefinedC};

const std::array<bool TKelvora::*, 9> InputFlags = {
    &TKelvora::InputAB,    &TKelvora::InputBC,   &TKelvora::InputAC,
    &TKelvora::InputAlpha, &TKelvora::InputBeta, &TKelvora::InputGamma,
    &TKelvora::InputA,     &TKelvora::InputB,    &TKelvora::InputC};

const std::array<long double TKelvora::*, 16> Numbers = {
    &TKelvora::AB,       &TKelvora::BC,           &TKelvora::AC,        &TKelvora::Alpha,
    &TKelvora::Beta,     &TKelvora::Gamma,        &TKelvora::AX,        &TKelvora::AY,
    &TKelvora::BX,       &TKelvora::BY,           &TKelvora::CX,        &TKelvora::CY,
    &TKelvora::InRadius, &TKelvora::CircumRadius, &TKelvora::Perimeter, &TKelvora::Area};

std::string Hex(long double Value) {
    char Text[64];
    std::snprintf(Text, sizeof Text, "%La", Value);
    return Text;
}

std::string Outcome(TKelvora& Solver, TSolveMethod Method) {
    try {
        Solver.Solve(Method);
        return "ok";
    } catch (const EMethodNotApplicable& Error) {
        return "EMethodNotApplicable(" + std::to_string(Error.MethodIndex) + ")";
    } catch (const ETriangleDoesntExists&) {
        return "ETriangleDoesntExists";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
}

int Line = 0;

// Solves the setup by every method, each from the same starting state.
void SolveByEveryMethod(const Setup& Case) {
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method) {
        TKelvora Solver;
        for (std::size_t I = 0; I < DefinedFlags.size(); ++I)
            Solver.*DefinedFlags[I] = Case.Defined[I];
        for (std::size_t I = 0; I < Case.Given.size(); ++I)
            Solver.*Numbers[I] = Case.Given[I];
        // Measures left by an earlier solve show which ones a failure keeps.
        Solver.InRadius = -1;
        Solver.CircumRadius = -2;
        Solver.Perimeter = -3;
        Solver.Area = -4;

        std::string Text = std::to_string(++Line);
        Text += " m";
        Text += std::to_string(Method);
        Text += ' ';
        Text += Outcome(Solver, Method);
        Text += " in=";
        for (const auto Flag : InputFlags)
            Text += Solver.*Flag ? '1' : '0';
        for (const auto Number : Numbers) {
            Text += ' ';
            Text += Hex(Solver.*Number);
        }
        std::puts(Text.c_str());
    }
}

Setup Named(const std::string& Names, std::array<long double, 12> Given) {
    static const std::array<std::string, 9> Order = {"AB",    "BC", "AC", "Alpha", "Beta",
                                                     "Gamma", "A",  "B",  "C"};
    Setup Case{{}, Given};
    std::size_t From = 0;
    while (From < Names.size()) {
        const std::size_t To = std::min(Names.find(' ', From), Names.size());
        for (std::size_t I = 0; I < Order.size(); ++I)
            if (Names.compare(From, To - From, Order[I]) == 0)
                Case.Defined[I] = true;
        From = To + 1;
    }
    return Case;
}

void FixedCases() {
    const long double Max = std::numeric_limits<long double>::max();
    const long double Deg = Pi / 180;
    const long double A = ArcCos(0.6L).Value(), G = ArcCos(0.8L).Value();
    // The 3-4-5 triangle and a scalene one with all twelve values, under many defined sets.
    const std::array<long double, 12> Right = {3, 4, 5, A, Pi / 2, G, 0, 0, 3, 0, 3, 4};
    const std::array<long double, 12> Scalene = {
        7,  5,    6,  44.4153L * Deg, 57.1217L * Deg, 78.463L * Deg, 0.5L,
        -1, 7.5L, -1, 4.7857L,        3.199L};
    for (const auto& Values : {Right, Scalene})
        for (const char* Defined :
             {"BC Beta Gamma", "AC Alpha Gamma", "AB Alpha Beta", "AB Alpha Gamma", "BC Alpha Beta",
              "AB Beta Gamma", "BC AC Gamma", "AB AC Alpha", "AB BC Beta", "AB AC Beta Gamma",
              "AB BC AC", "AB BC AC Alpha Beta", "A B C", "Alpha Beta A B C",
              "AB BC AC Alpha Beta Gamma", "AB BC AC Alpha Beta Gamma A B C", "", "AB BC"})
            SolveByEveryMethod(Named(Defined, Values));

    // Failures of every kind and degenerate triangles.
    const std::array<std::pair<const char*, std::array<long double, 12>>, 12> Edges = {{
        {"AB BC AC", {1, 1, 5}},
        {"AB BC AC", {1, 2, 3}},
        {"A B C", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0}},
        {"A B C", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"BC Beta Gamma", {0, 1, 0, 0, 100 * Deg, 100 * Deg}},
        {"BC Beta Gamma", {0, 0, 0, 0, 60 * Deg, 60 * Deg}},
        {"BC Beta Gamma", {0, 1, 0, 0, 0, Pi}},
        {"BC Beta Gamma", {0, Max / 2, 0, 0, 60 * Deg, 60 * Deg}},
        {"BC Beta Gamma", {0, Max / 4, 0, 0, 60 * Deg, 60 * Deg}},
        {"AB Alpha Gamma", {1, 0, 0, -Max, 0, -Max}},
        {"AB BC AC", {Max / 2, Max / 2, Max / 2}},
        {"BC AC Gamma", {0, 4, 0, 0, 0, 1}},
    }};
    for (const auto& [Defined, Values] : Edges)
        SolveByEveryMethod(Named(Defined, Values));
}

// Pseudo-random triangles from a fixed generator: small grids make zero sides, coincident and
// collinear points and impossible angles frequent.
void RandomCases() {
    std::mt19937_64 Generator(20261216);
    const auto Pick = [&](std::uint64_t Count) {
        return static_cast<long double>(Generator() % Count);
    };
    for (int Case = 0; Case < 300; ++Case) {
        Setup Random{};
        // Each parameter is defined with probability 3/4.
        for (auto& Defined : Random.Defined)
            Defined = Generator() % 4 != 0;
        for (std::size_t I = 0; I < 3; ++I)
            Random.Given[I] = (Pick(2001) - 100) / 64;
        for (std::size_t I = 3; I < 6; ++I)
            Random.Given[I] = (Pick(400) - 20) / 2 * (Pi / 180);
        for (std::size_t I = 6; I < 12; ++I)
            Random.Given[I] = (Pick(21) - 10) / 4;
        SolveByEveryMethod(Random);
    }
}

} // namespace

int main() {
    FixedCases();
    RandomCases();
    return 0;
}
