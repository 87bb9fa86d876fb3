#include "ScriviNumero.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace calcolo {

namespace {

constexpr int CifreSignificative = 7;
constexpr int OrdineMinimoPiano = -4;
constexpr int OrdineMassimoPiano = 6;

}  // namespace

std::string ScriviNumero(float Valore, std::string_view Separatore) {
    if (Valore == 0.0F) {
        return "0";  // negative zero too
    }
    // Correctly rounded to seven digits from the exact value (the same as
    // the value widened to double), so a carry such as 1.99999988 -> 2 is
    // already in the exponent.
    std::array<char, 32> Buffer{};
    const auto Esito = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Valore,
                                     std::chars_format::scientific, CifreSignificative - 1);
    const std::string_view Scientifico(Buffer.data(),
                                       static_cast<std::size_t>(Esito.ptr - Buffer.data()));
    const bool Negativo = Scientifico.front() == '-';
    const std::size_t PosE = Scientifico.find('e');
    if (PosE == std::string_view::npos) {
        return std::string(Scientifico);  // not finite: callers never pass one
    }

    // The seven digits without the point, trailing zeros dropped.
    std::array<char, CifreSignificative> Mantissa{};
    std::size_t Quante = 0;
    for (const char c : Scientifico.substr(0, PosE)) {
        if (c >= '0' && c <= '9' && Quante < Mantissa.size()) {
            Mantissa[Quante++] = c;
        }
    }
    while (Quante > 1 && Mantissa[Quante - 1] == '0') {
        --Quante;
    }
    const std::string_view Cifre(Mantissa.data(), Quante);
    // The exponent is written as e+07 or e-05.
    int Ordine = 0;
    std::from_chars(Scientifico.data() + PosE + 2, Scientifico.data() + Scientifico.size(), Ordine);
    if (Scientifico[PosE + 1] == '-') {
        Ordine = -Ordine;
    }

    std::string Testo;  // short enough to stay inside the string itself
    if (Negativo) {
        Testo += '-';
    }
    if (Ordine >= OrdineMinimoPiano && Ordine <= OrdineMassimoPiano) {
        if (Ordine < 0) {
            Testo += '0';
            Testo += Separatore;
            Testo.append(static_cast<std::size_t>(-Ordine - 1), '0');
            Testo += Cifre;
        } else {
            const auto Intere = static_cast<std::size_t>(Ordine) + 1;
            if (Cifre.size() <= Intere) {
                Testo += Cifre;
                Testo.append(Intere - Cifre.size(), '0');
            } else {
                Testo += Cifre.substr(0, Intere);
                Testo += Separatore;
                Testo += Cifre.substr(Intere);
            }
        }
        return Testo;
    }

    Testo += Cifre.front();
    if (Cifre.size() > 1) {
        Testo += Separatore;
        Testo += Cifre.substr(1);
    }
    Testo += Ordine < 0 ? "E-" : "E+";
    const int Modulo = std::abs(Ordine);
    if (Modulo < 10) {
        Testo += '0';
    }
    std::array<char, 4> Esponente{};
    const auto FineEsponente =
        std::to_chars(Esponente.data(), Esponente.data() + Esponente.size(), Modulo).ptr;
    Testo.append(Esponente.data(), FineEsponente);
    return Testo;
}

}  // namespace calcolo
