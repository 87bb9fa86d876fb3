// Random lines for the tests that check the calculation from another side:
// entries written out as a user could type them, and read back as numbers.
#pragma once

#include <random>
#include <string>

#include "calcolo/CalcoloLinea.h"

inline std::u16string Testo(double v) {
    const std::string s = std::to_string(v);  // enough digits for the tests
    return {s.begin(), s.end()};
}

inline double Letto(const std::u16string& s) { return std::stod(std::string(s.begin(), s.end())); }

class LineeCasuali {
public:
    struct Intervallo {
        double Da, A;
    };
    LineeCasuali(unsigned long long Seme, Intervallo R, Intervallo X, Intervallo Z0, Intervallo xl)
        : Generatore(Seme),
          Resistenza(R.Da, R.A),
          Reattanza(X.Da, X.A),
          Caratteristica(Z0.Da, Z0.A),
          Lunghezza(xl.Da, xl.A) {}

    calcolo::DatiLinea Prossima() {
        return {Testo(Resistenza(Generatore)), Testo(Reattanza(Generatore)),
                Testo(Caratteristica(Generatore)), Testo(Lunghezza(Generatore))};
    }

private:
    std::mt19937_64 Generatore;
    std::uniform_real_distribution<double> Resistenza, Reattanza, Caratteristica, Lunghezza;
};
