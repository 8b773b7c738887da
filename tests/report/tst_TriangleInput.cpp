// The triangle's input as the window and kelvora-solve both read it: the twelve numbers in
// order, angles by the chosen unit, the first number that cannot be read refused by name, and
// the methods the given parameters allow.
#include "TriangleInput.h"

#include <QTest>
#include <limits>

namespace {

// Expected angles are built as degrees times this factor and compared with ==, so its precision
// and rounding matter.
constexpr long double DegreeInRadians = 3.141592653589793238462643383279502884L / 180.0L;
// What the solver holds before a read, to see which values the read wrote.
constexpr long double Untouched = 99;

// The values index GivenParameters, from AB = 0 to C = 8. A point is one parameter here but two
// numbers among the twelve, so these indices match number positions only for the sides and angles.
enum Parameter { AB, BC, AC, Alpha, Beta, Gamma, A, B, C };

// Starts with all flags false, so an empty list means that nothing is given.
GivenParameters Given(std::initializer_list<Parameter> parameters) {
    GivenParameters given{};
    for (const Parameter p : parameters)
        given[size_t(p)] = true;
    return given;
}

// Puts the solver's members in the order of the input texts, so one index serves the text, the
// stored value and the refused number; index 7 is AY.
std::array<long double, 12> Values(const TKelvora& s) {
    return {s.AB, s.BC, s.AC, s.Alpha, s.Beta, s.Gamma, s.AX, s.AY, s.BX, s.BY, s.CX, s.CY};
}

// Fills only the twelve numbers; the flags stay as the constructor leaves them.
TKelvora SolverHolding(long double value) {
    TKelvora solver;
    solver.AB = solver.BC = solver.AC = solver.Alpha = solver.Beta = solver.Gamma = value;
    solver.AX = solver.AY = solver.BX = solver.BY = solver.CX = solver.CY = value;
    return solver;
}

// One successful read. The texts and values share an index, and a parameter that is not given has
// the text x and the expected value 0.
struct ReadCase {
    const char* name;
    GivenParameters given;
    std::array<const char*, 12> texts; // AB, BC, AC, Alpha, Beta, Gamma, AX, AY, BX, BY, CX, CY
    bool radians;
    QChar separator;
    std::array<long double, 12> values;
};

// One read that must stop with EBadNumber. The number counts from 0, so 7 means the y of point A.
struct RefusedCase {
    const char* name;
    GivenParameters given;
    std::array<const char*, 12> texts;
    QChar separator;
    int number;          // the number refused
    const char* message; // the warning, as the user reads it
    // The twelve values after the refusal: parsed numbers or zeros before the refused position,
    // Untouched from that position on.
    long double storedBefore[12];
};

// Being no number, it would also show up as a refusal if the reader tried to parse it.
const char* const x = "x"; // a text that is never read: its parameter is not given

} // namespace

// Qt Test runs the private slots as separate tests. They build their own solvers and share no
// state, so their order does not matter.
class TriangleInputTest : public QObject {
    Q_OBJECT

private slots:
    // The solver starts full of 99, so the zeros expected for parameters not given prove that the
    // read writes them rather than skipping them.
    void readsTheTwelveNumbers() {
        const long double d = DegreeInRadians;
        const ReadCase cases[] = {
            {"three sides, point",
             Given({AB, BC, AC}),
             {"3.0", "4", "5", x, x, x, x, x, x, x, x, x},
             false,
             u'.',
             {3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {"three sides, comma",
             Given({AB, BC, AC}),
             {"3,0", "4", "5,25", x, x, x, x, x, x, x, x, x},
             false,
             u',',
             {3, 4, 5.25L, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {"angles in degrees",
             Given({BC, Alpha, Beta}),
             {x, "5", x, "30", "60", x, x, x, x, x, x, x},
             false,
             u'.',
             {0, 5, 0, 30 * d, 60 * d, 0, 0, 0, 0, 0, 0, 0}},
            {"angles in radians",
             Given({AC, Alpha, Gamma}),
             {x, x, "2", "0,5", x, "1,1", x, x, x, x, x, x},
             true,
             u',',
             {0, 0, 2, 0.5L, 0, 1.1L, 0, 0, 0, 0, 0, 0}},
            {"points, negative and exponents",
             Given({A, B, C}),
             {x, x, x, x, x, x, "-1", "-2", "3", "0.5", "-2.5e-1", "4E0"},
             false,
             u'.',
             {0, 0, 0, 0, 0, 0, -1, -2, 3, 0.5L, -0.25L, 4}},
        };
        for (const ReadCase& c : cases) {
            // A fresh solver for each case keeps numbers stored by one case from satisfying the
            // next.
            TKelvora solver = SolverHolding(Untouched);
            TriangleInput input{c.given, {}, c.radians};
            for (size_t i = 0; i < 12; ++i)
                input.Texts[i] = QString::fromUtf8(c.texts[i]);
            ReadNumbers(input, c.separator, solver);
            const auto values = Values(solver);
            // Exact equality, so a value that passed through double would be caught for numbers
            // such as 1.1. The message counts from 1, unlike RefusedCase::number.
            for (size_t i = 0; i < 12; ++i)
                QVERIFY2(values[i] == c.values[i],
                         qPrintable(QStringLiteral("%1, number %2").arg(c.name).arg(i + 1)));
        }
    }

    // The first number that cannot be read is refused by its name; those before it are stored,
    // it and those after it keep what the solver held.
    void refusesTheFirstBadNumber() {
        const long double u = Untouched;
        // In the case of point A, the six sides and angles are not given and become 0, the x is
        // stored as 1.5, and the bad y leaves itself and the four numbers after it at 99. The
        // first case has a second bad text, "def", which must not be the one reported.
        const RefusedCase cases[] = {
            {"first of two bad numbers",
             Given({AB, BC, AC, Alpha}),
             {"abc", "4", "5", "def", x, x, x, x, x, x, x, x},
             u'.',
             0,
             "Неверное значение стороны AB : \"abc\"",
             {u, u, u, u, u, u, u, u, u, u, u, u}},
            {"empty text",
             Given({AB, BC, AC}),
             {"3", "", "5", x, x, x, x, x, x, x, x, x},
             u'.',
             1,
             "Неверное значение стороны BC : \"\"",
             {3, u, u, u, u, u, u, u, u, u, u, u}},
            {"a point's y after its x",
             Given({A, B, C}),
             {x, x, x, x, x, x, "1.5", "y?", "9", "1", "2", "3"},
             u'.',
             7,
             "Неверное значение координата Y точки A : \"y?\"",
             {0, 0, 0, 0, 0, 0, 1.5L, u, u, u, u, u}},
            {"an angle with a point in a comma locale",
             Given({Gamma}),
             {x, x, x, x, x, "2.5", x, x, x, x, x, x},
             u',',
             5,
             "Неверное значение угла Гамма : \"2.5\"",
             {0, 0, 0, 0, 0, u, u, u, u, u, u, u}},
        };
        for (const RefusedCase& c : cases) {
            TKelvora solver = SolverHolding(Untouched);
            TriangleInput input{c.given, {}, false};
            for (size_t i = 0; i < 12; ++i)
                input.Texts[i] = QString::fromUtf8(c.texts[i]);
            try {
                // This call has to throw. If it returns, QFAIL ends the test; an exception of
                // another type is not caught here and fails the test too.
                ReadNumbers(input, c.separator, solver);
                QFAIL(c.name);
            } catch (const EBadNumber& e) {
                QCOMPARE(e.Number, c.number);
                QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
            }
            // Checked after the exception, because the numbers stored before the refusal are part
            // of the expected behaviour.
            const auto values = Values(solver);
            for (size_t i = 0; i < 12; ++i)
                QVERIFY2(values[i] == c.storedBefore[i],
                         qPrintable(QStringLiteral("%1, number %2").arg(c.name).arg(i + 1)));
        }
    }

    // Marking the parameters clears what the last solve left and sets exactly the given flags.
    void setsTheDefinedFlags() {
        TKelvora solver;
        // Leftovers chosen to tell clearing from setting: AB is absent from the new set, so its
        // defined flag must drop, while BC is in the set and must still lose its old input flag.
        solver.DefinedAB = solver.InputBC = true;
        solver.Area = 6;
        SetDefined(Given({BC, Gamma, C}), solver);
        const bool defined[] = {solver.DefinedAB,    solver.DefinedBC,   solver.DefinedAC,
                                solver.DefinedAlpha, solver.DefinedBeta, solver.DefinedGamma,
                                solver.DefinedA,     solver.DefinedB,    solver.DefinedC};
        // True at indices 1, 5 and 8, the positions of BC, Gamma and C in the array above.
        const bool expected[] = {false, true, false, false, false, true, false, false, true};
        for (size_t i = 0; i < 9; ++i)
            QCOMPARE(defined[i], expected[i]);
        QVERIFY(!solver.InputBC);
        QVERIFY(solver.Area == 0);
    }

    void listsTheApplicableMethods() {
        // Methods are numbered from 0, as in namesTheMethods: 2 solves by three sides and 3 by
        // three points. When both fit, the list holds them in ascending order.
        const struct {
            GivenParameters given;
            QList<TSolveMethod> methods;
        } cases[] = {
            {Given({}), {}},
            {Given({AB, BC, AC}), {2}},
            {Given({A, B, C}), {3}},
            {Given({AB, BC, AC, A, B, C}), {2, 3}},
        };
        for (const auto& c : cases) {
            TKelvora solver;
            SetDefined(c.given, solver);
            QCOMPARE(ApplicableMethods(solver), c.methods);
            // Asked only when the list has an entry, since with no applicable method the call
            // throws, as the next test expects.
            if (!c.methods.isEmpty())
                QCOMPARE(FirstApplicableMethod(solver), c.methods.first());
        }
    }

    void noApplicableMethodIsRefusedAsTheListSaysIt() {
        TKelvora solver;
        // A single side fits none of the methods, so choosing one must end in an exception
        // carrying the text below.
        SetDefined(Given({AB}), solver);
        try {
            FirstApplicableMethod(solver);
            QFAIL("a method was chosen");
        } catch (const Exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Недостаточно данных для решения треугольника"));
        }
    }

    void namesTheMethods() {
        const char* const names[] = {"по стороне и двум прилегающим углам",
                                     "по двум сторонам и углу между ними", "по трем сторонам",
                                     "по координатам трёх точек"};
        // The index is the method number, so the names above must stay in method order, with one
        // entry for each number below SolveMethodCount.
        for (TSolveMethod m = 0; m < SolveMethodCount; ++m)
            QCOMPARE(MethodName(m), QString::fromUtf8(names[m]));
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TriangleInputTest)
#include "tst_TriangleInput.moc"
