#include "calcolo/CalcoloLinea.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "ControlloCasellaTesto.h"
#include "LeggiNumero.h"
#include "Messaggi.h"
#include "ScriviNumero.h"
#include "rapportocomplessi.h"

namespace calcolo {

namespace {

// π as the program has always written it: ten digits, not the nearest double
// to π. The small difference shows in the last digits of some results.
constexpr double PiPrimo = 3.141592654;

struct Casella {
    MembroDati Testo;
    std::string Frase;         // entry empty
    std::string Frase1;        // characters not allowed
    std::string TroppoGrande;  // beyond the double range
};

Casella Descrivi(MembroDati Testo, const std::string& Mancante, const std::string& Nome) {
    return {Testo, "Hai dimenticato di scrivere " + Mancante,
            "Errore di inserimento dati per " + Nome + Messaggi::FormatoNumeri,
            "Il numero scritto per " + Nome +
                " è troppo grande! Puoi scrivere numeri fino a circa 1E308."};
}

const std::array<Casella, 4>& Caselle() {
    static const std::array<Casella, 4> Tabella{
        Descrivi(&DatiLinea::ReZL, "la parte reale dell'impedenza di carico in ohm",
                 "la parte reale dell'impedenza di carico"),
        Descrivi(&DatiLinea::ImZL, "la parte immaginaria dell'impedenza di carico",
                 "la parte immaginaria dell'impedenza di carico"),
        Descrivi(&DatiLinea::Z0, "la impedenza caratteristica della linea in ohm",
                 "la impedenza caratteristica della linea"),
        Descrivi(&DatiLinea::XL, "il rapporto distanza-lunghezza d'onda",
                 "il rapporto distanza-lunghezza d'onda"),
    };
    return Tabella;
}

constexpr std::size_t IndiceZ0 = 2;

bool Finiti(std::initializer_list<double> Valori) {
    for (const double v : Valori) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Rounds to single precision, or nothing when the value would round to an
// infinity (or is not a number). The bound is halfway between the largest
// float and 2^128: from there on, rounding to nearest gives infinity.
std::optional<float> Singolo(double v) {
    if (!(std::fabs(v) < 0x1.ffffffp127)) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

struct Complesso {
    float Re;
    float Im;
};

// Both parts in single precision, or nothing when either would not fit.
std::optional<Complesso> Singoli(double Re, double Im) {
    const auto r = Singolo(Re);
    const auto i = Singolo(Im);
    if (!r || !i) {
        return std::nullopt;
    }
    return Complesso{*r, *i};
}

EsitoCalcolo Rifiuta(const MostraMessaggio& Mostra, const std::string& Messaggio) {
    Mostra(Messaggio);
    return std::nullopt;
}

}  // namespace

EsitoCalcolo CalcoloLinea(const DatiLinea& Dati, std::int16_t& Bandierina,
                          const MostraMessaggio& Mostra, std::string_view Separatore,
                          MembroDati* Rifiutata) {
    MembroDati Nessuna = nullptr;
    MembroDati& Voce = Rifiutata != nullptr ? *Rifiutata : Nessuna;
    Voce = nullptr;
    std::array<double, 4> Valori{};
    for (std::size_t k = 0; k < Caselle().size(); ++k) {
        const Casella& C = Caselle()[k];
        ControlloCasellaTesto(Dati.*C.Testo, C.Frase, C.Frase1, Bandierina, Mostra);
        if (Bandierina == 1) {
            Voce = C.Testo;
            return std::nullopt;
        }
        const std::optional<double> Letto = LeggiNumero(Dati.*C.Testo);
        if (!Letto) {
            Voce = C.Testo;
            return Rifiuta(Mostra, C.TroppoGrande);
        }
        Valori[k] = *Letto;
        if (k == IndiceZ0 && *Letto == 0.0) {
            Voce = C.Testo;
            return Rifiuta(Mostra, Messaggi::Z0Nullo);
        }
    }
    const auto [R, X, Z0, xl] = Valori;

    const double bx = (2 * PiPrimo) * xl;
    // Exact comparisons on purpose: only these four lengths are declared
    // infinite, the ones whose products with π′ land on the same doubles.
    if (R == 0 && X == 0 &&
        (bx == PiPrimo / 2 || bx == (3 * PiPrimo) / 2 || bx == 2.5 * PiPrimo ||
         bx == 3.5 * PiPrimo)) {
        Voce = &DatiLinea::XL;
        return Rifiuta(Mostra, Messaggi::QuartoDOnda);
    }

    const double rn = R / Z0;
    const double xn = X / Z0;
    const double t = std::tan(bx);
    const double a = rn;
    const double b = xn + t;
    const double c = 1 - xn * t;
    const double d = rn * t;
    const double Denominatore = std::pow(c, 2) + std::pow(d, 2);
    if (!Finiti({bx, rn, xn, t, a, b, c, d, Denominatore})) {
        return Rifiuta(Mostra, Messaggi::FuoriLimiti);
    }
    if (Denominatore == 0) {
        return Rifiuta(Mostra, Messaggi::ImpedenzaInfinita);
    }
    double Reale = 0;
    double Immaginaria = 0;
    rapportocomplessi(a, b, c, d, Reale, Immaginaria);

    const auto Zn = Singoli(Reale, Immaginaria);
    if (!Zn) {
        return Rifiuta(Mostra, Messaggi::FuoriLimiti);
    }
    // Each stage works on the rounded values of the one before.
    const auto Z = Singoli(Zn->Re * Z0, Zn->Im * Z0);
    if (!Z) {
        return Rifiuta(Mostra, Messaggi::FuoriLimiti);
    }
    const double m =
        std::pow(static_cast<double>(Z->Re), 2) + std::pow(static_cast<double>(Z->Im), 2);
    if (m == 0) {
        return Rifiuta(Mostra, Messaggi::ImpedenzaNulla);
    }
    const auto Y = Singoli(Z->Re / m, -Z->Im / m);
    if (!Y) {
        return Rifiuta(Mostra, Messaggi::FuoriLimiti);
    }
    const auto Yn = Singoli(Y->Re * Z0, Y->Im * Z0);
    if (!Yn) {
        return Rifiuta(Mostra, Messaggi::FuoriLimiti);
    }

    const auto Scrivi = [Separatore](float v) { return Risultato{v, ScriviNumero(v, Separatore)}; };
    return RisultatiLinea{.ReZn = Scrivi(Zn->Re),
                          .ImZn = Scrivi(Zn->Im),
                          .ReZ = Scrivi(Z->Re),
                          .ImZ = Scrivi(Z->Im),
                          .ReY = Scrivi(Y->Re),
                          .ImY = Scrivi(Y->Im),
                          .ReYn = Scrivi(Yn->Re),
                          .ImYn = Scrivi(Yn->Im),
                          .Linea = {R, X, Z0, bx}};
}

const std::string& RegolaNumeri() { return Messaggi::RegolaNumeri; }

}  // namespace calcolo
