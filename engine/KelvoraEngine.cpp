#include "KelvoraEngine.h"

#include "CheckedMath.h"
#include "Exceptions.h"
#include "FailureFlags.h"
#include "MethodFormulas.h"
#include "ParamRing.h"
#include "ParameterTable.h"
#include "PlainMath.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Where each ring slot comes from in the solver, and whether it is a coordinate.
struct SlotSource {
    bool TKelvora::*Defined;
    long double TKelvora::*Value;
    bool Coordinate;
};

constexpr std::array<SlotSource, SlotCount> SlotTable = [] {
    std::array<SlotSource, SlotCount> Table{};
    for (const TParameterInfo& Parameter : Parameters)
        for (const TNumberInfo& Number : Parameter.Numbers())
            Table[Number.Slot] = {Parameter.Defined, Number.Value,
                                  Parameter.Kind == TParameterKind::Point};
    return Table;
}();

// Calls Visit(Slot) for every slot, with the slot number as a constant, so that the table's
// member pointers become fixed offsets rather than being loaded one by one.
template <typename Visitor> void ForEachSlot(Visitor Visit) {
    [&]<std::size_t... Slot>(std::index_sequence<Slot...>) {
        (Visit(std::integral_constant<std::size_t, Slot>{}), ...);
    }
    (std::make_index_sequence<SlotTable.size()>{});
}

// Calls Visit(Parameter) for every parameter, with its index as a constant, for the same reason.
template <typename Visitor> void ForEachParameter(Visitor Visit) {
    [&]<std::size_t... Parameter>(std::index_sequence<Parameter...>) {
        (Visit(std::integral_constant<std::size_t, Parameter>{}), ...);
    }
    (std::make_index_sequence<ParameterCount>{});
}

// The defined flags as bits, bit k for slot k.
TSlotBits DefinedBits(const TKelvora& Solver) {
    TSlotBits Ring = 0;
    ForEachSlot([&](auto Slot) {
        Ring |= static_cast<TSlotBits>(Solver.*SlotTable[Slot].Defined) << Slot;
    });
    return Ring;
}

// Values are copied as bytes, which is exact and much cheaper than a load and store through
// the x87 unit.
TParamValues ValueRing(const TKelvora& Solver) {
    TParamValues Ring;
    ForEachSlot([&](auto Slot) {
        std::memcpy(&Ring[Slot], &(Solver.*SlotTable[Slot].Value), sizeof(long double));
    });
    return Ring;
}

// A parameter's input flag is true only when the slots of all its numbers are: a point's both.
void WriteInputFlags(TKelvora& Solver, const TParamFlags& I) {
    ForEachParameter([&](auto Index) {
        constexpr const TParameterInfo& Parameter = Parameters[Index];
        bool All = true;
        for (const TNumberInfo& Number : Parameter.Numbers())
            All = All && I[Number.Slot];
        Solver.*Parameter.Input = All;
    });
}

// The sides and angles of the ring. No step of a solve writes the coordinates, so they go back
// unchanged and are not copied.
void WriteValues(TKelvora& Solver, const TParamValues& Ring) {
    ForEachSlot([&](auto Slot) {
        if constexpr (!SlotTable[Slot].Coordinate)
            std::memcpy(&(Solver.*SlotTable[Slot].Value), &Ring[Slot], sizeof(long double));
    });
}

std::uint8_t Back(std::uint8_t Rotation) {
    return static_cast<std::uint8_t>(SlotCount - Rotation);
}

// The working rings of one solve; the defined ring is kept as bits.
struct Rings {
    TSlotBits D = 0;
    TParamFlags I{};
    TParamValues V;

    explicit Rings(const TKelvora& Solver) : V(ValueRing(Solver)) { D = DefinedBits(Solver); }

    void Rotate(std::uint8_t N) {
        if (N % SlotCount == 0)
            return;
        D = RotateBits(D, N);
        RotateFlags(I, N);
        RotateValues(V, N);
    }
};

// The third-angle step and the method's formulas, in the arithmetic of Real; the rings end
// rotated back. False when no rotation fits the method. SidesKnown(V, Rotation) is called as soon
// as the sides are complete, with the rings still rotated by Rotation. Whatever fails inside the
// formulas means that no such triangle exists.
template <typename Real, typename SidesHook>
bool CompleteRings(Rings& R, TSolveMethod Method, SidesHook SidesKnown) {
    // Exactly two angles defined: the third is pi minus the other two, and counts as defined.
    if (std::uint8_t T = 0; FindTwoAnglesRotation(R.D, T)) {
        R.Rotate(T);
        R.D |= 1U << SlotBeta;
        R.I[SlotAlpha] = true;
        R.I[SlotGamma] = true;
        R.V[SlotBeta] = ((Pi - Real(R.V[SlotAlpha])) - Real(R.V[SlotGamma])).Value();
        // A method may overwrite the third angle: it is computed all the same, so that its
        // failure is seen.
        FailureFlags::KeepStored(R.V);
        R.Rotate(Back(T));
    }

    std::uint8_t Rotation = 0;
    if (!FindMethodRotation(R.D, Method, Rotation))
        return false;
    R.Rotate(Rotation);
    try {
        CompleteSides<Real>(Method, R.V, R.I);
        SidesKnown(std::as_const(R.V), Rotation);
        CompleteAngles<Real>(Method, R.V);
    } catch (...) {
        throw ETriangleDoesntExists();
    }
    R.Rotate(Back(Rotation));
    return true;
}

struct Measures {
    long double Perimeter;
    long double Area;
    long double InRadius;
    long double CircumRadius;
};

// The measures from the sides, in the arithmetic of Real, each stored as soon as it is
// computed.
template <typename Real>
void ComputeMeasures(long double AB, long double BC, long double AC, long double& Perimeter,
                     long double& Area, long double& InRadius, long double& CircumRadius) {
    const Real SideAB = AB;
    const Real SideBC = BC;
    const Real SideAC = AC;
    const Real NewPerimeter = (SideAB + SideBC) + SideAC;
    Perimeter = NewPerimeter.Value();
    const Real S = NewPerimeter / 2;
    const Real NewArea = Sqrt((((S - SideAB) * S) * (S - SideBC)) * (S - SideAC));
    Area = NewArea.Value();
    InRadius = (NewArea / S).Value();
    CircumRadius = (((SideAB * SideBC) * SideAC) / (NewArea * 4)).Value();
}

// The measures in plain arithmetic from rings rotated by Rotation (0, 4 or 8). Each rotation
// names its slots as constants, so that sides just computed are taken as they are rather than
// read back from the ring.
template <std::size_t Rotation> void MeasuresOfRotated(const TParamValues& V, Measures& M) {
    ComputeMeasures<PlainReal>(V[Rotated(SlotAB, Rotation)], V[Rotated(SlotBC, Rotation)],
                               V[Rotated(SlotAC, Rotation)], M.Perimeter, M.Area, M.InRadius,
                               M.CircumRadius);
}

void MeasuresOfRotated(const TParamValues& V, std::uint8_t Rotation, Measures& M) {
    switch (Rotation) {
    case 0:
        MeasuresOfRotated<0>(V, M);
        break;
    case 4:
        MeasuresOfRotated<4>(V, M);
        break;
    default:
        MeasuresOfRotated<8>(V, M);
        break;
    }
}

// Where the 16-bit sign and exponent of a long double lie: after the 64-bit significand in the
// x87 format, in the highest two bytes of IEEE binary128 (the lowest on a big-endian machine).
// Both formats have 15 exponent bits; the two bytes read as a native 16-bit integer either way.
constexpr std::size_t SignAndExponentOffset = std::numeric_limits<long double>::digits == 64 ? 8
                                              : std::endian::native == std::endian::little
                                                  ? sizeof(long double) - 2
                                                  : 0;

// The 16-bit sign and exponent of a long double, read as an integer: no load into the
// floating-point unit.
std::uint16_t SignAndExponent(const long double& Value) {
    std::uint16_t Bits;
    std::memcpy(&Bits, reinterpret_cast<const char*>(&Value) + SignAndExponentOffset, 2);
    return Bits;
}

constexpr unsigned ExponentBits = 0x7fff;
constexpr unsigned SignBit = 0x8000;

// The twelve values of the solver are finite: none has all exponent bits set, as an infinity
// or a NaN has. The values are read in the solver rather than in the ring just copied from
// them (a narrow read of a wide store just made would stall).
bool AllValuesFinite(const TKelvora& Solver) {
    unsigned Overflows = 0; // bit 15 set by an exponent of all ones plus one
    ForEachSlot([&](auto Slot) {
        Overflows |= (SignAndExponent(Solver.*SlotTable[Slot].Value) & ExponentBits) + 1;
    });
    return (Overflows & (ExponentBits + 1)) == 0;
}

// No side or angle may be negative; -0 passes. Rings rotated back.
bool AnyNegative(const TParamValues& V) {
    return V[SlotAlpha] < 0 || V[SlotBeta] < 0 || V[SlotGamma] < 0 || V[SlotAB] < 0 ||
           V[SlotBC] < 0 || V[SlotAC] < 0;
}

// Whether a side or angle has its sign bit set, as a negative number and -0 have. Most solves
// have none, and are cleared by this integer test alone; the others are decided by AnyNegative.
// Some of the values were just stored, yet these narrow reads measured cheaper than loading the
// six values into the floating-point unit to compare them.
bool AnySignBit(const TParamValues& V) {
    const unsigned Signs = SignAndExponent(V[SlotAlpha]) | SignAndExponent(V[SlotBeta]) |
                           SignAndExponent(V[SlotGamma]) | SignAndExponent(V[SlotAB]) |
                           SignAndExponent(V[SlotBC]) | SignAndExponent(V[SlotAC]);
    return (Signs & SignBit) != 0;
}

void WriteMeasures(TKelvora& Solver, const Measures& M) {
    std::memcpy(&Solver.Perimeter, &M.Perimeter, sizeof(long double));
    std::memcpy(&Solver.Area, &M.Area, sizeof(long double));
    std::memcpy(&Solver.InRadius, &M.InRadius, sizeof(long double));
    std::memcpy(&Solver.CircumRadius, &M.CircumRadius, sizeof(long double));
}

// The whole solve without a test after each operation, in plain arithmetic; the failure flags
// are read once, after the last result. With finite inputs every failure of the checked
// arithmetic raises a flag: a NaN or an infinity can only come from an extended operation that
// fails (overflow, division by zero, 0 / 0, the square root of a negative number), since sine,
// cosine and arc tangent of finite numbers are finite. So when the inputs are finite and no
// flag is raised, the checked solve succeeds with the same bits: only then is the result
// committed, with the answer true. Otherwise nothing is changed, and the checked solve decides;
// so does a flag raised before the call or a spurious one, at the cost of time only.
bool SolveUnchecked(TKelvora& Solver, TSolveMethod Method) {
    if (!AllValuesFinite(Solver))
        return false;
    Rings R(Solver);
    Measures M;
    if (!CompleteRings<PlainReal>(R, Method, [&M](const TParamValues& V, std::uint8_t Rotation) {
            MeasuresOfRotated(V, Rotation, M);
        }))
        return false;
    if (FailureFlags::Raised(R.V, M) || (AnySignBit(R.V) && AnyNegative(R.V)))
        return false;
    WriteInputFlags(Solver, R.I);
    WriteValues(Solver, R.V);
    WriteMeasures(Solver, M);
    return true;
}

// The solve with every operation checked: a failure raises its exception at once and leaves
// the state that the steps before it wrote.
void SolveChecked(TKelvora& Solver, TSolveMethod Method) {
    WriteInputFlags(Solver, TParamFlags{});
    Rings R(Solver);
    if (!CompleteRings<CheckedReal>(R, Method, [](const TParamValues&, std::uint8_t) {}))
        throw EMethodNotApplicable(Method);
    WriteInputFlags(Solver, R.I);
    WriteValues(Solver, R.V);
    if (AnyNegative(R.V))
        throw ETriangleDoesntExists();
    ComputeMeasures<CheckedReal>(Solver.AB, Solver.BC, Solver.AC, Solver.Perimeter, Solver.Area,
                                 Solver.InRadius, Solver.CircumRadius);
}

} // namespace

TKelvora::TKelvora() {
    Clear();
}

void TKelvora::Clear() {
    for (const TParameterInfo& Parameter : Parameters) {
        this->*Parameter.Defined = false;
        this->*Parameter.Input = false;
    }
    InRadius = 0;
    CircumRadius = 0;
    Perimeter = 0;
    Area = 0;
}

TSolveMethods TKelvora::GetApplicableMethods() const {
    TSolveMethods Methods = 0;
    TSlotBits Ring = DefinedBits(*this);
    // The third angle follows from the other two: it is the slot that the rotation brings to
    // slot Beta.
    if (std::uint8_t Rotation = 0; FindTwoAnglesRotation(Ring, Rotation))
        Ring |= RotateBits(1U << SlotBeta, Back(Rotation));
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method)
        if (std::uint8_t Unused = 0; FindMethodRotation(Ring, Method, Unused))
            Methods = Including(Methods, Method);
    return Methods;
}

// Most solves succeed: they are evaluated once without per-operation tests, and only a solve
// that raised a failure flag (or a spurious one) is repeated with every operation checked.
// Where the platform has no failure flags, the checked solve is the only one.
void TKelvora::Solve(TSolveMethod Method) {
    if (FailureFlags::Available && SolveUnchecked(*this, Method))
        return;
    // The checked solve decides. The flags it or the failed attempt raised are cleared
    // afterwards, however it ends, so that the next solve starts with clear flags.
    struct FlagsCleaner {
        ~FlagsCleaner() { FailureFlags::Clear(); }
    } Cleaner;
    SolveChecked(*this, Method);
}
