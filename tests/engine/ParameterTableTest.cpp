#include "ParameterTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TNumbers = std::array<TNumberInfo, NumberCount>;

struct SlotCase {
    std::string Name;
    std::function<void(TNumbers&)> Change; // applied to the table's own numbers
    std::size_t Kept;                      // how many of the numbers are checked
    bool Held;
};

// The check that guards the solver's slot table: every slot once, no slot twice or missing.
TEST(ParameterTable, HoldsEachSlotOnce) {
    const SlotCase Cases[] = {
        {"the table as it is", [](TNumbers&) {}, NumberCount, true},
        {"the slots in another order", [](TNumbers& All) { std::swap(All[0].Slot, All[11].Slot); },
         NumberCount, true},
        {"BC on AB's slot", [](TNumbers& All) { All[1].Slot = All[0].Slot; }, NumberCount, false},
        {"CY on CX's slot", [](TNumbers& All) { All[11].Slot = All[10].Slot; }, NumberCount, false},
        {"a slot past the ring", [](TNumbers& All) { All[5].Slot = TSlot(SlotCount); }, NumberCount,
         false},
        {"one number fewer", [](TNumbers&) {}, NumberCount - 1, false},
    };
    for (const SlotCase& Case : Cases) {
        TNumbers All = Numbers;
        Case.Change(All);
        EXPECT_EQ(HoldEachSlotOnce(std::span(All).first(Case.Kept)), Case.Held) << Case.Name;
    }
}

// A side's or an angle's one number carries the parameter's name; a point's two its name and
// the axis.
TEST(ParameterTable, NamesEachNumberAfterItsParameter) {
    for (const TParameterInfo& Parameter : Parameters) {
        const std::string Name(Parameter.Name);
        std::vector<std::string> Expected{Name};
        if (Parameter.Kind == TParameterKind::Point)
            Expected = {Name + "X", Name + "Y"};
        std::vector<std::string> Got;
        for (const TNumberInfo& Number : Parameter.Numbers())
            Got.emplace_back(Number.Name);
        EXPECT_EQ(Got, Expected) << Name;
    }
}

} // namespace
