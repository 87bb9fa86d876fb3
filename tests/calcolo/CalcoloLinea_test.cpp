/*
 * Checks calcolo::CalcoloLinea from outside, by the texts and values it returns, the messages it
 * shows and the flag it sets. Refusals are tables of four entries with the expected message, all
 * run through one parameterised test, while computed results have a test for each property of the
 * line. Both go through the fixture's Calcola, which empties the message record first, so what is
 * compared belongs to the latest call only.
 */
#include "calcolo/CalcoloLinea.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <regex>

#include "NomeCaso.h"
#include "Registro.h"

namespace {

using calcolo::DatiLinea;
using calcolo::RisultatiLinea;

// Must stay above the texts that append it: globals of one source file are initialised in the
// order they are defined, and a later definition would be read before it was built.
const std::string FormatoNumeri =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

namespace Testi {
const std::string ReMancante =
    "Hai dimenticato di scrivere la parte reale dell'impedenza di carico in ohm";
const std::string ImMancante =
    "Hai dimenticato di scrivere la parte immaginaria dell'impedenza di carico";
const std::string Z0Mancante =
    "Hai dimenticato di scrivere la impedenza caratteristica della linea in ohm";
const std::string XLMancante = "Hai dimenticato di scrivere il rapporto distanza-lunghezza d'onda";
const std::string ReErrato =
    "Errore di inserimento dati per la parte reale dell'impedenza di carico" + FormatoNumeri;
const std::string ImErrato =
    "Errore di inserimento dati per la parte immaginaria dell'impedenza di carico" + FormatoNumeri;
const std::string Z0Errato =
    "Errore di inserimento dati per la impedenza caratteristica della linea" + FormatoNumeri;
const std::string XLErrato =
    "Errore di inserimento dati per il rapporto distanza-lunghezza d'onda" + FormatoNumeri;
const std::string Z0Nullo = "Zo non può essere 0!";
// Expected for a shorted line at the declared quarter-wave lengths. An infinite impedance reached
// by other loads has the shorter text Infinita, so the two must not be swapped in the tables.
const std::string QuartoDOnda =
    "La lunghezza della linea in cortocircuito è 1/4 di lunghezza d'onda o un suo multiplo! "
    "L'impedenza d'ingresso è infinita e puramente reattiva. Prova con lunghezze di poco "
    "inferiori o superiori.";
const std::string ReGrande =
    "Il numero scritto per la parte reale dell'impedenza di carico è troppo grande! Puoi "
    "scrivere numeri fino a circa 1E308.";
const std::string ImGrande =
    "Il numero scritto per la parte immaginaria dell'impedenza di carico è troppo grande! Puoi "
    "scrivere numeri fino a circa 1E308.";
const std::string Z0Grande =
    "Il numero scritto per la impedenza caratteristica della linea è troppo grande! Puoi "
    "scrivere numeri fino a circa 1E308.";
const std::string XLGrande =
    "Il numero scritto per il rapporto distanza-lunghezza d'onda è troppo grande! Puoi "
    "scrivere numeri fino a circa 1E308.";
const std::string Infinita =
    "L'impedenza d'ingresso è infinita e puramente reattiva! Prova con lunghezze di poco "
    "inferiori o superiori.";
const std::string Nulla =
    "L'impedenza d'ingresso è nulla, quindi l'ammettenza è infinita! Prova con lunghezze di "
    "poco inferiori o superiori.";
const std::string FuoriLimiti =
    "I risultati escono dai limiti di calcolo del programma! Prova con valori meno estremi o "
    "con lunghezze di poco inferiori o superiori.";
}  // namespace Testi

// Eight texts in the order Re Zn, Im Zn, Re Z, Im Z, Re Y, Im Y, Re Yn, Im Yn.
using Testi8 = std::array<std::string, 8>;

// Reads the fields through the table of member pointers, so the order of the texts is the table's
// order. at() throws if the table holds fewer than eight rows.
Testi8 TestiDi(const RisultatiLinea& R) {
    Testi8 Testi;
    for (std::size_t i = 0; i < Testi.size(); ++i) {
        Testi[i] = (R.*calcolo::CampiRisultato.at(i).Campo).Testo;
    }
    return Testi;
}

class Calcolo : public testing::Test {
protected:
    // The flag is left as the previous call set it, unlike the messages, so a test can follow it
    // across calls. GoogleTest builds a new fixture for each test, where it starts again from 0.
    calcolo::EsitoCalcolo Calcola(const DatiLinea& Dati, std::string_view Separatore = ",") {
        Reg.Messaggi.clear();
        return calcolo::CalcoloLinea(Dati, Bandierina, Reg.Mostra(), Separatore);
    }
    // A refusal shows exactly this one message and gives no results.
    void AttendiRifiuto(const DatiLinea& Dati, const std::string& Messaggio) {
        // Comparing the whole list also catches a second message after the right one, which
        // looking at the first alone would miss.
        const auto Esito = Calcola(Dati);
        EXPECT_FALSE(Esito.has_value());
        EXPECT_EQ(Reg.Messaggi, std::vector<std::string>{Messaggio});
    }
    // For entries that must be accepted. A refusal is reported here, with the first message shown,
    // and the eight empty texts returned then fail the caller's comparison as well, without
    // reading an empty result.
    Testi8 AttendiRisultati(const DatiLinea& Dati, std::string_view Separatore = ",") {
        const auto Esito = Calcola(Dati, Separatore);
        EXPECT_TRUE(Reg.Messaggi.empty()) << Reg.Primo();
        if (!Esito) {
            ADD_FAILURE() << "refused";
            return {};
        }
        return TestiDi(*Esito);
    }
    Registro Reg;
    std::int16_t Bandierina = 0;
};

// The message is held by address, so it must be a string that outlives the cases, as the constants
// in Testi do.
struct Rifiuto {
    DatiLinea Dati;
    const std::string* Messaggio;
};

// A short printable form of an entry, for the names of the cases.
std::string Ascii(const std::u16string& s) {
    std::string Breve;
    // The cut keeps a very long entry from flooding the output; substr accepts a string shorter
    // than 24.
    for (const char16_t c : s.substr(0, 24)) {
        // Counts UTF-16 units, so a character outside the basic plane gives two question marks.
        Breve += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return s.size() > 24 ? Breve + "..." : Breve;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rifiuto;
// otherwise a failing case would not be printed as its four entries.
void PrintTo(const Rifiuto& R, std::ostream* Uscita) {
    *Uscita << Ascii(R.Dati.ReZL) << " | " << Ascii(R.Dati.ImZL) << " | " << Ascii(R.Dati.Z0)
            << " | " << Ascii(R.Dati.XL);
}

// Empty entries keep their underscores, so the position of a gap still shows: 50, 10, 0 and an
// empty length give "50_10_0_".
std::string TestoRifiuto(const Rifiuto& R) {
    return Ascii(R.Dati.ReZL) + "_" + Ascii(R.Dati.ImZL) + "_" + Ascii(R.Dati.Z0) + "_" +
           Ascii(R.Dati.XL);
}

class CalcoloRifiuti : public Calcolo, public testing::WithParamInterface<Rifiuto> {};

// The entries after the failing one are often wrong too, which is what shows that the checks stop
// at the first.
TEST_P(CalcoloRifiuti, ShowsOnlyTheFirstFailingCheck) {
    AttendiRifiuto(GetParam().Dati, *GetParam().Messaggio);
}

// The rows move the first fault along the entries: "50 ohm" with three empty entries must report
// only the format of the real part, and only once 50, 10 and 50 have passed is the missing length
// reported.
INSTANTIATE_TEST_SUITE_P(OrdineDeiControlli, CalcoloRifiuti,
                         testing::Values(Rifiuto{{u"", u"", u"", u""}, &Testi::ReMancante},
                                         Rifiuto{{u"50 ohm", u"", u"", u""}, &Testi::ReErrato},
                                         Rifiuto{{u"50", u"", u"", u""}, &Testi::ImMancante},
                                         Rifiuto{{u"50", u"j10", u"", u""}, &Testi::ImErrato},
                                         Rifiuto{{u"50", u"10", u"", u""}, &Testi::Z0Mancante},
                                         Rifiuto{{u"50", u"10", u"50,0", u""}, &Testi::Z0Errato},
                                         Rifiuto{{u"50", u"10", u"50", u""}, &Testi::XLMancante},
                                         Rifiuto{{u"50", u"10", u"50", u"0.1 "}, &Testi::XLErrato},
                                         // the zero-Z0 test comes before x/λ is looked at
                                         Rifiuto{{u"50", u"10", u"0", u""}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"10", u"0", u"abc"}, &Testi::Z0Nullo},
                                         // but after both parts of the load have passed
                                         Rifiuto{{u"", u"10", u"0", u"0.1"}, &Testi::ReMancante},
                                         Rifiuto{{u"50", u"x", u"0", u"0.1"}, &Testi::ImErrato}),
                         NomeDa<TestoRifiuto>{});

// Different spellings of zero, all refused as zero and not as badly written. "." and "e5" have no
// digits before the exponent yet pass the format check, and 1e-400 is below the smallest double,
// so it becomes 0.
INSTANTIATE_TEST_SUITE_P(Z0Nullo, CalcoloRifiuti,
                         testing::Values(Rifiuto{{u"50", u"0", u"0", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u"0.0", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u"00", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u"-0", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u".", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u"e5", u"0.1"}, &Testi::Z0Nullo},
                                         Rifiuto{{u"50", u"0", u"1e-400", u"0.1"},
                                                 &Testi::Z0Nullo}),
                         NomeDa<TestoRifiuto>{});

// The length is recognised by value, not by spelling: .25 and 2.5E-1 are caught like 0.25. A load
// of -0 still counts as a short, and a negative characteristic impedance changes nothing. The row
// ending in "xyz" shows that the format check comes before this one.
INSTANTIATE_TEST_SUITE_P(
    QuartoDOnda, CalcoloRifiuti,
    testing::Values(Rifiuto{{u"0", u"0", u"50", u"0.25"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"50", u"0.75"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"50", u"1.25"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"50", u"1.75"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"50", u".25"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"50", u"2.5E-1"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"-0", u"0.0", u"75", u"+0.75xyz"}, &Testi::XLErrato},
                    Rifiuto{{u"-0", u"0.0", u"75", u"+0.75"}, &Testi::QuartoDOnda},
                    Rifiuto{{u"0", u"0", u"-50", u"1.250"}, &Testi::QuartoDOnda}),
    NomeDa<TestoRifiuto>{});

// Open cases of the arithmetic: each ends in its own message, never in a
// result that is infinite, not a number or silently wrong.
INSTANTIATE_TEST_SUITE_P(
    Limiti, CalcoloRifiuti,
    testing::Values(Rifiuto{{u"1E400", u"", u"", u""}, &Testi::ReGrande},
                    Rifiuto{{u"1", u"-1E999", u"", u""}, &Testi::ImGrande},
                    Rifiuto{{u"1", u"1", u"1e309", u""}, &Testi::Z0Grande},
                    Rifiuto{{u"1", u"1", u"50", u"9e99999"}, &Testi::XLGrande},
                    // a short seen at the load itself: Z(x) = 0
                    Rifiuto{{u"0", u"0", u"50", u"0"}, &Testi::Nulla},
                    // X·t equal to Z0, so c = d = 0 (tan of π′/4 is a hair above 1)
                    Rifiuto{{u"0", u"0.99999999979489651", u"1", u"0.125"}, &Testi::Infinita},
                    // results beyond single precision
                    Rifiuto{{u"1e300", u"0", u"1", u"0"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1e39", u"0", u"1", u"0"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1e-39", u"0", u"1", u"0"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1e-45", u"0", u"1", u"0"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1e-35", u"0", u"1e5", u"0"}, &Testi::FuoriLimiti},
                    // an impedance that rounds to zero in single precision
                    Rifiuto{{u"1e-39", u"0", u"1e39", u"0"}, &Testi::Nulla},
                    // non-finite intermediates
                    Rifiuto{{u"1e308", u"1e308", u"1e-308", u"0.1"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1", u"1", u"50", u"1e308"}, &Testi::FuoriLimiti},
                    Rifiuto{{u"1e200", u"0", u"1", u"0.1"}, &Testi::FuoriLimiti}),
    NomeDa<TestoRifiuto>{});

// With the load equal to the line the length drops out: 50/50 is 1 and 1/50 is 0.02 at every
// length. 0.25 and 1.75 are included because a shorted line is refused there, and this load must
// not be.
TEST_F(Calcolo, MatchedLoadGivesTheLineItself) {
    for (const char16_t* XL : {u"0.3", u"0", u"0.25", u"1.75", u"7.1"}) {
        EXPECT_EQ(AttendiRisultati({u"50", u"0", u"50", XL}),
                  (Testi8{"1", "0", "50", "0", "0,02", "0", "1", "0"}));
    }
    // The separator changes the texts only: the same 1/50 is now written with a point.
    EXPECT_EQ(AttendiRisultati({u"50", u"0", u"50", u"0.3"}, "."),
              (Testi8{"1", "0", "50", "0", "0.02", "0", "1", "0"}));
}

// The inverse of 50 + j0 has the imaginary part -0/2500, which is a negative zero in floating
// point; its text must not carry the sign.
TEST_F(Calcolo, MatchedLoadKeepsANegativeZeroAdmittanceOutOfSight) {
    const auto Esito = Calcola({u"50", u"0", u"50", u"0.3"});
    // ASSERT ends the test here on a refusal, before the empty result is read below.
    ASSERT_TRUE(Esito);
    EXPECT_EQ(Esito->ImY.Testo, "0");
}

// An eighth of a wave is an angle of 45 degrees with tangent 1, so the short becomes j50. Its
// inverse is -j0.02, and multiplied by 50 it is -j1.
TEST_F(Calcolo, ShortedLineAtAnEighthWaveIsAnInductance) {
    EXPECT_EQ(AttendiRisultati({u"0", u"0", u"50", u"0.125"}),
              (Testi8{"0", "1", "0", "50", "0", "-0,02", "0", "-1"}));
}

// 2.25 is also an odd number of quarter waves, but it is not among the lengths refused by name.
// The ten-digit pi puts the angle about 2e-9 off the pole, so the tangent is near 5e8 and the
// reactance near 3e10. The pattern leaves room for the sign and one power of ten either way.
TEST_F(Calcolo, ShortedLineBeyondTheFourDeclaredLengthsIsComputed) {
    const auto Esito = Calcola({u"0", u"0", u"50", u"2.25"});
    ASSERT_TRUE(Esito) << Reg.Primo();
    EXPECT_EQ(Esito->ReZ.Testo, "0");
    EXPECT_EQ(Esito->ReZn.Testo, "0");
    EXPECT_TRUE(std::regex_match(Esito->ImZ.Testo, std::regex(R"(-?\d(,\d+)?E\+(09|10|11))")))
        << Esito->ImZ.Testo;
    EXPECT_GT(std::fabs(Esito->ImZ.Valore), 1e9F);
}

// The tangent is 0 at length 0 and about 4e-10 at half a wave, too small to show in the texts.
// Only indexes 2 and 3, Re Z and Im Z, are compared.
TEST_F(Calcolo, HalfWaveRepeatsTheLoad) {
    for (const char16_t* XL : {u"0", u"0.5"}) {
        const auto T = AttendiRisultati({u"100", u"50", u"50", XL});
        EXPECT_EQ(T[2], "100");
        EXPECT_EQ(T[3], "50");
    }
}

// A quarter wave gives 50 squared over 100, that is 25. The ten-digit pi leaves a reactance of
// about 8e-9 ohm, so the bounds fail both if it is rounded away and if it grows.
TEST_F(Calcolo, QuarterWaveInvertsAResistiveLoadWithTheTenDigitPi) {
    const auto Esito = Calcola({u"100", u"0", u"50", u"0.25"});
    ASSERT_TRUE(Esito);
    EXPECT_EQ(Esito->ReZ.Testo, "25");
    EXPECT_EQ(Esito->ReZn.Testo, "0,5");
    // not zero, because π′ is not π
    EXPECT_GT(std::fabs(Esito->ImZ.Valore), 1e-9F);
    EXPECT_LT(std::fabs(Esito->ImZ.Valore), 1e-7F);
    EXPECT_TRUE(std::regex_match(Esito->ImZ.Testo, std::regex(R"(-?\d(,\d+)?E-0[89])")))
        << Esito->ImZ.Testo;
}

// The two signs cancel in the normalised values, -50/-50 being 1, but stay in the impedance and in
// its inverse, -0.02.
TEST_F(Calcolo, NegativeEntriesAreComputedLikeAnyOther) {
    EXPECT_EQ(AttendiRisultati({u"-50", u"0", u"-50", u"-0.3"}),
              (Testi8{"1", "0", "-50", "0", "-0,02", "0", "1", "0"}));
}

TEST_F(Calcolo, ResultsAreSinglePrecisionRoundedWhereStored) {
    // 30 + j40 on 75 ohm at 0.1, worked out apart, step by step, with a
    // float rounding at each stored value. Each step's rounding shows: Re Z
    // from the rounded Re Zn, not from the double quotient, would be
    // 0x1.8ee56ep+6; Im Y from the double Z(x), -0x1.47c8b2p-8; Re Yn as the
    // inverse of Zn(x), 0x1.6629a8p-2.
    const auto Esito = Calcola({u"30", u"40", u"75", u"0.1"});
    ASSERT_TRUE(Esito);
    // Hexadecimal literals give each float bit for bit, so the comparison can be exact. The order
    // is that of the result table: the first value is about 1.33, and the third, about 99.7, is 75
    // times as large.
    const std::array Attesi{0x1.546434p+0F, 0x1.6d1002p+0F,  0x1.8ee56cp+6F, 0x1.abcec2p+6F,
                            0x1.31a1d6p-8F, -0x1.47c8b4p-8F, 0x1.6629a6p-2F, -0x1.801f32p-2F};
    for (std::size_t i = 0; i < calcolo::CampiRisultato.size(); ++i) {
        const auto& [Campo, Nome] = calcolo::CampiRisultato.at(i);
        EXPECT_EQ(((*Esito).*Campo).Valore, Attesi.at(i)) << Nome;
    }
}

// The accepted call comes second to show that the flag is written again, and does not stay at 1
// after a refusal.
TEST_F(Calcolo, FlagIsTheLastEntryChecksVerdict) {
    Calcola({u"", u"", u"", u""});
    EXPECT_EQ(Bandierina, 1);
    Calcola({u"50", u"0", u"50", u"0.3"});
    EXPECT_EQ(Bandierina, 0);
}

// Length alone is no reason for refusal: each huge entry gets the verdict that its value or its
// characters deserve.
TEST_F(Calcolo, MillionCharacterEntriesEndInAMessage) {
    // A million ones are a well-formed number far above the largest double, so the message is
    // about size and not format.
    const std::u16string Cifre(1'000'000, u'1');
    AttendiRifiuto({Cifre, u"0", u"50", u"0.1"}, Testi::ReGrande);
    // Full-width digits are digits in Unicode, but the format check does not take them.
    std::u16string Misto(1'000'000, u'\uFF11');
    AttendiRifiuto({u"50", Misto, u"50", u"0.1"}, Testi::ImErrato);
    // Well formed and not zero as written, but about 1e-1000001, which a double can hold only as
    // 0.
    const std::u16string Zeri = u"0." + std::u16string(1'000'000, u'0') + u"1";
    AttendiRifiuto({u"50", u"0", Zeri, u"0.1"}, Testi::Z0Nullo);
    // A run of minus signs passes as a number. It is used as the length of a matched line, where
    // the results are the same whatever value it is read as.
    const std::u16string Segni(1'000'000, u'-');
    EXPECT_EQ(AttendiRisultati({u"50", u"0", u"50", Segni}),
              (Testi8{"1", "0", "50", "0", "0,02", "0", "1", "0"}));
}

}  // namespace
