// Solve on any defined flags, method and twelve finite values.
//
// Input: two bytes of defined flags (and leftover input flags), one byte for the method, then
// per value a tag byte: below 0xc0 a small multiple of 1/4, up to 0xdf a multiple of pi/24 (for
// angles), from 0xe0 on a long double from the next ten bytes.
//
// Properties: Solve raises nothing but its own and the arithmetic exceptions, exactly the one
// that a plain reading of the formulas gives (SolveModel), with the message of its kind; it
// leaves the solver bit for bit in the state the model leaves (the failure table: untouched
// values after a failure before the results are written, the measures before the failing one
// after a failure among the measures); it never changes the defined flags, agrees with
// GetApplicableMethods, and stores no infinity or NaN.
#include "Exceptions.h"
#include "FuzzCheck.h"
#include "FuzzValues.h"
#include "KelvoraEngine.h"
#include "ParameterTable.h"
#include "SolveModel.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }

    long double Value() {
        const std::uint8_t tag = Byte();
        if (tag < 0xc0)
            return (tag - 64) / 4.0L;
        if (tag < 0xe0)
            return (tag - 0xc0) * (3.141592653589793238462643383279502884L / 24);
        if (FSize - FAt < 10)
            return 0;
        const long double value = DecodeValue(FData + FAt);
        FAt += 10;
        return value;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

// The solver's four measures, which follow its twelve numbers.
constexpr long double TKelvora::*Measures[] = {&TKelvora::Perimeter, &TKelvora::Area,
                                               &TKelvora::InRadius, &TKelvora::CircumRadius};

bool SameState(const TKelvora& a, const TKelvora& b) {
    for (const TParameterInfo& parameter : Parameters)
        if (a.*parameter.Defined != b.*parameter.Defined ||
            a.*parameter.Input != b.*parameter.Input)
            return false;
    for (const TNumberInfo& number : Numbers)
        if (!SameBits(a.*number.Value, b.*number.Value))
            return false;
    for (const auto measure : Measures)
        if (!SameBits(a.*measure, b.*measure))
            return false;
    return true;
}

struct Raised {
    Outcome outcome;
    std::string message;
};

Raised RunSolve(TKelvora& solver, TSolveMethod method) {
    try {
        solver.Solve(method);
        return {Outcome::Solved, {}};
    } catch (const EMethodNotApplicable& e) {
        Require(e.MethodIndex == method, "EMethodNotApplicable carries the method asked for");
        return {Outcome::MethodNotApplicable, e.Message()};
    } catch (const ETriangleDoesntExists& e) {
        return {Outcome::TriangleDoesntExists, e.Message()};
    } catch (const EInvalidOp& e) {
        return {Outcome::InvalidOp, e.Message()};
    } catch (const EZeroDivide& e) {
        return {Outcome::ZeroDivide, e.Message()};
    } catch (const EOverflow& e) {
        return {Outcome::Overflow, e.Message()};
    } catch (...) {
        Require(false, "Solve raises only the engine's and the arithmetic exceptions");
    }
    return {};
}

std::string ExpectedMessage(Outcome outcome, TSolveMethod method) {
    switch (outcome) {
    case Outcome::MethodNotApplicable:
        return "Метод \"" + std::string(SolveMethodNames[method]) +
               "\" не применим для решения заданного треугольника.";
    case Outcome::TriangleDoesntExists:
        return "Треугольник с заданными параметрами существовать не может";
    case Outcome::InvalidOp:
        return "Invalid floating point operation";
    case Outcome::ZeroDivide:
        return "Floating point division by zero";
    case Outcome::Overflow:
        return "Floating point overflow";
    case Outcome::Solved:
        break;
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes in(data, size);
    TKelvora solver;
    const unsigned flags = in.Byte() | (in.Byte() << 8);
    for (std::size_t i = 0; i < ParameterCount; ++i)
        solver.*Parameters[i].Defined = ((flags >> i) & 1) != 0;
    // The bits left in the two bytes: leftovers of an earlier solve, to be reset.
    for (std::size_t i = 0; ParameterCount + i < 16; ++i)
        solver.*Parameters[i].Input = ((flags >> (ParameterCount + i)) & 1) != 0;
    const TSolveMethod method = in.Byte() % SolveMethodCount;
    for (const TNumberInfo& number : Numbers)
        solver.*number.Value = in.Value();
    solver.Perimeter = 17.5L; // leftovers again
    solver.Area = -2.25L;
    solver.InRadius = 0.125L;
    solver.CircumRadius = 1e300L;

    TKelvora expected = solver;
    const Outcome outcome = ModelSolve(expected, method);
    const bool applicable = Contains(solver.GetApplicableMethods(), method);
    const Raised raised = RunSolve(solver, method);

    Require(raised.outcome == outcome, "Solve ends as the formulas say");
    Require(raised.message == ExpectedMessage(outcome, method), "the message is the kind's");
    Require(SameState(solver, expected), "Solve leaves the state the failure table gives");
    Require(applicable || outcome == Outcome::MethodNotApplicable || outcome == Outcome::Overflow,
            "a method that GetApplicableMethods leaves out is not applied");
    Require(!applicable || outcome != Outcome::MethodNotApplicable,
            "a method that GetApplicableMethods lists is applied");
    for (const TNumberInfo& number : Numbers)
        Require(std::isfinite(solver.*number.Value), "no infinity or NaN is stored");
    for (const auto measure : Measures)
        Require(std::isfinite(solver.*measure), "no infinity or NaN is stored");
    return 0;
}
