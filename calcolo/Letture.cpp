// The readings beside the results: polar forms, reflection coefficient,
// standing-wave ratio and return loss, in double precision from the values
// the window shows.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "LeggiNumero.h"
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

// "a + j b U = m U ∠ φ°", the angle left out where the magnitude is 0.
std::string DueForme(const std::string& Nome, Complesso v, const std::string& Unita,
                     std::string_view Sep) {
    const std::string u = Unita.empty() ? "" : " " + Unita;
    std::string Testo = Nome + " = " + Quattro(v.Re, Sep) + (v.Im < 0 ? " − j " : " + j ") +
                        Quattro(std::abs(v.Im), Sep) + u;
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
    double Angolo;  // degrees; meaningless where the modulus is 0 or infinite
};

// Γ = (Z − Z0) / (Z + Z0). Scaled first, since Γ does not change with the
// scale: no sum can overflow, no tiny denominator vanish.
Riflessione Gamma(Complesso Z, double Z0) {
    const double Scala = std::max({std::abs(Z.Re), std::abs(Z.Im), std::abs(Z0)});
    const double a = Z.Re / Scala;
    const double b = Z.Im / Scala;
    const double z = Z0 / Scala;
    const double Sopra = std::hypot(a - z, b);
    const double Sotto = std::hypot(a + z, b);
    const double Modulo = Sotto == 0 ? 0 : Sopra / Sotto;
    if (Sotto == 0 || !std::isfinite(Modulo)) {  // a zero or vanishing denominator
        return {true, 0, 0};
    }
    return {false, Modulo, Normalizza((std::atan2(b, a - z) - std::atan2(b, a + z)) * Gradi)};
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

// ROS and return loss, the same all along a lossless line: from the load's Γ.
std::string TestoOnde(const Riflessione& G, std::string_view Sep) {
    if (G.Infinito) {
        return "ROS non definito\nPerdita di ritorno non definita";
    }
    std::string Ros;
    if (G.Modulo < 1) {
        Ros = "ROS = " + Quattro((1 + G.Modulo) / (1 - G.Modulo), Sep);
    } else if (G.Modulo == 1) {
        Ros = "ROS infinito";
    } else {
        Ros = "ROS non definito";
    }
    const std::string Perdita =
        G.Modulo == 0 ? "Perdita di ritorno infinita"
                      : "Perdita di ritorno = " + Quattro(-20 * std::log10(G.Modulo), Sep) + " dB";
    return Ros + "\n" + Perdita;
}

double Numero(const std::u16string& Testo) { return LeggiNumero(Testo).value_or(0); }

Complesso Di(const Risultato& Re, const Risultato& Im) {
    return {static_cast<double>(Re.Valore), static_cast<double>(Im.Valore)};
}

}  // namespace

LettureLinea CalcolaLetture(const DatiLinea& Dati, const RisultatiLinea& Risultati,
                            std::string_view Separatore) {
    const double Z0 = Numero(Dati.Z0);
    const Complesso Z = Di(Risultati.ReZ, Risultati.ImZ);
    const Complesso Zn = Di(Risultati.ReZn, Risultati.ImZn);
    const Riflessione Carico = Gamma({Numero(Dati.ReZL), Numero(Dati.ImZL)}, Z0);
    const std::string Onde = TestoGamma("Γ(x)", Gamma(Z, Z0), Separatore) + "\n" +
                             TestoGamma("Γ(0)", Carico, Separatore) + "\n" +
                             TestoOnde(Carico, Separatore);
    return {DueForme("Z(x)", Z, "Ω", Separatore) + "\n" + Onde,
            DueForme("Y(x)", Di(Risultati.ReY, Risultati.ImY), "S", Separatore),
            DueForme("Zn(x)", Zn, "", Separatore) + "\n" + Onde,
            DueForme("Yn(x)", Di(Risultati.ReYn, Risultati.ImYn), "", Separatore)};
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
