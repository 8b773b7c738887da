/*
 * Translates between the parameter names used in test tables and the solver's flags or ring slots,
 * copies the twelve values in and out, and compares long doubles. One table of names and member
 * pointers drives both directions: a list of names is split and looked up to set flags, and the
 * flags are walked in table order to give the names back. Comparison ranges from a scaled
 * tolerance, through steps of representable values, to identical bits.
 */
#include "TestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

struct Named {
    std::string_view Name;
    bool TKelvora::*Defined;
    bool TKelvora::*Input;
};

// The order here is the order in which NamesOf writes names, so moving a row changes the strings
// that tests compare against.
const std::array<Named, 9> Parameters = {{
    {"AB", &TKelvora::DefinedAB, &TKelvora::InputAB},
    {"BC", &TKelvora::DefinedBC, &TKelvora::InputBC},
    {"AC", &TKelvora::DefinedAC, &TKelvora::InputAC},
    {"Alpha", &TKelvora::DefinedAlpha, &TKelvora::InputAlpha},
    {"Beta", &TKelvora::DefinedBeta, &TKelvora::InputBeta},
    {"Gamma", &TKelvora::DefinedGamma, &TKelvora::InputGamma},
    {"A", &TKelvora::DefinedA, &TKelvora::InputA},
    {"B", &TKelvora::DefinedB, &TKelvora::InputB},
    {"C", &TKelvora::DefinedC, &TKelvora::InputC},
}};

// Words are handled one at a time, so in "AB foo" the visitor has already run for AB when foo
// throws. An empty list visits nothing, and a repeated word is visited again.
template <typename Visit> void ForEachName(std::string_view Names, Visit&& Visitor) {
    std::istringstream Words{std::string(Names)};
    for (std::string Word; Words >> Word;) {
        bool Known = false;
        for (const auto& Parameter : Parameters)
            if (Parameter.Name == Word) {
                Visitor(Parameter);
                Known = true;
            }
        if (!Known)
            throw std::invalid_argument("unknown parameter " + Word);
    }
}

// Flag picks a column of the table, Defined or Input; that column is itself a pointer to the
// solver's bool, hence the two dereferences.
std::string NamesOf(const TKelvora& Solver, bool TKelvora::*Named::*Flag) {
    std::string Names;
    for (const auto& Parameter : Parameters)
        if (Solver.*(Parameter.*Flag)) {
            if (!Names.empty())
                Names += ' ';
            Names += Parameter.Name;
        }
    return Names;
}

// Slots of each parameter on the ring, written out independently of the engine.
std::string_view SlotOwner(std::size_t Slot) {
    static constexpr std::array<std::string_view, 12> Owners = {
        "A", "A", "Alpha", "AC", "B", "B", "Gamma", "BC", "C", "C", "Beta", "AB"};
    return Owners[Slot];
}

} // namespace

void Define(TKelvora& Solver, std::string_view Names) {
    // Clearing first makes the list the complete set of defined flags. Input flags are left as
    // they were.
    for (const auto& Parameter : Parameters)
        Solver.*Parameter.Defined = false;
    ForEachName(Names, [&](const Named& Parameter) { Solver.*Parameter.Defined = true; });
}

std::string DefinedNames(const TKelvora& Solver) {
    return NamesOf(Solver, &Named::Defined);
}

std::string InputNames(const TKelvora& Solver) {
    return NamesOf(Solver, &Named::Input);
}

TParamFlags RingOf(std::string_view Names) {
    TParamFlags Ring{};
    ForEachName(Names, [&](const Named& Parameter) {
        // The scan goes on after a match because a point owns two slots: "A AB" sets slots 0, 1
        // and 11.
        for (std::size_t Slot = 0; Slot < Ring.size(); ++Slot)
            if (SlotOwner(Slot) == Parameter.Name)
                Ring[Slot] = true;
    });
    return Ring;
}

TSlotBits BitsOf(const TParamFlags& Ring) {
    TSlotBits Bits = 0;
    // Slots 0, 1 and 11 give 1 + 2 + 2048 = 2051.
    for (std::size_t Slot = 0; Slot < Ring.size(); ++Slot)
        if (Ring[Slot])
            Bits |= 1U << Slot;
    return Bits;
}

void Load(TKelvora& Solver, const Values& Given) {
    Solver.AB = Given.AB;
    Solver.BC = Given.BC;
    Solver.AC = Given.AC;
    Solver.Alpha = Given.Alpha;
    Solver.Beta = Given.Beta;
    Solver.Gamma = Given.Gamma;
    Solver.AX = Given.AX;
    Solver.AY = Given.AY;
    Solver.BX = Given.BX;
    Solver.BY = Given.BY;
    Solver.CX = Given.CX;
    Solver.CY = Given.CY;
}

Values Read(const TKelvora& Solver) {
    // Filled by position, so this order must follow the member order of Values.
    return {Solver.AB, Solver.BC, Solver.AC, Solver.Alpha, Solver.Beta, Solver.Gamma,
            Solver.AX, Solver.AY, Solver.BX, Solver.BY,    Solver.CX,   Solver.CY};
}

testing::AssertionResult Near(long double Got, long double Want, long double Tolerance) {
    // With a tolerance of 0.01, a Want of 200 allows a difference of 2, while a Want of 0.5 still
    // allows 0.01.
    const long double Scale = std::max(1.0L, std::fabs(Want));
    // A NaN in Got or Want makes this comparison false, so it is reported as a failure.
    if ((Got >= Want ? Got - Want : Want - Got) <= Tolerance * Scale)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << std::hexfloat << Got << " is not within " << Tolerance << " (relative) of " << Want;
}

testing::AssertionResult MatchesExtended(long double Got, long double Want, int Ulps) {
    using Limits = std::numeric_limits<long double>;
    long double Low = Want;
    long double High = Want;
    // Stepping through neighbours keeps the bounds right where the spacing changes, at a power of
    // two.
    for (int I = 0; I < Ulps; ++I) {
        Low = std::nextafter(Low, -Limits::infinity());
        High = std::nextafter(High, Limits::infinity());
    }
    // With zero Ulps the bits decide, so -0 does not match 0; with more, the numeric range treats
    // them as equal.
    if (Ulps == 0 ? SameBits(Got, Want) : Low <= Got && Got <= High)
        return testing::AssertionSuccess();
    if (Limits::digits > 64 && Want != 0) {
        // For Want = 8 the exponent is 3 and the unit 2^-60. Zero is excluded above because it has
        // no exponent to scale by.
        const long double Unit = std::ldexp(1.0L, std::ilogb(Want) - 63);
        if (std::fabs(Got - Want) <= (Ulps + 1) * Unit)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << std::hexfloat << Got << " vs " << Want << " within "
                                       << Ulps << " ulp (64-bit significand)";
}

bool SameBits(long double A, long double B) {
    // The x87 format uses the low 10 bytes, the rest is padding; binary128 uses all 16.
    constexpr std::size_t Used =
        std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
    return std::memcmp(&A, &B, Used) == 0;
}

bool SameBits(const Values& A, const Values& B) {
    const std::array<long double, 12> Left = {A.AB, A.BC, A.AC, A.Alpha, A.Beta, A.Gamma,
                                              A.AX, A.AY, A.BX, A.BY,    A.CX,   A.CY};
    const std::array<long double, 12> Right = {B.AB, B.BC, B.AC, B.Alpha, B.Beta, B.Gamma,
                                               B.AX, B.AY, B.BX, B.BY,    B.CX,   B.CY};
    // Compared one by one, since a memcmp over whole arrays would also compare padding bytes.
    for (std::size_t I = 0; I < Left.size(); ++I)
        if (!SameBits(Left[I], Right[I]))
            return false;
    return true;
}
