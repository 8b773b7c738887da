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

// Slot i takes the old slot (i - K) mod 12: the last K slots come to the front. The slots are
// moved as bytes: copying a long double through the x87 unit costs several times more, and
// the values arrive unchanged either way.
template <typename Ring> void Rotate(Ring& Slots, std::uint8_t N) {
    const std::size_t K = N % RingSize;
    if (K == 0)
        return;
    constexpr std::size_t Slot = sizeof(Slots[0]);
    const Ring Old = Slots;
    std::memcpy(&Slots[K], &Old[0], (RingSize - K) * Slot);
    std::memcpy(&Slots[0], &Old[RingSize - K], K * Slot);
}

// Tries rotations 0, 4 and 8 of the ring against the pattern; the first fit wins.
bool FindRotation(TParamFlags Ring, const TParamFlags& Pattern, std::uint8_t& Rotation) {
    std::uint8_t Tried = 0;
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        if (PatternMatches(Pattern, Ring)) {
            Rotation = Tried;
            return true;
        }
        RotateFlags(Ring, QuarterTurn);
        Tried += QuarterTurn;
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
    for (std::size_t Slot = 0; Slot < RingSize; ++Slot)
        if (Pattern[Slot] && !Ring[Slot])
            return false;
    return true;
}

void RotateFlags(TParamFlags& Ring, std::uint8_t N) {
    Rotate(Ring, N);
}

void RotateValues(TParamValues& Ring, std::uint8_t N) {
    Rotate(Ring, N);
}

bool FindMethodRotation(TParamFlags Ring, TSolveMethod Method, std::uint8_t& Rotation) {
    if (Method >= MethodPatterns.size())
        return false;
    return FindRotation(Ring, MethodPatterns[Method], Rotation);
}

bool FindTwoAnglesRotation(TParamFlags Ring, std::uint8_t& Rotation) {
    if (PatternMatches(ThreeAnglesPattern, Ring))
        return false;
    return FindRotation(Ring, TwoAnglesPattern, Rotation);
}
