#include "ParamRing.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr std::size_t RingSize = SlotCount;

constexpr TParamFlags SlotsSet(std::initializer_list<std::size_t> Slots) {
    TParamFlags Flags{};
    for (const auto Slot : Slots)
        Flags[Slot] = true;
    return Flags;
}

constexpr std::array<TParamFlags, SolveMethodCount> Patterns = {
    SlotsSet({6, 7, 10}),
    SlotsSet({3, 6, 7}),
    SlotsSet({3, 7, 11}),
    SlotsSet({0, 1, 4, 5, 8, 9}),
};
constexpr TParamFlags TwoAngles = SlotsSet({2, 6});
constexpr TParamFlags ThreeAngles = SlotsSet({2, 6, 10});

static_assert(SlotBits(Patterns[0]) == MethodPatternBits[0]);
static_assert(SlotBits(Patterns[1]) == MethodPatternBits[1]);
static_assert(SlotBits(Patterns[2]) == MethodPatternBits[2]);
static_assert(SlotBits(Patterns[3]) == MethodPatternBits[3]);
static_assert(SlotBits(TwoAngles) == TwoAnglesBits);
static_assert(SlotBits(ThreeAngles) == ThreeAnglesBits);

} // namespace

const std::array<TParamFlags, SolveMethodCount> MethodPatterns = Patterns;

const TParamFlags TwoAnglesPattern = TwoAngles;

const TParamFlags ThreeAnglesPattern = ThreeAngles;

bool PatternMatches(const TParamFlags& Pattern, const TParamFlags& Ring) {
    return (SlotBits(Ring) & SlotBits(Pattern)) == SlotBits(Pattern);
}

// Slot i takes the old slot (i - K) mod 12. Flags move one by one: they are usually written
// one by one just before, and reading them back as whole words would stall.
void RotateFlags(TParamFlags& Ring, std::uint8_t N) {
    const std::size_t K = N % RingSize;
    if (K == 0)
        return;
    std::array<bool, RingSize> Old;
    for (std::size_t Slot = 0; Slot < RingSize; ++Slot)
        Old[Slot] = Ring[Slot];
    for (std::size_t Slot = 0; Slot < RingSize; ++Slot)
        Ring[(Slot + K) % RingSize] = Old[Slot];
}

// The values are moved as bytes: copying a long double through the x87 unit costs several
// times more, and the values arrive unchanged either way.
void RotateValues(TParamValues& Ring, std::uint8_t N) {
    const std::size_t K = N % RingSize;
    if (K == 0)
        return;
    const TParamValues Old = Ring;
    std::memcpy(&Ring[K], &Old[0], (RingSize - K) * sizeof(long double));
    std::memcpy(&Ring[0], &Old[RingSize - K], K * sizeof(long double));
}

bool FindMethodRotation(const TParamFlags& Ring, TSolveMethod Method, std::uint8_t& Rotation) {
    return FindMethodRotation(SlotBits(Ring), Method, Rotation);
}

bool FindTwoAnglesRotation(const TParamFlags& Ring, std::uint8_t& Rotation) {
    return FindTwoAnglesRotation(SlotBits(Ring), Rotation);
}
