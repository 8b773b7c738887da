#include "KelvoraEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// Each method at each rotation against its formulas evaluated outside the engine
// (expected_values.py, mpmath): every operation rounded to a 64-bit significand with the
// grouping the engine uses, which decides the last bits. Square roots and arithmetic are
// correctly rounded everywhere; the C library's sine, cosine and arc tangent may be one unit off
// in their last place, so each value allows what such a unit can move it (the second number,
// 0 where no library call feeds it: then the bits must be the same). On binary128 the third
// number also covers that format's closer rounding of the inputs and of each step.

struct Expected {
    long double Value;
    int Ulps;
    int WideUlps;
};

struct FormulaCase {
    const char* Name;
    TSolveMethod Method;
    const char* Defined;
    // AB, BC, AC, Alpha, Beta, Gamma, perimeter, area, inradius, circumradius.
    std::array<Expected, 10> Results;
};

void PrintTo(const FormulaCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const Values Given{7.3L, 5.7L, 6.1L, 0.81L, 0.93L, 1.17L, 0.3L, -1.1L, 7.7L, -1.3L, 4.9L, 3.3L};

// glibc's extended sine, cosine and arc tangent on x86-64 gave the correctly rounded result at
// every argument of these rows when the table was made (all results matched bit for bit), so
// there a change of grouping anywhere shows; elsewhere the allowances apply.
int Allowance([[maybe_unused]] const Expected& Want) {
#if defined(__x86_64__) && defined(__GLIBC__)
    return 0;
#else
    return std::numeric_limits<long double>::digits > 64 ? Want.WideUlps : Want.Ulps;
#endif
}

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, GivesTheFormulasResults) {
    TKelvora Solver;
    Define(Solver, GetParam().Defined);
    Load(Solver, Given);

    Solver.Solve(GetParam().Method);

    const std::array<long double, 10> Got = {
        Solver.AB,    Solver.BC,        Solver.AC,   Solver.Alpha,    Solver.Beta,
        Solver.Gamma, Solver.Perimeter, Solver.Area, Solver.InRadius, Solver.CircumRadius};
    const auto& Want = GetParam().Results;
    for (std::size_t I = 0; I < Got.size(); ++I)
        EXPECT_TRUE(MatchesExtended(Got[I], Want[I].Value, Allowance(Want[I]))) << "result " << I;
    const Values After = Read(Solver);
    for (auto Coordinate :
         {&Values::AX, &Values::AY, &Values::BX, &Values::BY, &Values::CX, &Values::CY})
        EXPECT_TRUE(SameBits(After.*Coordinate, Given.*Coordinate)) << "a coordinate changed";
}

// Printed by expected_values.py.
// clang-format off
const FormulaCase Rows[] = {
    {"method 0 at rotation 0", 0, "BC Beta Gamma", {{
        {0xC28F083D91A5B430p-61L, 2, 3}, // AB
        {0xB666666666666666p-61L, 0, 1}, // BC
        {0xA962C8F51FBABF27p-61L, 1, 2}, // AC
        {0x8552E8777604B79Ep-63L, 0, 2}, // Alpha
        {0xEE147AE147AE147Bp-64L, 0, 1}, // Beta
        {0x95C28F5C28F5C28Fp-63L, 0, 1}, // Gamma
        {0x88960DE645F1B66Fp-59L, 1, 2}, // Perimeter
        {0xDE3EFDF5F126BA19p-60L, 7, 7}, // Area
        {0xD0466DF040133914p-63L, 6, 6}, // InRadius
        {0xD34DF1EB4B06A6B7p-62L, 5, 5}, // CircumRadius
    }}},
    {"method 0 at rotation 4", 0, "AC Alpha Gamma", {{
        {0xC3E7A239B8CBC41Bp-61L, 1, 2}, // AB
        {0x9A1A9F95CC98542Bp-61L, 2, 2}, // BC
        {0xC333333333333333p-61L, 0, 1}, // AC
        {0xCF5C28F5C28F5C29p-64L, 0, 1}, // Alpha
        {0x94AF116D389413C7p-63L, 0, 2}, // Beta
        {0x95C28F5C28F5C28Fp-63L, 0, 1}, // Gamma
        {0x884D5D40AE25D2DEp-59L, 0, 1}, // Perimeter
        {0xD86261D8B700DED0p-60L, 4, 4}, // Area
        {0xCB344B9EA1E6D8C7p-63L, 4, 4}, // InRadius
        {0xD4C434DD3D3B9C25p-62L, 8, 8}, // CircumRadius
    }}},
    {"method 0 at rotation 8", 0, "AB Alpha Beta", {{
        {0xE99999999999999Ap-61L, 0, 1}, // AB
        {0xABA50BCDBCE7F512p-61L, 2, 2}, // BC
        {0xBDF8AB6531274244p-61L, 2, 2}, // AC
        {0xCF5C28F5C28F5C29p-64L, 0, 1}, // Alpha
        {0xEE147AE147AE147Bp-64L, 0, 1}, // Beta
        {0xB3676358BDB2CC18p-63L, 0, 1}, // Gamma
        {0x94CDD43321EA343Cp-59L, 1, 1}, // Perimeter
        {0xFB1BD5935E5A4C53p-60L, 6, 6}, // Area
        {0xD8006DAA26C133A5p-63L, 3, 3}, // InRadius
        {0xECFBFD1B3EEEA0AAp-62L, 7, 7}, // CircumRadius
    }}},
    {"method 1 at rotation 0", 1, "BC AC Gamma", {{
        {0xD0C88C4E70CA7E3Ep-61L, 0, 1}, // AB
        {0xB666666666666666p-61L, 0, 1}, // BC
        {0xC333333333333333p-61L, 0, 1}, // AC
        {0xEF45F4B5E55D58D3p-64L, 1, 1}, // Alpha
        {0x84BA2B8D272D1571p-63L, 0, 1}, // Beta
        {0x95C28F5C28F5C28Fp-63L, 0, 1}, // Gamma
        {0x9298897A029905F6p-59L, 0, 1}, // Perimeter
        {0x800ED8A3523C8294p-59L, 0, 1}, // Area
        {0xDFA09C60551DC0F0p-63L, 0, 1}, // InRadius
        {0xE2C0E34207E1A693p-62L, 0, 3}, // CircumRadius
    }}},
    {"method 1 at rotation 4", 1, "AB AC Alpha", {{
        {0xE99999999999999Ap-61L, 0, 1}, // AB
        {0xAC9A279CBE31532Cp-61L, 1, 1}, // BC
        {0xC333333333333333p-61L, 0, 1}, // AC
        {0xCF5C28F5C28F5C29p-64L, 0, 1}, // Alpha
        {0xF5B9B353EF823D96p-64L, 2, 2}, // Beta
        {0xAF94C71F69C8B78Cp-63L, 0, 3}, // Gamma
        {0x9659BD1A62BF87FEp-59L, 0, 1}, // Perimeter
        {0x8102916C9F5160F0p-59L, 1, 1}, // Area
        {0xDBA9ED5F9439A641p-63L, 2, 2}, // InRadius
        {0xEE4E66FCB08C2E5Dp-62L, 3, 3}, // CircumRadius
    }}},
    {"method 1 at rotation 8", 1, "AB BC Beta", {{
        {0xE99999999999999Ap-61L, 0, 1}, // AB
        {0xB666666666666666p-61L, 0, 1}, // BC
        {0xC013491FD13BD2C9p-61L, 1, 1}, // AC
        {0xDD7F4AA46984C37Dp-64L, 2, 2}, // Alpha
        {0xEE147AE147AE147Bp-64L, 0, 1}, // Beta
        {0xAC55D2816A38186Ep-63L, 1, 1}, // Gamma
        {0x9804D247F44EF4B2p-59L, 0, 1}, // Perimeter
        {0x856BEF7B7B6E739Bp-59L, 1, 2}, // Area
        {0xE0AEA8C0B46D71E4p-63L, 2, 3}, // InRadius
        {0xEF9BE5F663F30F02p-62L, 3, 3}, // CircumRadius
    }}},
    {"method 2", 2, "AB BC AC", {{
        {0xE99999999999999Ap-61L, 0, 1}, // AB
        {0xB666666666666666p-61L, 0, 1}, // BC
        {0xC333333333333333p-61L, 0, 1}, // AC
        {0xDC8632818DE96503p-64L, 1, 2}, // Alpha
        {0xF295E725BD70453Dp-64L, 1, 2}, // Beta
        {0xAA91A8709D24AF4Ap-63L, 0, 1}, // Gamma
        {0x98CCCCCCCCCCCCCDp-59L, 0, 1}, // Perimeter
        {0x8726F0F67B902CB4p-59L, 0, 2}, // Area
        {0xE26ED0057FF03573p-63L, 0, 3}, // InRadius
        {0xF063989AE9A57684p-62L, 0, 4}, // CircumRadius
    }}},
    {"method 3", 3, "A B C", {{
        {0xECE2EFBE62FFA7CAp-61L, 0, 2}, // AB
        {0xAC53452546CF9AA1p-61L, 0, 1}, // BC
        {0xCBB2708D99667EFEp-61L, 0, 1}, // AC
        {0xCA4A8CE0454F2493p-64L, 1, 2}, // Alpha
        {0xFF3A8ADD3DCD3609p-64L, 1, 2}, // Beta
        {0xAD5D29658143571Cp-63L, 1, 1}, // Gamma
        {0x993A295C50CD705Ap-59L, 0, 1}, // Perimeter
        {0x85EB851EB851EB84p-59L, 0, 2}, // Area
        {0xDFBE38AD8FCAC1FFp-63L, 0, 2}, // InRadius
        {0xF28AFA03B031C12Cp-62L, 0, 3}, // CircumRadius
    }}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FormulaTest, testing::ValuesIn(Rows),
                         [](const auto& Info) { return "row" + std::to_string(Info.index); });

} // namespace
