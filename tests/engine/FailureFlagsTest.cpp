// The failure flags as the solver reads them (the x87 status word, <cfenv> on binary128, none on
// wasm32), and solves whose quick evaluation in plain arithmetic must give way to the checked one.
#include "FailureFlags.h"
#include "CheckedMath.h"
#include "Exceptions.h"
#include "KelvoraEngine.h"
#include "PlainMath.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using Limits = std::numeric_limits<long double>;

// Operands the compiler cannot see, so that every operation happens at run time.
volatile long double Zero = 0;
volatile long double One = 1;
volatile long double Largest = Limits::max();
volatile long double Argument = 0.75L;

struct Failure {
    const char* Name;
    std::function<long double()> Raise;
};

const std::array<Failure, 3> Failures = {{
    {"invalid operation", [] { return Zero / Zero; }},
    {"division by zero", [] { return One / Zero; }},
    {"overflow", [] { return Largest * 2; }},
}};

bool Raised(long double Result) {
    std::array<long double, 1> Results{Result};
    std::array<long double, 1> None{};
    return FailureFlags::Raised(Results, None);
}

TEST(FailureFlags, AFailingExtendedOperationIsSeenAndClearRemovesIt) {
    if (!FailureFlags::Available)
        GTEST_SKIP() << "no failure flags here: the solver evaluates only the checked arithmetic";
    for (const auto& Case : Failures) {
        FailureFlags::Clear();
        EXPECT_FALSE(Raised(One + One)) << Case.Name;
        EXPECT_TRUE(Raised(Case.Raise())) << Case.Name;
        FailureFlags::Clear();
        EXPECT_FALSE(Raised(One)) << Case.Name;
    }
}

// The quick evaluation reads the flags once after several library calls, so a call must not
// clear a flag that an operation before it raised.
TEST(FailureFlags, LibraryFunctionsKeepAFlagRaisedBeforeThem) {
    if (!FailureFlags::Available)
        GTEST_SKIP() << "no failure flags here: the solver evaluates only the checked arithmetic";
    const std::array<std::pair<const char*, std::function<long double()>>, 4> Calls = {{
        {"sine", [] { return Sin(PlainReal(Argument)).Value(); }},
        {"cosine", [] { return Cos(PlainReal(Argument)).Value(); }},
        {"arc tangent", [] { return ArcTan2(PlainReal(Argument), PlainReal(-Argument)).Value(); }},
        {"arc cosine", [] { return ArcCos(PlainReal(Argument)).Value(); }},
    }};
    for (const auto& Case : Failures)
        for (const auto& [Name, Call] : Calls) {
            FailureFlags::Clear();
            volatile long double Failed = Case.Raise();
            (void)Failed;
            EXPECT_TRUE(Raised(Call())) << Case.Name << " before the " << Name;
        }
    FailureFlags::Clear();
}

// Where there are no flags to read, even a harmless evaluation counts as possibly failed, so
// that whatever reads them falls back to the checked evaluation.
TEST(FailureFlags, WithoutFlagsEveryEvaluationCountsAsFailed) {
    if (FailureFlags::Available)
        GTEST_SKIP() << "the failure flags are read here";
    FailureFlags::Clear();
    EXPECT_TRUE(Raised(One + One));
}

// All fields that a solve writes, as exact bits.
struct SolvedState {
    Values Numbers;
    std::string Inputs;
    std::array<long double, 4> Measures;
};

SolvedState StateOf(const TKelvora& Solver) {
    return {Read(Solver),
            InputNames(Solver),
            {Solver.Perimeter, Solver.Area, Solver.InRadius, Solver.CircumRadius}};
}

void ExpectSame(const SolvedState& Got, const SolvedState& Want) {
    EXPECT_TRUE(SameBits(Got.Numbers, Want.Numbers));
    EXPECT_EQ(Got.Inputs, Want.Inputs);
    for (std::size_t I = 0; I < Want.Measures.size(); ++I)
        EXPECT_TRUE(SameBits(Got.Measures[I], Want.Measures[I])) << "measure " << I;
}

TKelvora ThreeSides() {
    TKelvora Solver;
    Define(Solver, "AB BC AC");
    Load(Solver, {.AB = 7.3L, .BC = 5.7L, .AC = 6.1L});
    return Solver;
}

// A flag left by earlier work (or a spurious one) sends the solve to the checked path, which
// gives the same result; the flags are clear afterwards.
TEST(FailureFlags, FlagsRaisedBeforeASolveChangeNothing) {
    FailureFlags::Clear();
    TKelvora Reference = ThreeSides();
    Reference.Solve(2);
    for (const auto& Case : Failures) {
        TKelvora Solver = ThreeSides();
        volatile long double Failed = Case.Raise();
        (void)Failed;
        Solver.Solve(2);
        ExpectSame(StateOf(Solver), StateOf(Reference));
        if (FailureFlags::Available) {
            EXPECT_FALSE(Raised(One)) << Case.Name;
        }
    }
}

// An infinity or a NaN among the values passes plain arithmetic without a flag, so the solve
// is checked; one in a slot that the method does not read changes nothing else.
TEST(FailureFlags, NonFiniteValueThatTheMethodDoesNotReadChangesNothing) {
    TKelvora Reference = ThreeSides();
    Reference.Solve(2);
    for (const long double Value : {Limits::infinity(), -Limits::quiet_NaN()}) {
        TKelvora Solver = ThreeSides();
        Solver.CX = Value;
        Solver.Solve(2);
        SolvedState Want = StateOf(Reference);
        Want.Numbers.CX = Value;
        ExpectSame(StateOf(Solver), Want);
    }
}

} // namespace
