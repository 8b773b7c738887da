#include "ParamRing.h"

#include <cstring>

// Slot i takes the old slot (i - K) mod 12. Flags move one by one: they are usually written
// one by one just before, and reading them back as whole words would stall.
void RotateFlags(TParamFlags& Ring, std::uint8_t N) {
    const std::size_t K = N % SlotCount;
    if (K == 0)
        return;
    std::array<bool, SlotCount> Old;
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
        Old[Slot] = Ring[Slot];
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
        Ring[(Slot + K) % SlotCount] = Old[Slot];
}

// The values are moved as bytes: copying a long double through the x87 unit costs several
// times more, and the values arrive unchanged either way.
void RotateValues(TParamValues& Ring, std::uint8_t N) {
    const std::size_t K = N % SlotCount;
    if (K == 0)
        return;
    const TParamValues Old = Ring;
    std::memcpy(&Ring[K], &Old[0], (SlotCount - K) * sizeof(long double));
    std::memcpy(&Ring[0], &Old[SlotCount - K], K * sizeof(long double));
}
