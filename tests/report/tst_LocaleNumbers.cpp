// Numbers as the user types and reads them: the grammar in a point and a comma locale, the
// extended precision, and two decimals rounded on the exact value.
#include "LocaleNumbers.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using Number = std::optional<long double>;
Q_DECLARE_METATYPE(Number)

// Two locales with a decimal comma and the C locale, by the names the C library knows them by
// (scripts/install-deps.sh generates the comma locales on Linux; Windows has them all).
#ifdef Q_OS_WIN
const char* const CLocales[] = {"Russian_Russia.1251", "German_Germany.1252", "C"};
#else
const char* const CLocales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "C"};
#endif

class LocaleNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void grammar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Number>("expected");
        const QChar point = u'.';
        const QChar comma = u',';
        const Number no;
        QTest::newRow("integer") << "42" << point << Number(42.0L);
        QTest::newRow("spaces around") << "  7  " << point << Number(7.0L);
        QTest::newRow("exponent") << "1e3" << point << Number(1000.0L);
        QTest::newRow("capital exponent, signs") << "+2.5E-1" << point << Number(0.25L);
        QTest::newRow("negative") << "-4" << point << Number(-4.0L);
        QTest::newRow("point in point locale") << "2.5" << point << Number(2.5L);
        QTest::newRow("comma in comma locale") << "2,5" << comma << Number(2.5L);
        QTest::newRow("point in comma locale") << "2.5" << comma << no;
        QTest::newRow("comma in point locale") << "2,5" << point << no;
        QTest::newRow("leading separator") << ",5" << comma << Number(0.5L);
        QTest::newRow("trailing separator") << "5." << point << Number(5.0L);
        QTest::newRow("separator alone") << "." << point << no;
        QTest::newRow("empty") << "" << point << no;
        QTest::newRow("spaces only") << "   " << point << no;
        QTest::newRow("two separators") << "1.2.3" << point << no;
        QTest::newRow("exponent without digits") << "1e" << point << no;
        QTest::newRow("exponent sign only") << "1e+" << point << no;
        QTest::newRow("space inside") << "1 000" << point << no;
        QTest::newRow("digit grouping") << "1,000.5" << point << no;
        QTest::newRow("two signs") << "--1" << point << no;
        QTest::newRow("tab before") << "\t1" << point << no;
        QTest::newRow("inf") << "inf" << point << no;
        QTest::newRow("nan") << "nan" << point << no;
        QTest::newRow("hexadecimal float") << "0x1p3" << point << no;
        QTest::newRow("letters after") << "12abc" << point << no;
        QTest::newRow("too large") << "1e5000" << point << no;
        QTest::newRow("largest magnitude") << "1e4931" << point << Number(1e4931L);
        QTest::newRow("subnormal") << "1e-4940" << point << Number(1e-4940L);
        QTest::newRow("below the smallest subnormal") << "1e-5000" << point << Number(0.0L);
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("١") << point << no;
    }
    void grammar() {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(Number, expected);
        const Number read = ParseNumber(text, separator);
        QCOMPARE(read.has_value(), expected.has_value());
        if (expected)
            QVERIFY(*read == *expected); // bit for bit, not within a tolerance
    }

    // The reading goes straight to long double: a value no double can hold survives.
    void readsExtendedPrecision() {
        const Number read = ParseNumber(u"0.1", u'.');
        QVERIFY(read);
        QVERIFY(*read == 0.1L);
        QVERIFY(*read != static_cast<long double>(0.1));
    }

    // The C library's numeric locale does not change what is read or written.
    void independentOfTheCLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        const std::string saved = previous ? previous : "C";
        for (const char* name : CLocales) {
            QVERIFY2(std::setlocale(LC_NUMERIC, name), name);
            QCOMPARE(std::strtod("2.5", nullptr) == 2.5, std::string(name) == "C");
            QVERIFY(ParseNumber(u"2.5", u'.') == Number(2.5L));
            QVERIFY(ParseNumber(u"2,5", u'.') == Number());
            QCOMPARE(FormatFixed2(-1234.567L, u','), QStringLiteral("-1234,57"));
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }

    // Two decimals, half away from zero on the exact extended value.
    void formatsTwoDecimals() {
        const struct {
            long double value;
            const char* text;
        } cases[] = {
            {12.0L, "12.00"},
            {2.5L, "2.50"},
            {0.125L, "0.13"},
            {-0.125L, "-0.13"},
            {0.625L, "0.63"},
            {-0.625L, "-0.63"},
            {0.375L, "0.38"},
            {1.875L, "1.88"},
            {std::nextafter(0.125L, 0.0L), "0.12"},
            {std::nextafter(-0.625L, 0.0L), "-0.62"},
            // Not exactly representable: the nearest long double lies below 2.675.
            {2.675L, "2.67"},
            {-2.675L, "-2.67"},
            {1234567.891L, "1234567.89"},
            // 2^60 + 1/8: the smallest step at this size, still an exact half.
            {std::ldexp(1.0L, 60) + 0.125L, "1152921504606846976.13"},
            {std::ldexp(1.0L, 62) + 1.0L, "4611686018427387905.00"},
            {1e20L, "100000000000000000000.00"},
        };
        for (const auto& c : cases)
            QCOMPARE(FormatFixed2(c.value, u'.'), QString::fromLatin1(c.text));
    }
};

QTEST_GUILESS_MAIN(LocaleNumbersTest)
#include "tst_LocaleNumbers.moc"
