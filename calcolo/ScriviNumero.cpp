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

constexpr int OrdineMinimoPiano = -4;
constexpr int CifreMassime = 17;  // all a double has

// A number's text in a buffer of its own: a sign, up to seventeen digits,
// four zeros and the exponent need at most 32 bytes beside the separator.
struct Corto {
    static constexpr std::size_t Riserva = 32;  // the longest separator it takes
    std::array<char, 32 + Riserva> Dati;        // written before read
    std::size_t Lunghezza = 0;
    Corto& operator+=(char c) {
        Dati[Lunghezza++] = c;
        return *this;
    }
    Corto& operator+=(std::string_view Pezzo) {
        std::ranges::copy(Pezzo, Dati.begin() + static_cast<std::ptrdiff_t>(Lunghezza));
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
void Componi(Uscita& Testo, std::string_view Segno, std::string_view Cifre, int Ordine,
             int OrdineMassimoPiano, std::string_view Separatore) {
    Testo += Segno;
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

// Float and double alike: a precision given to std::to_chars rounds the
// exact value, so a float gives the digits of its value widened to double.
template <typename Numero>
std::string Scrivi(Numero Valore, const FormaNumero& Forma, std::string_view Separatore) {
    if (Valore == 0) {
        return "0";  // negative zero too
    }
    // Correctly rounded from the exact value, so a carry such as
    // 1.99999988 -> 2 is already in the exponent.
    std::array<char, 48> Buffer;  // written before read
    const int Quante = std::clamp(Forma.Cifre, 1, CifreMassime);
    const auto Esito = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Valore,
                                     std::chars_format::scientific, Quante - 1);
    const std::string_view Scientifico(Buffer.data(),
                                       static_cast<std::size_t>(Esito.ptr - Buffer.data()));
    const bool Negativo = Scientifico.front() == '-';
    // Always [-]d.ddde±XX for a finite value, the point only after a first
    // digit that has others behind it.
    const std::size_t Inizio = Negativo ? 1 : 0;
    const std::size_t PosE = Inizio + static_cast<std::size_t>(Quante) + (Quante > 1 ? 1 : 0);
    if (Scientifico.size() <= PosE + 2 || Scientifico[PosE] != 'e') {
        return std::string(Scientifico);  // not finite: callers never pass one
    }

    // The digits without the point, trailing zeros dropped unless kept.
    std::array<char, CifreMassime> Mantissa{};
    Mantissa[0] = Scientifico[Inizio];
    std::copy_n(Scientifico.begin() + static_cast<std::ptrdiff_t>(Inizio) + 2, Quante - 1,
                Mantissa.begin() + 1);
    auto Lunghe = static_cast<std::size_t>(Quante);
    while (!Forma.ZeriFinali && Lunghe > 1 && Mantissa[Lunghe - 1] == '0') {
        --Lunghe;
    }
    const std::string_view Cifre(Mantissa.data(), Lunghe);
    // The exponent is written as e+07, e-05 or e+100.
    int Ordine = 0;
    std::from_chars(Scientifico.data() + PosE + 2, Scientifico.data() + Scientifico.size(), Ordine);
    if (Scientifico[PosE + 1] == '-') {
        Ordine = -Ordine;
    }

    const std::string_view Segno = Negativo ? Forma.Meno : std::string_view();
    if (Separatore.size() <= Corto::Riserva && Segno.size() <= 4 &&
        Forma.OrdineMassimoPiano <= 10) {
        Corto Testo;
        Componi(Testo, Segno, Cifre, Ordine, Forma.OrdineMassimoPiano, Separatore);
        return {Testo.Dati.data(), Testo.Lunghezza};
    }
    std::string Testo;
    Componi(Testo, Segno, Cifre, Ordine, Forma.OrdineMassimoPiano, Separatore);
    return Testo;
}

}  // namespace

std::string ScriviNumero(float Valore, std::string_view Separatore) {
    return Scrivi(Valore, {7, false, 6, "-"}, Separatore);
}

std::string ScriviCifre(double Valore, const FormaNumero& Forma, std::string_view Separatore) {
    return Scrivi(Valore, Forma, Separatore);
}

}  // namespace calcolo
