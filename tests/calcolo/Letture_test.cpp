// The readings beside the results: word for word where a person reads them,
// and against an independent complex evaluation over many random lines.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <optional>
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
                                 "Perdita di ritorno = −1,737E-16 dB"},
                    // 1 − |Γ|² underflows to −0 here, its sign that of R·Z0 still.
                    CasoSpeciale{"UnderflowingNegativeResistance", "-1E-320", "1", "1E10", "0",
                                 "Γ(x) = 1,000 ∠ 180,0°\nΓ(0) = 1,000 ∠ 180,0°\nROS non definito\n"
                                 "Perdita di ritorno = 0 dB"}),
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

// ROS and return loss from the load alone: 1 − |Γ|² = 4·R·Z0 / |ZL + Z0|²,
// exact in sign, which says whether |Γ| is below 1 (a ROS, a loss above
// 0 dB), 1 (no ROS, 0 dB) or beyond (neither a ROS nor a positive loss).
void RosEPerdita(const std::vector<std::string>& Righe, Complesso ZL, double Z0) {
    const double Somma = std::abs(ZL + Z0);
    const double Residuo = 4 * (ZL.real() / Somma) * (Z0 / Somma);
    const double Modulo = std::abs((ZL - Z0) / (ZL + Z0));
    const std::string& Ros = Righe[3];
    if (Residuo < 0) {
        EXPECT_EQ(Ros, "ROS non definito");
    } else if (Residuo == 0 || !std::isfinite((1 + Modulo) * (1 + Modulo) / Residuo)) {
        EXPECT_EQ(Ros, "ROS infinito");
    } else {
        ASSERT_EQ(Numeri(Ros).size(), 1U) << Ros;
        Vicino(Numeri(Ros)[0], (1 + Modulo) * (1 + Modulo) / Residuo, Ros);
    }
    const std::string& Perdita = Righe[4];
    if (Modulo == 0) {
        EXPECT_EQ(Perdita, "Perdita di ritorno infinita");
        return;
    }
    ASSERT_EQ(Numeri(Perdita).size(), 1U) << Perdita;
    const double dB = Numeri(Perdita)[0];
    EXPECT_EQ(dB > 0, Residuo > 0) << Perdita;
    Vicino(dB, -10 * std::log1p(-Residuo) / std::log(10.0), Perdita);
}

// Every reading of an accepted line against the results on show and the
// entries, with Γ(x) as the caller works it out.
void Verifica(const calcolo::DatiLinea& D, const calcolo::RisultatiLinea& R, Complesso Gx) {
    const auto L = calcolo::CalcolaLetture(R, ",");
    const double Z0 = Letto(D.Z0);
    const Complesso ZL(Letto(D.ReZL), Letto(D.ImZL));
    const auto RigheZ = Righe(L.Z);
    ASSERT_EQ(RigheZ.size(), 5U) << L.Z;
    DueForme(RigheZ[0], {R.ReZ.Valore, R.ImZ.Valore});
    Gamma(RigheZ[1], Gx);
    Gamma(RigheZ[2], (ZL - Z0) / (ZL + Z0));
    RosEPerdita(RigheZ, ZL, Z0);
    DueForme(L.Y, {R.ReY.Valore, R.ImY.Valore});
    DueForme(Righe(L.Zn)[0], {R.ReZn.Valore, R.ImZn.Valore});
    EXPECT_EQ(Onde(L.Zn), Onde(L.Z));
    DueForme(L.Yn, {R.ReYn.Valore, R.ImYn.Valore});
}

std::optional<calcolo::RisultatiLinea> Calcola(const calcolo::DatiLinea& D) {
    std::int16_t Bandierina = 0;
    Registro Reg;
    return calcolo::CalcoloLinea(D, Bandierina, Reg.Mostra(), ",");
}

// Lines as built: Γ(x) is Γ(0) turned back by twice the electrical length.
TEST(Letture, AgreeWithComplexArithmeticOverRandomLines) {
    LineeCasuali Linee(20261223, {0.5, 1000.0}, {-1000.0, 1000.0}, {10.0, 600.0}, {0.0, 2.0});
    int Provate = 0;
    for (int i = 0; i < 4000; ++i) {
        const calcolo::DatiLinea D = Linee.Prossima();
        const auto Esito = Calcola(D);
        if (!Esito) {
            continue;
        }
        ++Provate;
        const Complesso ZL(Letto(D.ReZL), Letto(D.ImZL));
        const double Z0 = Letto(D.Z0);
        const Complesso G0 = (ZL - Z0) / (ZL + Z0);
        Verifica(D, *Esito, G0 * std::polar(1.0, -4 * 3.14159265358979323846 * Letto(D.XL)));
    }
    EXPECT_GT(Provate, 3900);  // nearly every random line is accepted
}

// Loads from nearly a short to nearly an open, of either sign, on lines up
// to a million wavelengths: Γ(x) is the Γ of the Z(x) on show, and ROS and
// return loss follow the sign of R·Z0.
TEST(Letture, AgreeOverLongLinesAndExtremeLoads) {
    std::mt19937_64 Generatore(20261225);
    std::uniform_real_distribution<double> Esponente(-300.0, 300.0);
    std::uniform_real_distribution<double> Reattanza(-1000.0, 1000.0);
    std::uniform_real_distribution<double> Caratteristica(10.0, 600.0);
    std::uniform_real_distribution<double> Lunghezza(0.0, 1e6);
    std::bernoulli_distribution Negativa(0.5);
    const auto Scritto = [](double v) {
        std::array<char, 32> Testo{};
        const auto Fine = std::to_chars(Testo.begin(), Testo.end(), v).ptr;
        return std::u16string(Testo.begin(), Fine);
    };
    int Provate = 0;
    for (int i = 0; i < 4000; ++i) {
        const double R = (Negativa(Generatore) ? -1 : 1) * std::pow(10.0, Esponente(Generatore));
        const calcolo::DatiLinea D{Scritto(R), Scritto(Reattanza(Generatore)),
                                   Scritto(Caratteristica(Generatore)),
                                   Scritto(Lunghezza(Generatore))};
        const auto Esito = Calcola(D);
        if (!Esito) {
            continue;
        }
        ++Provate;
        const Complesso Z(Esito->ReZ.Valore, Esito->ImZ.Valore);
        const double Z0 = Letto(D.Z0);
        Verifica(D, *Esito, (Z - Z0) / (Z + Z0));
    }
    EXPECT_GT(Provate, 3000);
}

}  // namespace
