#include "KelvoraEngine.h"

#include "CheckedMath.h"
#include "Exceptions.h"
#include "MethodFormulas.h"
#include "ParamRing.h"

#include <cstring>

namespace {

// Where each ring slot comes from in the solver.
struct SlotSource {
    bool TKelvora::*Defined;
    bool TKelvora::*Input;
    long double TKelvora::*Value;
};

constexpr std::array<SlotSource, 12> SlotTable = {{
    {&TKelvora::DefinedA, &TKelvora::InputA, &TKelvora::AX},
    {&TKelvora::DefinedA, &TKelvora::InputA, &TKelvora::AY},
    {&TKelvora::DefinedAlpha, &TKelvora::InputAlpha, &TKelvora::Alpha},
    {&TKelvora::DefinedAC, &TKelvora::InputAC, &TKelvora::AC},
    {&TKelvora::DefinedB, &TKelvora::InputB, &TKelvora::BX},
    {&TKelvora::DefinedB, &TKelvora::InputB, &TKelvora::BY},
    {&TKelvora::DefinedGamma, &TKelvora::InputGamma, &TKelvora::Gamma},
    {&TKelvora::DefinedBC, &TKelvora::InputBC, &TKelvora::BC},
    {&TKelvora::DefinedC, &TKelvora::InputC, &TKelvora::CX},
    {&TKelvora::DefinedC, &TKelvora::InputC, &TKelvora::CY},
    {&TKelvora::DefinedBeta, &TKelvora::InputBeta, &TKelvora::Beta},
    {&TKelvora::DefinedAB, &TKelvora::InputAB, &TKelvora::AB},
}};

constexpr std::uint8_t FullTurn = 12;

TParamFlags DefinedRing(const TKelvora& Solver) {
    TParamFlags Ring{};
    for (std::size_t Slot = 0; Slot < Ring.size(); ++Slot)
        Ring[Slot] = Solver.*SlotTable[Slot].Defined;
    return Ring;
}

// Values are copied as bytes, which is exact and much cheaper than a load and store through
// the x87 unit.
TParamValues ValueRing(const TKelvora& Solver) {
    TParamValues Ring;
    for (std::size_t Slot = 0; Slot < Ring.size(); ++Slot)
        std::memcpy(&Ring[Slot], &(Solver.*SlotTable[Slot].Value), sizeof(long double));
    return Ring;
}

// A point's input flag is true only when both of its slots are.
void WriteInputFlags(TKelvora& Solver, const TParamFlags& I) {
    Solver.InputAlpha = I[2];
    Solver.InputAC = I[3];
    Solver.InputGamma = I[6];
    Solver.InputBC = I[7];
    Solver.InputBeta = I[10];
    Solver.InputAB = I[11];
    Solver.InputA = I[0] && I[1];
    Solver.InputB = I[4] && I[5];
    Solver.InputC = I[8] && I[9];
}

void WriteValues(TKelvora& Solver, const TParamValues& Ring) {
    for (std::size_t Slot = 0; Slot < Ring.size(); ++Slot)
        std::memcpy(&(Solver.*SlotTable[Slot].Value), &Ring[Slot], sizeof(long double));
}

std::uint8_t Back(std::uint8_t Rotation) {
    return static_cast<std::uint8_t>(FullTurn - Rotation);
}

} // namespace

TKelvora::TKelvora() {
    Clear();
}

void TKelvora::Clear() {
    for (const auto& Source : SlotTable) {
        this->*Source.Defined = false;
        this->*Source.Input = false;
    }
    InRadius = 0;
    CircumRadius = 0;
    Perimeter = 0;
    Area = 0;
}

TSolveMethods TKelvora::GetApplicableMethods() const {
    TSolveMethods Methods = 0;
    TParamFlags Ring = DefinedRing(*this);
    std::uint8_t Rotation = 0;
    if (FindTwoAnglesRotation(Ring, Rotation)) {
        // The third angle follows from the other two.
        RotateFlags(Ring, Rotation);
        Ring[10] = true;
        RotateFlags(Ring, Back(Rotation));
    }
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method)
        if (std::uint8_t Unused = 0; FindMethodRotation(Ring, Method, Unused))
            Methods = Including(Methods, Method);
    return Methods;
}

void TKelvora::Solve(TSolveMethod Method) {
    WriteInputFlags(*this, TParamFlags{});

    TParamFlags D = DefinedRing(*this);
    TParamFlags I{};
    TParamValues V = ValueRing(*this);
    const auto RotateRings = [&](std::uint8_t N) {
        RotateFlags(D, N);
        RotateFlags(I, N);
        RotateValues(V, N);
    };

    // Exactly two angles defined: the third is pi minus the other two, and counts as defined.
    if (std::uint8_t T = 0; FindTwoAnglesRotation(D, T)) {
        RotateRings(T);
        D[10] = true;
        I[2] = true;
        I[6] = true;
        V[10] = ((Pi - CheckedReal(V[2])) - CheckedReal(V[6])).Value();
        RotateRings(Back(T));
    }

    std::uint8_t R = 0;
    if (!FindMethodRotation(D, Method, R))
        throw EMethodNotApplicable(Method);
    RotateRings(R);

    // Whatever fails inside the formulas means that no such triangle exists.
    try {
        ApplyMethod(Method, V, I);
    } catch (...) {
        throw ETriangleDoesntExists();
    }

    RotateFlags(I, Back(R));
    WriteInputFlags(*this, I);
    RotateValues(V, Back(R));
    WriteValues(*this, V);

    // No side or angle may be negative; -0 passes.
    if (Alpha < 0 || Beta < 0 || Gamma < 0 || AB < 0 || BC < 0 || AC < 0)
        throw ETriangleDoesntExists();

    // Each measure is stored as soon as it is computed.
    const CheckedReal SideAB = AB;
    const CheckedReal SideBC = BC;
    const CheckedReal SideAC = AC;
    const CheckedReal NewPerimeter = (SideAB + SideBC) + SideAC;
    Perimeter = NewPerimeter.Value();
    const CheckedReal S = NewPerimeter / 2;
    const CheckedReal NewArea = Sqrt((((S - SideAB) * S) * (S - SideBC)) * (S - SideAC));
    Area = NewArea.Value();
    InRadius = (NewArea / S).Value();
    CircumRadius = (((SideAB * SideBC) * SideAC) / (NewArea * 4)).Value();
}
