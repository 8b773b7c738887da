/*
 * Checks the texts and class relations of the engine's exceptions. The first tests build the
 * method error directly and compare its stored index and message, which quotes a name from the
 * method table or, for an index outside it, the number. The parameterised test throws each
 * remaining type and catches it through the common base.
 */
#include "Exceptions.h"
#include "SolveMethods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(Exceptions, MethodNotApplicableQuotesTheMethodName) {
    EXPECT_EQ(EMethodNotApplicable(2).Message(),
              "Метод \"по трем сторонам\" не применим для решения заданного треугольника.");
    // Builds the expected text from the table, so every entry is covered, while the literal above
    // pins the wording independently.
    for (TSolveMethod Method = 0; Method < SolveMethodCount; ++Method) {
        const EMethodNotApplicable Error(Method);
        EXPECT_EQ(Error.MethodIndex, Method);
        EXPECT_EQ(Error.Message(), "Метод \"" + std::string(SolveMethodNames[Method]) +
                                       "\" не применим для решения заданного треугольника.");
    }
}

TEST(Exceptions, MethodOutsideTheTableIsQuotedByNumber) {
    const EMethodNotApplicable Error(7);
    EXPECT_EQ(Error.MethodIndex, 7);
    EXPECT_EQ(Error.Message(), "Метод \"7\" не применим для решения заданного треугольника.");
}

// Index 2 is spelled with е and index 3 with ё, and the texts are expected exactly so.
TEST(Exceptions, MethodNames) {
    EXPECT_EQ(SolveMethodNames[0], "по стороне и двум прилегающим углам");
    EXPECT_EQ(SolveMethodNames[1], "по двум сторонам и углу между ними");
    EXPECT_EQ(SolveMethodNames[2], "по трем сторонам");
    EXPECT_EQ(SolveMethodNames[3], "по координатам трёх точек");
}

struct MessageCase {
    // A callable, so that the throw happens inside the test's try block and not while the table is
    // built.
    std::function<void()> Raise;
    const char* Message;
    bool IsMathError;
};

class ExceptionMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ExceptionMessageTest, CarriesItsTextAndDerivesFromTheBase) {
    try {
        GetParam().Raise();
        // Reached only if Raise returns normally; otherwise a case that throws nothing would pass.
        FAIL() << "nothing raised";
    } catch (const Exception& Error) {
        EXPECT_EQ(Error.Message(), GetParam().Message);
        EXPECT_STREQ(Error.what(), GetParam().Message);
        // The catch by reference keeps the dynamic type, and the pointer form of the cast yields
        // null for other types instead of throwing.
        EXPECT_EQ(dynamic_cast<const EMathError*>(&Error) != nullptr, GetParam().IsMathError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExceptionMessageTest,
    testing::Values(
        MessageCase{[] { throw ETriangleDoesntExists(); },
                    "Треугольник с заданными параметрами существовать не может", false},
        MessageCase{[] { throw EInvalidOp(); }, "Invalid floating point operation", true},
        MessageCase{[] { throw EZeroDivide(); }, "Floating point division by zero", true},
        MessageCase{[] { throw EOverflow(); }, "Floating point overflow", true},
        MessageCase{[] { throw Exception("любой текст"); }, "любой текст", false}));

} // namespace
