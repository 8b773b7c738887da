#include "ParamRing.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr std::size_t RingSize = 12;
constexpr std::uint8_t QuarterTurn = 4;

constexpr TParamFlags SlotsSet(std::initializer_list<std::size_t> Slots) {
    TParamFlags Flags{};
    for (const auto Slot : Slots)
        Flags[Slot] = true;
    return Flags;
}

// Whether the pattern is filled by the ring rotated by Rotation, whose slot i holds the ring's
// slot (i - Rotation) mod 12. The ring is read in place rather than copied and rotated.
bool MatchesRotated(const TParamFlags& Pattern, const TParamFlags& Ring, std::size_t Rotation) {
    for (std::size_t Slot = 0; Slot < RingSize; ++Slot)
        if (Pattern[Slot] && !Ring[(Slot + RingSize - Rotation) % RingSize])
            return false;
    return true;
}

// Tries rotations 0, 4 and 8 of the ring against the pattern; the first fit wins.
bool FindRotation(const TParamFlags& Ring, const TParamFlags& Pattern, std::uint8_t& Rotation) {
    for (std::uint8_t Tried = 0; Tried < RingSize; Tried += QuarterTurn)
        if (MatchesRotated(Pattern, Ring, Tried)) {
            Rotation = Tried;
            return true;
        }
    return false;
}

} // namespace

const std::array<TParamFlags, SolveMethodCount> MethodPatterns = {
    SlotsSet({6, 7, 10}),
    SlotsSet({3, 6, 7}),
    SlotsSet({3, 7, 11}),
    SlotsSet({0, 1, 4, 5, 8, 9}),
};

const TParamFlags TwoAnglesPattern = SlotsSet({2, 6});

const TParamFlags ThreeAnglesPattern = SlotsSet({2, 6, 10});

bool PatternMatches(const TParamFlags& Pattern, const TParamFlags& Ring) {
    return MatchesRotated(Pattern, Ring, 0);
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
    if (Method >= MethodPatterns.size())
        return false;
    return FindRotation(Ring, MethodPatterns[Method], Rotation);
}

bool FindTwoAnglesRotation(const TParamFlags& Ring, std::uint8_t& Rotation) {
    if (PatternMatches(ThreeAnglesPattern, Ring))
        return false;
    return FindRotation(Ring, TwoAnglesPattern, Rotation);
}
