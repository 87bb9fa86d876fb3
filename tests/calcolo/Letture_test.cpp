// The readings beside the results: word for word where a person reads them,
// and against an independent complex evaluation over many random lines.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "LineeCasuali.h"
#include "Registro.h"
#include "calcolo/CalcoloLinea.h"

namespace {

using Complesso = std::complex<double>;

std::u16string U16(const std::string& s) { return {s.begin(), s.end()}; }

calcolo::DatiLinea Dati(const std::string& R, const std::string& X, const std::string& Z0,
                        const std::string& x) {
    return {U16(R), U16(X), U16(Z0), U16(x)};
}

// The readings of a calculation that must be accepted.
calcolo::LettureLinea Letture(const calcolo::DatiLinea& D, const std::string& Separatore) {
    std::int16_t Bandierina = 0;
    Registro Reg;
    const auto Esito = calcolo::CalcoloLinea(D, Bandierina, Reg.Mostra(), Separatore);
    EXPECT_TRUE(Esito) << Reg.Primo();
    return Esito ? calcolo::CalcolaLetture(*Esito, Separatore) : calcolo::LettureLinea{};
}

TEST(Letture, ExampleWordForWordWithComma) {
    const auto L = Letture(Dati("100", "50", "50", "0.1"), ",");
    EXPECT_EQ(L.Z,
              "Z(x) = 69,89 − j 55,67 Ω = 89,35 Ω ∠ −38,54°\n"
              "Γ(x) = 0,4472 ∠ −45,43°\n"
              "Γ(0) = 0,4472 ∠ 26,57°\n"
              "ROS = 2,618\n"
              "Perdita di ritorno = 6,990 dB");
    EXPECT_EQ(L.Y, "Y(x) = 0,008754 + j 0,006973 S = 0,01119 S ∠ 38,54°");
    EXPECT_EQ(L.Zn,
              "Zn(x) = 1,398 − j 1,113 = 1,787 ∠ −38,54°\n"
              "Γ(x) = 0,4472 ∠ −45,43°\n"
              "Γ(0) = 0,4472 ∠ 26,57°\n"
              "ROS = 2,618\n"
              "Perdita di ritorno = 6,990 dB");
    EXPECT_EQ(L.Yn, "Yn(x) = 0,4377 + j 0,3487 = 0,5596 ∠ 38,54°");
}

TEST(Letture, PointSeparator) {
    const auto L = Letture(Dati("100", "50", "50", "0.1"), ".");
    EXPECT_EQ(L.Y, "Y(x) = 0.008754 + j 0.006973 S = 0.01119 S ∠ 38.54°");
}

// Each result field's reading is that of its own quantity: the field ReYn
// reads "Yn(x) = ...", both parts of one quantity alike.
TEST(Letture, EachFieldReadsItsOwnQuantity) {
    const auto L = Letture(Dati("100", "50", "50", "0.1"), ",");
    for (const calcolo::CampoRisultato& C : calcolo::CampiRisultato) {
        const std::string Quantita = std::string(C.Nome).substr(2) + "(x) = ";
        EXPECT_EQ(calcolo::LetturaDi(L, C.Campo).rfind(Quantita, 0), 0U) << C.Nome;
    }
}

// The lines below the impedance's own one: Γ(x), Γ(0), ROS, return loss.
std::string Onde(const std::string& Z) { return Z.substr(Z.find('\n') + 1); }

struct CasoSpeciale {
    const char* Nome;
    const char* R;
    const char* X;
    const char* Z0;
    const char* x;
    const char* Atteso;
};

class LettureSpeciali : public testing::TestWithParam<CasoSpeciale> {};

TEST_P(LettureSpeciali, SaidInWords) {
    const CasoSpeciale& C = GetParam();
    const auto L = Letture(Dati(C.R, C.X, C.Z0, C.x), ",");
    EXPECT_EQ(Onde(L.Z), C.Atteso);
    EXPECT_EQ(Onde(L.Zn), C.Atteso);
    // Words, never the C library's "inf" or "nan".
    const std::regex NonNumero(R"(\b(inf|nan)\b)", std::regex::icase);
    for (const std::string* Testo : {&L.Z, &L.Y, &L.Zn, &L.Yn}) {
        EXPECT_FALSE(std::regex_search(*Testo, NonNumero)) << *Testo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LettureSpeciali,
    testing::Values(CasoSpeciale{"Matched", "50", "0", "50", "0.3",
                                 "Γ(x) = 0\nΓ(0) = 0\nROS = 1,000\nPerdita di ritorno infinita"},
                    CasoSpeciale{"ShortAtAnEighthWave", "0", "0", "50", "0.125",
                                 "Γ(x) = 1,000 ∠ 90,00°\nΓ(0) = 1,000 ∠ 180,0°\nROS infinito\n"
                                 "Perdita di ritorno = 0 dB"},
                    CasoSpeciale{"PurelyReactive", "0", "50", "50", "0",
                                 "Γ(x) = 1,000 ∠ 90,00°\nΓ(0) = 1,000 ∠ 90,00°\nROS infinito\n"
                                 "Perdita di ritorno = 0 dB"},
                    CasoSpeciale{"NegativeResistance", "-100", "0", "50", "0",
                                 "Γ(x) = 3,000 ∠ 0°\nΓ(0) = 3,000 ∠ 0°\nROS non definito\n"
                                 "Perdita di ritorno = −9,542 dB"},
                    CasoSpeciale{"NegativeZ0", "100", "0", "-50", "0",
                                 "Γ(x) = 3,000 ∠ 0°\nΓ(0) = 3,000 ∠ 0°\nROS non definito\n"
                                 "Perdita di ritorno = −9,542 dB"},
                    CasoSpeciale{"LoadOfMinusZ0", "-50", "0", "50", "0",
                                 "Γ(x) infinito\nΓ(0) infinito\nROS non definito\n"
                                 "Perdita di ritorno non definita"},
                    CasoSpeciale{"VanishingReactanceOnMinusZ0", "-50", "1E-320", "50", "0",
                                 "Γ(x) infinito\nΓ(0) infinito\nROS non definito\n"
                                 "Perdita di ritorno non definita"},
                    // Γ(x) agrees with Γ(0), whatever single precision makes of Z(x).
                    CasoSpeciale{"MatchedAtAnyDistance", "73.2", "0", "73.2", "0.05",
                                 "Γ(x) = 0\nΓ(0) = 0\nROS = 1,000\nPerdita di ritorno infinita"},
                    CasoSpeciale{"JustBeyondMinusZ0", "-50.1", "0", "50.1", "0",
                                 "Γ(x) infinito\nΓ(0) infinito\nROS non definito\n"
                                 "Perdita di ritorno non definita"},
                    CasoSpeciale{"AlmostMatched", "50.00005", "0", "50", "0.1",
                                 "Γ(x) = 5,000E-07 ∠ −72,00°\nΓ(0) = 5,000E-07 ∠ 0°\nROS = 1,000\n"
                                 "Perdita di ritorno = 126,0 dB"},
                    // 1 − |Γ|² without the cancellation of 1 − |Γ|.
                    CasoSpeciale{"AlmostOpen", "1E16", "0", "50", "0",
                                 "Γ(x) = 1,000 ∠ 0°\nΓ(0) = 1,000 ∠ 0°\nROS = 2,000E+14\n"
                                 "Perdita di ritorno = 8,686E-14 dB"},
                    // On a long line Γ(x) is turned by the distance the results were
                    // worked out with, π′ and all: the Γ of the Z(x) on show,
                    // 69,88549 − j 55,66724 and 69,75809 − j 55,65539.
                    CasoSpeciale{"ThousandWavelengths", "100", "50", "50", "1000.1",
                                 "Γ(x) = 0,4472 ∠ −45,44°\nΓ(0) = 0,4472 ∠ 26,57°\nROS = 2,618\n"
                                 "Perdita di ritorno = 6,990 dB"},
                    CasoSpeciale{"MillionWavelengths", "100", "50", "50", "1000000.1",
                                 "Γ(x) = 0,4472 ∠ −45,53°\nΓ(0) = 0,4472 ∠ 26,57°\nROS = 2,618\n"
                                 "Perdita di ritorno = 6,990 dB"},
                    // |Γ| rounds to 1 here: the ROS follows the sign of R·Z0.
                    CasoSpeciale{"AlmostShort", "1E-20", "0", "50", "0",
                                 "Γ(x) = 1,000 ∠ 180,0°\nΓ(0) = 1,000 ∠ 180,0°\nROS = 5,000E+21\n"
                                 "Perdita di ritorno = 3,474E-21 dB"},
                    CasoSpeciale{"JustBeyondShort", "-1E-20", "0", "50", "0",
                                 "Γ(x) = 1,000 ∠ 180,0°\nΓ(0) = 1,000 ∠ 180,0°\nROS non definito\n"
                                 "Perdita di ritorno = −3,474E-21 dB"},
                    CasoSpeciale{"JustBeyondReactive", "-1E-15", "50", "50", "0",
                                 "Γ(x) = 1,000 ∠ 90,00°\nΓ(0) = 1,000 ∠ 90,00°\nROS non definito\n"
                                 "Perdita di ritorno = −1,737E-16 dB"}),
    [](const testing::TestParamInfo<CasoSpeciale>& Info) { return std::string(Info.param.Nome); });

// The numbers of a reading line after its "=", with the point, signs in front.
std::vector<double> Numeri(std::string Riga) {
    Riga = Riga.substr(Riga.find('=') + 1);
    for (const auto& [Da, A] : std::vector<std::pair<std::string, std::string>>{
             {" − j ", " -"}, {" + j ", " "}, {"−", "-"}, {",", "."}}) {
        for (auto i = Riga.find(Da); i != std::string::npos; i = Riga.find(Da, i + A.size())) {
            Riga.replace(i, Da.size(), A);
        }
    }
    std::vector<double> Trovati;
    static const std::regex Numero(R"(-?\d+(\.\d+)?(E[+-]\d+)?)");
    for (auto i = std::sregex_iterator(Riga.begin(), Riga.end(), Numero);
         i != std::sregex_iterator(); ++i) {
        Trovati.push_back(std::stod(i->str()));
    }
    return Trovati;
}

std::vector<std::string> Righe(const std::string& Testo) {
    std::vector<std::string> Tutte;
    std::size_t Inizio = 0;
    for (auto Fine = Testo.find('\n'); Fine != std::string::npos; Fine = Testo.find('\n', Inizio)) {
        Tutte.push_back(Testo.substr(Inizio, Fine - Inizio));
        Inizio = Fine + 1;
    }
    Tutte.push_back(Testo.substr(Inizio));
    return Tutte;
}

// Four significant digits: within half a unit of the fourth.
void Vicino(double Letto, double Atteso, const std::string& Dove) {
    EXPECT_LE(std::abs(Letto - Atteso), 5.01e-4 * std::abs(Atteso) + 1e-300) << Dove;
}

void VicinoAngolo(double Letto, double Atteso, const std::string& Dove) {
    const double Scarto = std::abs(std::remainder(Letto - Atteso, 360.0));
    EXPECT_LE(Scarto, 5.01e-4 * std::max(std::abs(Atteso), 100.0)) << Dove;
}

double Gradi(Complesso c) { return std::arg(c) * 180.0 / 3.14159265358979323846; }

// "name = a ± j b U = m U ∠ φ°" against the complex value it reads.
void DueForme(const std::string& Riga, Complesso Valore) {
    const auto N = Numeri(Riga);
    ASSERT_EQ(N.size(), 4U) << Riga;
    Vicino(N[0], Valore.real(), Riga);
    Vicino(N[1], Valore.imag(), Riga);
    Vicino(N[2], std::abs(Valore), Riga);
    VicinoAngolo(N[3], Gradi(Valore), Riga);
}

void Gamma(const std::string& Riga, Complesso G) {
    const auto N = Numeri(Riga);
    ASSERT_EQ(N.size(), 2U) << Riga;
    Vicino(N[0], std::abs(G), Riga);
    VicinoAngolo(N[1], Gradi(G), Riga);
}

TEST(Letture, AgreeWithComplexArithmeticOverRandomLines) {
    LineeCasuali Linee(20261223, {0.5, 1000.0}, {-1000.0, 1000.0}, {10.0, 600.0}, {0.0, 2.0});
    int Provate = 0;
    for (int i = 0; i < 4000; ++i) {
        const calcolo::DatiLinea D = Linee.Prossima();
        std::int16_t Bandierina = 0;
        Registro Reg;
        const auto Esito = calcolo::CalcoloLinea(D, Bandierina, Reg.Mostra(), ",");
        if (!Esito) {
            continue;
        }
        ++Provate;
        const auto L = calcolo::CalcolaLetture(*Esito, ",");
        const auto& R = *Esito;
        const double Z0 = Letto(D.Z0);
        const Complesso ZL(Letto(D.ReZL), Letto(D.ImZL));
        const Complesso Z(R.ReZ.Valore, R.ImZ.Valore);
        const Complesso G0 = (ZL - Z0) / (ZL + Z0);

        const auto RigheZ = Righe(L.Z);
        ASSERT_EQ(RigheZ.size(), 5U) << L.Z;
        DueForme(RigheZ[0], Z);
        const double x = Letto(D.XL);
        Gamma(RigheZ[1], G0 * std::polar(1.0, -4 * 3.14159265358979323846 * x));
        Gamma(RigheZ[2], G0);
        const double Modulo = std::abs(G0);
        ASSERT_EQ(Numeri(RigheZ[3]).size(), 1U) << RigheZ[3];
        Vicino(Numeri(RigheZ[3])[0], (1 + Modulo) / (1 - Modulo), RigheZ[3]);
        ASSERT_EQ(Numeri(RigheZ[4]).size(), 1U) << RigheZ[4];
        Vicino(Numeri(RigheZ[4])[0], -20 * std::log10(Modulo), RigheZ[4]);

        DueForme(L.Y, {R.ReY.Valore, R.ImY.Valore});
        DueForme(Righe(L.Zn)[0], {R.ReZn.Valore, R.ImZn.Valore});
        EXPECT_EQ(Onde(L.Zn), Onde(L.Z));
        DueForme(L.Yn, {R.ReYn.Valore, R.ImYn.Valore});
    }
    EXPECT_GT(Provate, 3900);  // nearly every random line is accepted
}

}  // namespace
