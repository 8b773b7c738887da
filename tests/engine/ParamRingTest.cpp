/*
 * Turns the ring of twelve parameter slots, searches for the turn that lays a triangle's defined
 * parameters over a method's pattern, and checks both. Parameter names become flags through RingOf
 * and bits through BitsOf; RotateFlags and RotateValues change their argument in place, while
 * RotateBits returns the turned set. The searches answer with a bool and write the rotation to an
 * output argument, which the parameterized tests preset to 99 so that a write on a miss shows. A
 * rotation found this way can be passed straight to the rotate functions, as the last test does.
 */
#include "ParamRing.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Slot i holds the value i, so after a turn the number found in a slot tells which slot it came
// from.
TParamValues NumberedRing() {
    TParamValues Ring{};
    std::iota(Ring.begin(), Ring.end(), 0.0L);
    return Ring;
}

class RotationTest : public testing::TestWithParam<int> {};

TEST_P(RotationTest, MovesSlotJToSlotJPlusNModulo12) {
    // The counts are listed as int and narrowed to the byte the rotate functions take. 255 is 21
    // whole turns plus 3, so slot 0 must land in slot 3.
    const auto N = static_cast<std::uint8_t>(GetParam());
    TParamValues Values = NumberedRing();
    RotateValues(Values, N);
    for (std::size_t Slot = 0; Slot < 12; ++Slot)
        EXPECT_EQ(Values[(Slot + N) % 12], static_cast<long double>(Slot)) << "slot " << Slot;

    // One flag at a time, compared as a whole ring: this catches a flag that lands wrong as well
    // as a second one left behind in the old slot.
    for (std::size_t Set = 0; Set < 12; ++Set) {
        TParamFlags Flags{};
        Flags[Set] = true;
        RotateFlags(Flags, N);
        TParamFlags Expected{};
        Expected[(Set + N) % 12] = true;
        EXPECT_EQ(Flags, Expected) << "slot " << Set;
    }
}

// The solver keeps its defined ring as bits and rotates them instead of the flags.
TEST_P(RotationTest, RotatesBitsAsTheFlags) {
    const auto N = static_cast<std::uint8_t>(GetParam());
    for (const char* Names :
         {"AB", "Alpha Gamma", "AB BC Beta", "A C", "AB BC AC Alpha Beta Gamma A B C"}) {
        TParamFlags Flags = RingOf(Names);
        // Must be taken before RotateFlags, which overwrites Flags; otherwise the bits would be
        // turned twice and the flags once.
        const TSlotBits Bits = BitsOf(Flags);
        RotateFlags(Flags, N);
        EXPECT_EQ(RotateBits(Bits, N), BitsOf(Flags)) << Names;
    }
}

// 13 acts as 1, 12 as 0, and any byte is accepted.
INSTANTIATE_TEST_SUITE_P(Counts, RotationTest, testing::Values(0, 1, 4, 8, 11, 12, 13, 100, 255));

// The two counts add up to a full turn: with R = 5, slot 3 goes to 8 and then, by 7, to 15 mod 12
// = 3. The ends R = 0 and R = 12 pair a turn by 0 with a turn by 12.
TEST(Rotation, ByRThenBy12MinusRRestoresTheRing) {
    const TParamFlags Flags = RingOf("AB Gamma A");
    for (std::uint8_t R = 0; R <= 12; ++R) {
        TParamFlags RotatedFlags = Flags;
        TParamValues RotatedValues = NumberedRing();
        RotateFlags(RotatedFlags, R);
        RotateValues(RotatedValues, R);
        const TSlotBits RotatedBits = RotateBits(BitsOf(Flags), R);
        RotateFlags(RotatedFlags, static_cast<std::uint8_t>(12 - R));
        RotateValues(RotatedValues, static_cast<std::uint8_t>(12 - R));
        // The cast to int makes the message show a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(RotatedFlags, Flags) << "r = " << int(R);
        EXPECT_EQ(RotateBits(RotatedBits, static_cast<std::uint8_t>(12 - R)), BitsOf(Flags))
            << "r = " << int(R);
        EXPECT_EQ(RotatedValues, NumberedRing()) << "r = " << int(R);
    }
}

// After a turn by 4, slots 2, 3 and 4-5 hold Beta, AB and point A; after a turn by 8, Gamma,
// BC and point C.
TEST(Rotation, GivesEachSideAndAngleTheRoleOfTheNext) {
    TParamFlags ByFour = RingOf("Beta AB A");
    RotateFlags(ByFour, 4);
    EXPECT_EQ(ByFour, RingOf("Alpha AC B"));
    TParamFlags ByEight = RingOf("Gamma BC C");
    RotateFlags(ByEight, 8);
    EXPECT_EQ(ByEight, RingOf("Alpha AC B"));
}

// Rings that fill the pattern do so unrotated; the others fit under no rotation.
struct MatchCase {
    // Slots that must be defined; the ring may have others set as well.
    TParamFlags Pattern;
    TParamFlags Ring;
    bool Matches;
};

class PatternMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(PatternMatchTest, AsksEverySlotOfThePattern) {
    // No rotation has the value 99, so finding it afterwards means the search wrote nothing.
    std::uint8_t Rotation = 99;
    EXPECT_EQ(FindRotation(BitsOf(GetParam().Ring), BitsOf(GetParam().Pattern), Rotation),
              GetParam().Matches);
    EXPECT_EQ(Rotation, GetParam().Matches ? 0 : 99);
}

// An empty pattern asks for nothing and so fits even an empty ring at rotation 0. Extra parameters
// do not hinder a fit, but one missing slot does: BC and Beta alone cannot fill BC Beta Gamma.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternMatchTest,
    testing::Values(MatchCase{TParamFlags{}, TParamFlags{}, true},
                    MatchCase{TParamFlags{}, RingOf("AB BC AC Alpha Beta Gamma A B C"), true},
                    MatchCase{TParamFlags{}, RingOf("Beta C"), true},
                    MatchCase{RingOf("BC Beta Gamma"), RingOf("BC Beta Gamma"), true},
                    MatchCase{RingOf("BC Beta Gamma"), RingOf("AB BC Beta Gamma A"), true},
                    MatchCase{RingOf("BC Beta Gamma"), RingOf("BC Beta"), false},
                    MatchCase{RingOf("BC Beta Gamma"), RingOf("AB AC Alpha"), false},
                    MatchCase{RingOf("A B C"), RingOf("A B"), false}));

// The patterns are written for rotation 0; the other sides and angles reach them by turning the
// ring, not by patterns of their own.
TEST(Patterns, HoldTheSlotsOfEachMethodAndOfTheAngles) {
    EXPECT_EQ(MethodPatternBits[0], BitsOf(RingOf("BC Gamma Beta")));
    EXPECT_EQ(MethodPatternBits[1], BitsOf(RingOf("AC BC Gamma")));
    EXPECT_EQ(MethodPatternBits[2], BitsOf(RingOf("AC BC AB")));
    EXPECT_EQ(MethodPatternBits[3], BitsOf(RingOf("A B C")));
    EXPECT_EQ(TwoAnglesBits, BitsOf(RingOf("Alpha Gamma")));
    EXPECT_EQ(ThreeAnglesBits, BitsOf(RingOf("Alpha Beta Gamma")));
}

struct RotationCase {
    const char* Defined;
    TSolveMethod Method;
    bool Found;
    // Compared only when Found is true; the rows without a fit put 0 here as a filler.
    int Rotation;
};

class MethodRotationTest : public testing::TestWithParam<RotationCase> {};

TEST_P(MethodRotationTest, TriesZeroFourEightAndTakesTheFirstFit) {
    const auto& Case = GetParam();
    const TSlotBits Ring = BitsOf(RingOf(Case.Defined));
    std::uint8_t Rotation = 99;
    EXPECT_EQ(FindMethodRotation(Ring, Case.Method, Rotation), Case.Found);
    // Without a fit the output is left alone.
    EXPECT_EQ(Rotation, Case.Found ? Case.Rotation : 99);
}

// AB sits in slot 11, and a turn by 8 brings it to 19 mod 12 = 7, the slot of BC in method 0's
// pattern; hence 8 for three angles and AB. With all sides and angles defined every turn fits and
// 0 wins because it is tried first. Method 4 has no pattern, so even a full ring gives no fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MethodRotationTest,
    testing::Values(RotationCase{"Alpha Beta Gamma AB", 0, true, 8},
                    RotationCase{"Alpha Beta Gamma AC", 0, true, 4},
                    RotationCase{"Alpha Beta Gamma BC", 0, true, 0},
                    RotationCase{"Alpha Beta Gamma AB BC AC", 0, true, 0},
                    RotationCase{"Alpha Beta Gamma", 0, false, 0},
                    RotationCase{"AC BC Gamma", 1, true, 0},
                    RotationCase{"AB AC Alpha", 1, true, 4}, RotationCase{"AB BC Beta", 1, true, 8},
                    RotationCase{"AB BC AC Alpha Beta Gamma", 1, true, 0},
                    RotationCase{"AB BC Alpha", 1, false, 0}, RotationCase{"AB BC AC", 2, true, 0},
                    RotationCase{"AB BC", 2, false, 0}, RotationCase{"A B C", 3, true, 0},
                    RotationCase{"A B AB BC AC", 3, false, 0},
                    RotationCase{"AB BC AC Alpha Beta Gamma A B C", 4, false, 0}));

struct TwoAnglesCase {
    const char* Defined;
    bool Found;
    int Rotation;
};

class TwoAnglesRotationTest : public testing::TestWithParam<TwoAnglesCase> {};

// Sides and points in the ring do not count. Three angles are refused, although two of them would
// fill the pattern, because then no angle is left to derive.
TEST_P(TwoAnglesRotationTest, FindsExactlyTwoAngles) {
    const auto& Case = GetParam();
    std::uint8_t Rotation = 99;
    EXPECT_EQ(FindTwoAnglesRotation(BitsOf(RingOf(Case.Defined)), Rotation), Case.Found);
    EXPECT_EQ(Rotation, Case.Found ? Case.Rotation : 99);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoAnglesRotationTest,
                         testing::Values(TwoAnglesCase{"Alpha Gamma", true, 0},
                                         TwoAnglesCase{"Alpha Beta", true, 4},
                                         TwoAnglesCase{"Beta Gamma", true, 8},
                                         TwoAnglesCase{"Beta Gamma AB BC AC A B C", true, 8},
                                         TwoAnglesCase{"Alpha Beta Gamma", false, 0},
                                         TwoAnglesCase{"Beta AB BC AC", false, 0},
                                         TwoAnglesCase{"", false, 0}));

// For Alpha and Beta the turn is 4: Beta goes from slot 10 to 2, Alpha from 2 to 6, and the
// undefined Gamma from 6 to 10. Code that derives the third angle can therefore use the same three
// slots for whichever pair is defined.
TEST(TwoAnglesRotation, PutsTheThirdAngleInSlot10) {
    for (const char* Defined : {"Alpha Gamma", "Alpha Beta", "Beta Gamma"}) {
        TParamFlags Ring = RingOf(Defined);
        std::uint8_t Rotation = 0;
        // Stops the test on a miss, since Rotation would still be 0 and the slot check below would
        // judge an unturned ring.
        ASSERT_TRUE(FindTwoAnglesRotation(BitsOf(Ring), Rotation));
        RotateFlags(Ring, Rotation);
        EXPECT_TRUE(Ring[2] && Ring[6] && !Ring[10]) << Defined;
    }
}

} // namespace
