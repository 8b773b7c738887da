// Solve for each method against a baseline that makes only the same calls of sine, cosine,
// two-argument arc tangent and square root on the same arguments. After the run the ratio
// Solve / baseline is printed for each method, both measured in this one run.

#include "KelvoraEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The library calls one solve makes, with their arguments.
struct Calls {
    std::vector<long double> Sines, Cosines, Roots;
    std::vector<std::pair<long double, long double>> ArcTangents; // y, x
};

// arccos(x) is atan2(sqrt(1 - x * x), x).
void AddArcCos(Calls& Made, long double X) {
    const long double Y = 1 - X * X;
    Made.Roots.push_back(Y);
    Made.ArcTangents.emplace_back(std::sqrt(Y), X);
}

void AddAnglesFromSides(Calls& Made, const TKelvora& S) {
    AddArcCos(Made, ((S.AB * S.AB + S.AC * S.AC) - S.BC * S.BC) / ((S.AC * 2) * S.AB));
    AddArcCos(Made, ((S.AB * S.AB + S.BC * S.BC) - S.AC * S.AC) / ((S.BC * 2) * S.AB));
}

void AddArea(Calls& Made, const TKelvora& S) {
    const long double P = (S.AB + S.BC) + S.AC;
    const long double H = P / 2;
    Made.Roots.push_back((((H - S.AB) * H) * (H - S.BC)) * (H - S.AC));
}

// A solver ready to solve a scalene triangle by the method at rotation 0.
TKelvora Prepared(TSolveMethod Method) {
    TKelvora Solver;
    Solver.AB = 7.3L;
    Solver.BC = 5.7L;
    Solver.AC = 6.1L;
    Solver.Beta = 0.93L;
    Solver.Gamma = 1.17L;
    Solver.AX = 0.3L;
    Solver.AY = -1.1L;
    Solver.BX = 7.7L;
    Solver.BY = -1.3L;
    Solver.CX = 4.9L;
    Solver.CY = 3.3L;
    switch (Method) {
    case 0:
        Solver.DefinedBC = Solver.DefinedBeta = Solver.DefinedGamma = true;
        break;
    case 1:
        Solver.DefinedAC = Solver.DefinedBC = Solver.DefinedGamma = true;
        break;
    case 2:
        Solver.DefinedAB = Solver.DefinedBC = Solver.DefinedAC = true;
        break;
    default:
        Solver.DefinedA = Solver.DefinedB = Solver.DefinedC = true;
        break;
    }
    return Solver;
}

// The calls Solve makes for the prepared solver, from its inputs and its solved values.
Calls CallsOf(TSolveMethod Method) {
    const TKelvora Given = Prepared(Method);
    TKelvora S = Given;
    S.Solve(Method);
    Calls Made;
    switch (Method) {
    case 0:
        Made.Sines = {S.Gamma, S.Alpha, S.Beta, S.Alpha};
        break;
    case 1: {
        const long double C = std::cos(S.Gamma);
        Made.Cosines = {S.Gamma};
        Made.Roots.push_back((S.AC * S.AC + S.BC * S.BC) - C * ((S.BC * 2) * S.AC));
        AddArcCos(Made, ((S.AB * S.AB + S.AC * S.AC) - S.BC * S.BC) / ((S.AC * 2) * S.AB));
        break;
    }
    case 2:
        AddAnglesFromSides(Made, S);
        break;
    default: {
        const auto Distance = [&](long double Dy, long double Dx) {
            Made.Roots.push_back(Dy * Dy + Dx * Dx);
        };
        Distance(S.BY - S.AY, S.BX - S.AX);
        Distance(S.CY - S.BY, S.CX - S.BX);
        Distance(S.CY - S.AY, S.CX - S.AX);
        AddAnglesFromSides(Made, S);
        break;
    }
    }
    AddArea(Made, S);
    return Made;
}

void Solve(benchmark::State& State, TSolveMethod Method) {
    TKelvora Solver = Prepared(Method);
    // Solve never changes its inputs, so every iteration does the same work.
    for (auto _ : State) {
        Solver.Solve(Method);
        benchmark::DoNotOptimize(Solver.Area);
    }
}

template <typename Function> void Call(Function F, long double X) {
    benchmark::DoNotOptimize(X);
    long double Result = F(X);
    benchmark::DoNotOptimize(Result);
}

void Baseline(benchmark::State& State, TSolveMethod Method) {
    const Calls Made = CallsOf(Method);
    for (auto _ : State) {
        for (const long double X : Made.Sines)
            Call([](long double A) { return std::sin(A); }, X);
        for (const long double X : Made.Cosines)
            Call([](long double A) { return std::cos(A); }, X);
        for (const long double X : Made.Roots)
            Call([](long double A) { return std::sqrt(A); }, X);
        for (auto [Y, X] : Made.ArcTangents) {
            benchmark::DoNotOptimize(Y);
            benchmark::DoNotOptimize(X);
            long double Result = std::atan2(Y, X);
            benchmark::DoNotOptimize(Result);
        }
    }
}

// Keeps the median CPU time per iteration of every benchmark (over its repetitions) while the
// console shows the results as usual. CPU time is used because the machine is shared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const auto& Result : Runs)
            if (Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median")
                Times[Result.run_name.function_name] = Result.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(Runs);
    }

    std::map<std::string, double> Times;
};

} // namespace

int main(int Argc, char** Argv) {
    constexpr int Repetitions = 5;
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method) {
        const std::string Suffix = "/method" + std::to_string(Method);
        for (auto* Registered :
             {benchmark::RegisterBenchmark(("Solve" + Suffix).c_str(), Solve, Method),
              benchmark::RegisterBenchmark(("Baseline" + Suffix).c_str(), Baseline, Method)})
            Registered->Repetitions(Repetitions)->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
        return 1;
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    std::printf("\nSolve / baseline, median CPU time (target <= 1.5 for method 0, <= 1.3 for "
                "methods 1 to 3):\n");
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method) {
        const std::string Suffix = "/method" + std::to_string(Method);
        const auto Solved = Reporter.Times.find("Solve" + Suffix);
        const auto Bare = Reporter.Times.find("Baseline" + Suffix);
        if (Solved != Reporter.Times.end() && Bare != Reporter.Times.end())
            std::printf("  method %d: %.2f\n", Method, Solved->second / Bare->second);
    }
    return 0;
}
