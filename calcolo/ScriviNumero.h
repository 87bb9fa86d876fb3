// Result to text, at the calculation's output edge.
#pragma once

#include <string>
#include <string_view>

namespace calcolo {

// Writes a finite single value with seven significant digits: plain for
// decimal exponents -4 to 6, otherwise as 1.5E-06; -0 as 0; no grouping.
std::string ScriviNumero(float Valore, std::string_view Separatore);

// How a number is written: its significant digits, whether trailing zeros
// stay, the last decimal order written plain (from -4 on, beyond it as
// 1.5E-06), and what stands before a negative value.
struct FormaNumero {
    int Cifre;
    bool ZeriFinali;
    int OrdineMassimoPiano;
    std::string_view Meno;
};

// A finite double written in that form; 0 and -0 as 0. ScriviNumero is the
// form of the results: seven digits, no trailing zeros, plain up to 6, "-".
std::string ScriviCifre(double Valore, const FormaNumero& Forma, std::string_view Separatore);

}  // namespace calcolo
