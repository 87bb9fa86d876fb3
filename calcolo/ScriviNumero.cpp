#include "ScriviNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace calcolo {

namespace {

constexpr int CifreSignificative = 7;
constexpr int OrdineMinimoPiano = -4;
constexpr int OrdineMassimoPiano = 6;

// A result text in a buffer of its own: sign, seven digits, up to four zeros
// and the exponent need at most 16 characters beside the separator.
struct Corto {
    static constexpr std::size_t Riserva = 32;  // the longest separator it takes
    std::array<char, 16 + Riserva> Dati;        // written before read
    std::size_t Lunghezza = 0;
    Corto& operator+=(char c) {
        Dati[Lunghezza++] = c;
        return *this;
    }
    Corto& operator+=(std::string_view Pezzo) {
        std::copy(Pezzo.begin(), Pezzo.end(),
                  Dati.begin() + static_cast<std::ptrdiff_t>(Lunghezza));
        Lunghezza += Pezzo.size();
        return *this;
    }
    void append(std::size_t Quanti, char c) {
        std::fill_n(Dati.begin() + static_cast<std::ptrdiff_t>(Lunghezza), Quanti, c);
        Lunghezza += Quanti;
    }
    void append(const char* Da, const char* A) {
        *this += std::string_view(Da, static_cast<std::size_t>(A - Da));
    }
};

// The text itself, into a string or a buffer on the stack.
template <typename Uscita>
void Componi(Uscita& Testo, bool Negativo, std::string_view Cifre, int Ordine,
             std::string_view Separatore) {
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
        return;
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
}

}  // namespace

std::string ScriviNumero(float Valore, std::string_view Separatore) {
    if (Valore == 0.0F) {
        return "0";  // negative zero too
    }
    // Correctly rounded to seven digits from the exact value (the same as
    // the value widened to double), so a carry such as 1.99999988 -> 2 is
    // already in the exponent.
    std::array<char, 32> Buffer;  // written before read
    const auto Esito = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Valore,
                                     std::chars_format::scientific, CifreSignificative - 1);
    const std::string_view Scientifico(Buffer.data(),
                                       static_cast<std::size_t>(Esito.ptr - Buffer.data()));
    const bool Negativo = Scientifico.front() == '-';
    // Always [-]d.dddddde±XX for a finite value.
    const std::size_t Inizio = Negativo ? 1 : 0;
    const std::size_t PosE = Inizio + CifreSignificative + 1;
    if (Scientifico.size() <= PosE + 2 || Scientifico[PosE] != 'e') {
        return std::string(Scientifico);  // not finite: callers never pass one
    }

    // The seven digits without the point, trailing zeros dropped.
    std::array<char, CifreSignificative> Mantissa{};
    Mantissa[0] = Scientifico[Inizio];
    std::copy_n(Scientifico.begin() + static_cast<std::ptrdiff_t>(Inizio) + 2,
                CifreSignificative - 1, Mantissa.begin() + 1);
    std::size_t Quante = Mantissa.size();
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

    if (Separatore.size() <= Corto::Riserva) {
        Corto Testo;
        Componi(Testo, Negativo, Cifre, Ordine, Separatore);
        return {Testo.Dati.data(), Testo.Lunghezza};
    }
    std::string Testo;
    Componi(Testo, Negativo, Cifre, Ordine, Separatore);
    return Testo;
}

}  // namespace calcolo
