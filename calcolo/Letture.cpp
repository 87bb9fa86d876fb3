// The readings beside the results, in double precision: the polar forms of
// the results on show; the reflection coefficient, standing-wave ratio and
// return loss from the numbers the calculation worked with (the load, the
// line and the distance), which the results only round.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ScriviNumero.h"
#include "calcolo/CalcoloLinea.h"

namespace calcolo {

namespace {

constexpr double Gradi = 180.0 / std::numbers::pi;

// Four significant digits, trailing zeros kept (6,990): plain for decimal
// exponents -4 to 3, otherwise as 1,235E+05; a true minus sign, as in print.
std::string Quattro(double v, std::string_view Separatore) {
    return ScriviCifre(v, {4, true, 3, "\u2212"}, Separatore);
}

struct Complesso {
    double Re, Im;
};

// An angle in degrees, from -180 (excluded) to 180.
double Normalizza(double Angolo) {
    Angolo = std::remainder(Angolo, 360.0);
    return Angolo <= -180.0 ? Angolo + 360.0 : Angolo;
}

std::string ConUnita(const std::string& Unita) { return Unita.empty() ? "" : " " + Unita; }

// "a + j b U".
std::string Rettangolare(const std::string& Nome, Complesso v, const std::string& Unita,
                         std::string_view Sep) {
    return Nome + " = " + Quattro(v.Re, Sep) + (v.Im < 0 ? " − j " : " + j ") +
           Quattro(std::abs(v.Im), Sep) + ConUnita(Unita);
}

// "a + j b U = m U ∠ φ°", the angle left out where the magnitude is 0.
std::string DueForme(const std::string& Nome, Complesso v, const std::string& Unita,
                     std::string_view Sep) {
    const std::string u = ConUnita(Unita);
    std::string Testo = Rettangolare(Nome, v, Unita, Sep);
    const double Modulo = std::hypot(v.Re, v.Im);
    Testo += " = " + Quattro(Modulo, Sep) + u;
    if (Modulo != 0) {
        Testo += " ∠ " + Quattro(Normalizza(std::atan2(v.Im, v.Re) * Gradi), Sep) + "°";
    }
    return Testo;
}

struct Riflessione {
    bool Infinito;
    double Modulo;
    double Angolo;   // degrees; meaningless where the modulus is 0 or infinite
    double Residuo;  // 1 − |Γ|², worked out on its own
    int Segno;       // of R·Z0, and so of 1 − |Γ|², even where that underflows
};

// Γ = (Z − Z0) / (Z + Z0) at the load. Scaled first, since Γ does not change
// with the scale: no sum can overflow, no tiny denominator vanish. Beside it
// 1 − |Γ|² = 4·R·Z0 / |Z + Z0|², which keeps its digits where |Γ| is all but
// 1 and 1 − |Γ| would cancel them.
Riflessione Gamma(Complesso Z, double Z0) {
    const double Scala = std::max({std::abs(Z.Re), std::abs(Z.Im), std::abs(Z0)});
    const double a = Z.Re / Scala;
    const double b = Z.Im / Scala;
    const double z = Z0 / Scala;
    const double Sopra = std::hypot(a - z, b);
    const double Sotto = std::hypot(a + z, b);
    const double Modulo = Sotto == 0 ? 0 : Sopra / Sotto;
    if (Sotto == 0 || !std::isfinite(Modulo)) {  // a zero or vanishing denominator
        return {true, 0, 0, 0, 0};
    }
    const int Segno = Z.Re == 0 ? 0 : (Z.Re > 0) == (Z0 > 0) ? 1 : -1;
    return {false, Modulo, Normalizza((std::atan2(b, a - z) - std::atan2(b, a + z)) * Gradi),
            4 * a * z / Sotto / Sotto, Segno};
}

// On a lossless line Γ(x) = Γ(0)·e^(−j2βx): the same modulus, the angle
// turned by twice the electrical distance the results were worked out with,
// so that it agrees with Γ(0) and with Z(x) always. βx is reduced to half a
// turn before it is doubled: twice the largest distances is no double.
Riflessione Lungo(Riflessione G, double bx) {
    G.Angolo = Normalizza(G.Angolo - 2 * std::remainder(bx, std::numbers::pi) * Gradi);
    return G;
}

std::string TestoGamma(const std::string& Nome, const Riflessione& G, std::string_view Sep) {
    if (G.Infinito) {
        return Nome + " infinito";
    }
    if (G.Modulo == 0) {
        return Nome + " = 0";
    }
    return Nome + " = " + Quattro(G.Modulo, Sep) + " ∠ " + Quattro(G.Angolo, Sep) + "°";
}

// The standing-wave ratio, the same all along a lossless line: from the
// load's Γ. Uguale stands between the name and a number: " = " in a reading.
// Decided by the sign of 1 − |Γ|² = 4·R·Z0 / |Z + Z0|², that of R·Z0, which
// is exact where |Γ| itself rounds to 1 and where the quotient underflows:
// below 0 (|Γ| > 1) not defined, 0 (a purely reactive load) infinite, above
// 0 a number, infinite only where that number is beyond the doubles.
std::string TestoRos(const Riflessione& G, std::string_view Sep, const std::string& Uguale) {
    if (G.Infinito || G.Segno < 0) {
        return "ROS non definito";
    }
    if (G.Segno == 0) {
        return "ROS infinito";
    }
    // (1 + |Γ|) / (1 − |Γ|) = (1 + |Γ|)² / (1 − |Γ|²).
    const double Valore = G.Residuo > 0 ? (1 + G.Modulo) * (1 + G.Modulo) / G.Residuo
                                        : std::numeric_limits<double>::infinity();
    return std::isfinite(Valore) ? "ROS" + Uguale + Quattro(Valore, Sep) : "ROS infinito";
}

// ROS and return loss, the same all along a lossless line: from the load's Γ.
std::string TestoOnde(const Riflessione& G, std::string_view Sep) {
    if (G.Infinito) {
        return "ROS non definito\nPerdita di ritorno non definita";
    }
    const std::string Ros = TestoRos(G, Sep, " = ");
    // −20·log10 |Γ|; near |Γ| = 1 as −10·log10(1 − (1 − |Γ|²)), which keeps
    // the digits of a loss of a few thousandths of a decibel or less (and
    // only there, where 1 − |Γ|² is a number between −3 and 1).
    const bool Vicino = G.Modulo >= 0.5 && G.Modulo <= 2;
    const double Perdita =
        Vicino ? -10 * std::log1p(-G.Residuo) / std::numbers::ln10 : -20 * std::log10(G.Modulo);
    const std::string TestoPerdita = G.Modulo == 0
                                         ? "Perdita di ritorno infinita"
                                         : "Perdita di ritorno = " + Quattro(Perdita, Sep) + " dB";
    return Ros + "\n" + TestoPerdita;
}

Complesso Di(const Risultato& Re, const Risultato& Im) {
    return {static_cast<double>(Re.Valore), static_cast<double>(Im.Valore)};
}

}  // namespace

LettureLinea CalcolaLetture(const RisultatiLinea& Risultati, std::string_view Separatore) {
    const LineaLetta& Linea = Risultati.Linea;
    const Complesso Z = Di(Risultati.ReZ, Risultati.ImZ);
    const Complesso Zn = Di(Risultati.ReZn, Risultati.ImZn);
    const Riflessione Carico = Gamma({Linea.R, Linea.X}, Linea.Z0);
    const std::string Onde = TestoGamma("Γ(x)", Lungo(Carico, Linea.bx), Separatore) + "\n" +
                             TestoGamma("Γ(0)", Carico, Separatore) + "\n" +
                             TestoOnde(Carico, Separatore);
    return {DueForme("Z(x)", Z, "Ω", Separatore) + "\n" + Onde,
            DueForme("Y(x)", Di(Risultati.ReY, Risultati.ImY), "S", Separatore),
            DueForme("Zn(x)", Zn, "", Separatore) + "\n" + Onde,
            DueForme("Yn(x)", Di(Risultati.ReYn, Risultati.ImYn), "", Separatore),
            Rettangolare("Z(x)", Z, "Ω", Separatore) + ", " + TestoRos(Carico, Separatore, " ")};
}

const std::string& LetturaDi(const LettureLinea& Letture, MembroRisultato Campo) {
    if (Campo == &RisultatiLinea::ReZ || Campo == &RisultatiLinea::ImZ) {
        return Letture.Z;
    }
    if (Campo == &RisultatiLinea::ReY || Campo == &RisultatiLinea::ImY) {
        return Letture.Y;
    }
    if (Campo == &RisultatiLinea::ReZn || Campo == &RisultatiLinea::ImZn) {
        return Letture.Zn;
    }
    return Letture.Yn;
}

}  // namespace calcolo
