#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A solution method number, 0 to 3.
using TSolveMethod = std::uint8_t;

// A set of solution methods: bit n stands for method n; bits 4 to 7 are always clear.
using TSolveMethods = std::uint8_t;

// The solution methods by name, valued by their numbers.
namespace SolveMethod {
enum : TSolveMethod {
    BySideAndAdjacentAngles, // a side and the angles at its two ends
    ByTwoSidesAndAngle,      // two sides and the angle between them
    ByThreeSides,
    ByThreePoints, // the coordinates of the three vertices
};
} // namespace SolveMethod

// Number of solution methods the solver knows.
inline constexpr TSolveMethod SolveMethodCount = 4;

// True when the set holds the method.
inline bool Contains(TSolveMethods Methods, TSolveMethod Method) {
    return Method < 8 && ((Methods >> Method) & 1U) != 0;
}

// The set with one more method in it.
inline TSolveMethods Including(TSolveMethods Methods, TSolveMethod Method) {
    return static_cast<TSolveMethods>(Methods | (1U << Method));
}

// Names of the methods, indexed by method number (UTF-8). The method list, the report and the
// message of EMethodNotApplicable quote them. The texts are in StringTable.h.
extern const std::array<std::string_view, SolveMethodCount> SolveMethodNames;
