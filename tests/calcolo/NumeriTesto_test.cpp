/*
 * Checks both directions between text and number: LeggiNumero turns a typed entry into a double,
 * and ScriviNumero turns a float into text with seven significant digits and a chosen decimal
 * separator. Tables of cases run through parameterised tests, with NomeDa building each case's
 * name from its text. Separate tests cover very long entries, huge exponents, the C locale and the
 * separator. Reading has two distinct outcomes at the ends of the range: no value when the number
 * is too large, and zero when it is too small.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "LeggiNumero.h"
#include "NomeCaso.h"
#include "ScriviNumero.h"

namespace {

using calcolo::LeggiNumero;
using calcolo::ScriviNumero;

struct Lettura {
    std::u16string Testo;
    double Atteso;
};

std::u16string TestoLettura(const Lettura& L) { return L.Testo; }
// The table of entries out of range holds bare strings, but NomeDa needs a function, so this one
// hands the text back unchanged.
std::u16string TestoFuoriScala(const std::u16string& T) { return T; }

class LetturaNumero : public testing::TestWithParam<Lettura> {};

TEST_P(LetturaNumero, ReadsTheLeadingNumber) {
    const auto Letto = LeggiNumero(GetParam().Testo);
    // An empty result means beyond the double range, and dereferencing it below would be
    // undefined.
    ASSERT_TRUE(Letto.has_value());
    EXPECT_EQ(*Letto, GetParam().Atteso);
    // -0.0 compares equal to 0.0, so the comparison above cannot see a negative zero; only the
    // sign bit can.
    EXPECT_FALSE(std::signbit(*Letto) && *Letto == 0.0) << "zero must read as +0";
}

// Digits on one side of the point are enough, as in "-.5" and "5.", and leading zeros do not
// change the base: "007" is 7.
INSTANTIATE_TEST_SUITE_P(Forme, LetturaNumero,
                         testing::Values(Lettura{u"1.23", 1.23}, Lettura{u"1E-5", 1e-5},
                                         Lettura{u"5E3", 5000.0}, Lettura{u"-.5", -0.5},
                                         Lettura{u"+7", 7.0}, Lettura{u"1e+3", 1000.0},
                                         Lettura{u"5.", 5.0}, Lettura{u"5.e3", 5000.0},
                                         Lettura{u"007", 7.0}, Lettura{u"0.1", 0.1},
                                         Lettura{u"2.5E-1", 0.25}, Lettura{u"-0.25", -0.25}),
                         NomeDa<TestoLettura>{});

// Reading stops at the first character that cannot continue the number. An exponent with no digits
// is dropped together with its sign, so "2E-" is 2, while "1.5e2.5" takes the exponent 2 and stops
// at the second point, giving 150.
INSTANTIATE_TEST_SUITE_P(CodaIgnorata, LetturaNumero,
                         testing::Values(Lettura{u"1.2.3", 1.2}, Lettura{u"5E3E2", 5000.0},
                                         Lettura{u"7-1", 7.0}, Lettura{u"1e", 1.0},
                                         Lettura{u"2E-", 2.0}, Lettura{u"3e+", 3.0},
                                         Lettura{u"4e-+2", 4.0}, Lettura{u"6+", 6.0},
                                         Lettura{u"1.5e2.5", 150.0}),
                         NomeDa<TestoLettura>{});

// Without a digit in the mantissa the result is zero, not an empty value: "E5" is 0. A zero
// mantissa stays zero however large the exponent, so "0E99999" must not count as too large.
INSTANTIATE_TEST_SUITE_P(SenzaMantissa, LetturaNumero,
                         testing::Values(Lettura{u".", 0.0}, Lettura{u"e", 0.0}, Lettura{u"-", 0.0},
                                         Lettura{u"+", 0.0}, Lettura{u"+-5", 0.0},
                                         Lettura{u"E5", 0.0}, Lettura{u"--", 0.0},
                                         Lettura{u".e5", 0.0}, Lettura{u"-0", 0.0},
                                         Lettura{u"-0.0e7", 0.0}, Lettura{u"0E99999", 0.0},
                                         Lettura{u"-0e999999999999999999999", 0.0}),
                         NomeDa<TestoLettura>{});

// Subnormal values such as -1e-310 are kept and not flushed to zero; zero starts only below what a
// double can hold.
INSTANTIATE_TEST_SUITE_P(
    Estremi, LetturaNumero,
    testing::Values(Lettura{u"1.7976931348623157E308", std::numeric_limits<double>::max()},
                    Lettura{u"4.9E-324", std::numeric_limits<double>::denorm_min()},
                    Lettura{u"-1e-310", -1e-310},
                    // below the double range: zero, whatever the sign
                    Lettura{u"1E-400", 0.0}, Lettura{u"-1E-400", 0.0},
                    Lettura{u"1e-99999999999999999999", 0.0},
                    Lettura{u"0.0000000000000000000000000000001e-300", 0.0},
                    // many digits, one large exponent that brings them back into range
                    Lettura{u"100000000000000000000000000000000000000e-38", 1.0}),
    NomeDa<TestoLettura>{});

class LetturaFuoriScala : public testing::TestWithParam<std::u16string> {};

TEST_P(LetturaFuoriScala, IsBeyondTheDoubleRange) { EXPECT_FALSE(LeggiNumero(GetParam())); }

// The value decides, not the exponent alone: "0.001e312" is 1e309, above the largest double of
// about 1.798e308, although its mantissa is small.
INSTANTIATE_TEST_SUITE_P(Troppo, LetturaFuoriScala,
                         testing::Values(u"1E400", u"-1E999", u"1.8e308", u"0.001e312",
                                         u"1e99999999999999999999999999", u"+9e+309"),
                         NomeDa<TestoFuoriScala>{});

TEST(LetturaNumeroLunga, MillionDigitEntriesReadWithoutHarm) {
    EXPECT_FALSE(LeggiNumero(std::u16string(1'000'000, u'9')));
    // This is 10 to the power -1000001, so it reads as zero, whereas the entry below differs from
    // 1 by far less than a double can show and rounds to 1. Comparing the optional with a number
    // also fails if it is empty.
    const std::u16string Piccolo = u"0." + std::u16string(1'000'000, u'0') + u"1";
    EXPECT_EQ(LeggiNumero(Piccolo), 0.0);
    const std::u16string Uno = u"1." + std::u16string(1'000'000, u'0') + u"1";
    EXPECT_EQ(LeggiNumero(Uno), 1.0);
    EXPECT_EQ(LeggiNumero(std::u16string(1'000'000, u'-')), 0.0);
}

// Exponents longer than any count of digits fits in: 10, 20 and 10 000
// digits, both signs, with and without a zero mantissa, and beside a
// million-digit mantissa. Each still reads as the right end of the range.
TEST(LetturaEsponenteLungo, ReadsTheRightEndWhateverItsLength) {
    // Ten to the millionth power. Even the smallest exponent tried, ten ones or 1111111111, far
    // exceeds a million, so with a minus sign it outweighs these digits and the result is still
    // zero.
    const std::u16string Milione = u"1" + std::u16string(1'000'000, u'0');
    const std::u16string MilioneE = Milione + u"E";
    const std::u16string MilioneEMeno = Milione + u"E-";
    // Ten ones fit in 32 signed bits and ten nines do not; twenty ones exceed 64 signed bits, and
    // twenty nines exceed 64 bits even unsigned. An exponent that wrapped round could land at the
    // wrong end of the range.
    for (const std::size_t Cifre : {10, 20, 10'000}) {
        for (const char16_t Cifra : {u'9', u'1'}) {
            const std::u16string E(Cifre, Cifra);
            const std::string Dove = std::to_string(Cifre) + " digits";
            EXPECT_FALSE(LeggiNumero(u"1E" + E)) << Dove;
            EXPECT_FALSE(LeggiNumero(u"-2.5e+" + E)) << Dove;
            EXPECT_EQ(LeggiNumero(u"1E-" + E), 0.0) << Dove;
            EXPECT_EQ(LeggiNumero(u"-1e-" + E), 0.0) << Dove;
            EXPECT_EQ(LeggiNumero(u"0E" + E), 0.0) << Dove;
            EXPECT_EQ(LeggiNumero(u"-0.000e-" + E), 0.0) << Dove;
            EXPECT_FALSE(LeggiNumero(MilioneE + E)) << Dove;
            EXPECT_EQ(LeggiNumero(MilioneEMeno + E), 0.0) << Dove;
        }
    }
}

TEST(LetturaNumeroLocale, ThePointHoldsUnderACommaLocale) {
    // A null second argument only asks for the current locale. The text is copied at once, because
    // a later setlocale call may overwrite the string returned.
    const char* Prima = std::setlocale(LC_ALL, nullptr);
    const std::string Salvata = Prima != nullptr ? Prima : "C";
    // The name of the Italian settings on glibc, then on Windows.
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "Italian_Italy.1252") == nullptr) {
        // Both attempts failed and a failed setlocale changes nothing, so leaving here needs no
        // restoring.
        GTEST_SKIP() << "no Italian locale is installed";
    }
    EXPECT_EQ(LeggiNumero(u"1.5"), 1.5);
    // The comma ends the number even where the locale makes it the decimal mark, so only the 1 is
    // read.
    EXPECT_EQ(LeggiNumero(u"1,5"), 1.0);
    EXPECT_EQ(ScriviNumero(2.5F, "."), "2.5");
    // The locale belongs to the whole process, so it must be put back for the tests that follow.
    // The checks above are expectations, which do not leave the test when they fail.
    std::setlocale(LC_ALL, Salvata.c_str());
}

struct Scrittura {
    float Valore;
    const char* Atteso;  // with "," as separator
};

// GoogleTest finds this by argument lookup and uses it to print a case. Hexadecimal shows the
// exact float, so 50 and its nearest neighbours can be told apart.
void PrintTo(const Scrittura& S, std::ostream* Uscita) {
    *Uscita << std::hexfloat << S.Valore << " -> " << S.Atteso;
}

std::string TestoScrittura(const Scrittura& S) { return S.Atteso; }

class ScritturaNumero : public testing::TestWithParam<Scrittura> {};

TEST_P(ScritturaNumero, WritesSevenSignificantDigits) {
    EXPECT_EQ(ScriviNumero(GetParam().Valore, ","), GetParam().Atteso);
}

// Trailing zeros are dropped and plain notation runs from 0.0001 to 9999999. The float just above
// 50 is about 50.0000038, which at seven digits is 50.00000 and so prints as "50".
INSTANTIATE_TEST_SUITE_P(
    Piana, ScritturaNumero,
    testing::Values(Scrittura{1.0F / 3.0F, "0,3333333"}, Scrittura{2.5F, "2,5"},
                    Scrittura{-0.5F, "-0,5"}, Scrittura{50.0F, "50"}, Scrittura{0.02F, "0,02"},
                    Scrittura{1234567.0F, "1234567"}, Scrittura{9999999.0F, "9999999"},
                    Scrittura{0.0001F, "0,0001"}, Scrittura{0.00012345678F, "0,0001234568"},
                    Scrittura{123.456F, "123,456"}, Scrittura{-25.0F, "-25"},
                    // a hair off 50 still shows as 50
                    Scrittura{std::nextafter(50.0F, 51.0F), "50"},
                    Scrittura{std::nextafter(50.0F, 0.0F), "50"},
                    // seven-digit rounding that carries through every digit
                    Scrittura{std::nextafter(2.0F, 0.0F), "2"},
                    Scrittura{std::nextafter(0.2F, 0.0F), "0,2"},
                    // just below a power of ten a float is never close enough to carry
                    Scrittura{std::nextafter(10.0F, 0.0F), "9,999999"},
                    Scrittura{std::nextafter(1.0F, 0.0F), "0,9999999"},
                    Scrittura{std::nextafter(1000.0F, 0.0F), "999,9999"}),
    NomeDa<TestoScrittura>{});

// The notation is chosen after rounding: 0.000099999997 becomes 0.0001000000 at seven digits and
// is written plainly, while 0.00009999 stays below the limit and keeps its exponent. The exponent
// carries a sign and at least two digits.
INSTANTIATE_TEST_SUITE_P(
    Esponente, ScritturaNumero,
    testing::Values(Scrittura{1e7F, "1E+07"}, Scrittura{1e-5F, "1E-05"},
                    Scrittura{1.5e-6F, "1,5E-06"}, Scrittura{-2.5e10F, "-2,5E+10"},
                    Scrittura{12345678.0F, "1,234568E+07"},
                    Scrittura{std::nextafter(2e7F, 0.0F), "2E+07"},
                    Scrittura{0.000099999997F, "0,0001"}, Scrittura{0.00009999F, "9,999E-05"},
                    Scrittura{std::numeric_limits<float>::max(), "3,402823E+38"},
                    Scrittura{std::numeric_limits<float>::denorm_min(), "1,401298E-45"}),
    NomeDa<TestoScrittura>{});

// Negative zero is written without its minus sign.
INSTANTIATE_TEST_SUITE_P(Zero, ScritturaNumero,
                         testing::Values(Scrittura{0.0F, "0"}, Scrittura{-0.0F, "0"}),
                         NomeDa<TestoScrittura>{});

TEST(ScritturaSeparatore, UsesTheCallersSeparatorAndNoGrouping) {
    EXPECT_EQ(ScriviNumero(1234.5F, "."), "1234.5");
    EXPECT_EQ(ScriviNumero(1234.5F, ","), "1234,5");
    // This separator takes two bytes in UTF-8, so it has to be inserted as a whole string and not
    // as one char.
    EXPECT_EQ(ScriviNumero(-1.5e-6F, "\u066B"), "-1\u066B5E-06");
}

}  // namespace
