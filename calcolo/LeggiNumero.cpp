#include "LeggiNumero.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace calcolo {

namespace {

bool Cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

bool Segno(char16_t c) { return c == u'+' || c == u'-'; }

// An exponent this large already settles which end of the range was left,
// so the digits beyond it need not be added up. Counts are 64-bit whatever
// the machine's long, so no sum below can overflow.
constexpr std::int64_t LimiteEsponente = 1'000'000'000;

}  // namespace

std::optional<double> LeggiNumero(std::u16string_view Testo) {
    const std::size_t n = Testo.size();
    std::size_t i = 0;
    // The leading number in ASCII, sign left out: on the stack when short,
    // as typed numbers are, in a string only for a very long entry.
    std::array<char, 64> Corto;  // written before read
    std::string Lungo;
    char* Numero = Corto.data();
    if (n + 2 > Corto.size()) {
        Lungo.resize(n + 2);
        Numero = Lungo.data();
    }
    std::size_t Lunghezza = 0;

    const bool Negativo = i < n && Testo[i] == u'-';
    if (i < n && Segno(Testo[i])) {
        ++i;
    }

    // Decimal order of the first significant digit, needed only to tell an
    // overflow from an underflow.
    std::int64_t CifreIntere = 0;   // integer digits from the first non-zero one
    std::int64_t ZeriFrazione = 0;  // zeros between the point and the first non-zero
    bool NonZero = false;
    bool Mantissa = false;
    bool Punto = false;
    for (; i < n; ++i) {
        const char16_t c = Testo[i];
        if (c == u'.' && !Punto) {
            Punto = true;
        } else if (Cifra(c)) {
            Mantissa = true;
            NonZero = NonZero || c != u'0';
            if (!Punto && NonZero) {
                ++CifreIntere;
            } else if (Punto && !NonZero) {
                ++ZeriFrazione;
            }
        } else {
            break;
        }
        Numero[Lunghezza++] = static_cast<char>(c);
    }
    if (!Mantissa || !NonZero) {
        return 0.0;
    }
    std::int64_t Ordine = CifreIntere > 0 ? CifreIntere - 1 : -(ZeriFrazione + 1);

    // An exponent counts only with at least one digit; otherwise the marker
    // and its sign are ignored like any other trailing text.
    if (i < n && (Testo[i] == u'e' || Testo[i] == u'E')) {
        std::size_t j = i + 1;
        const bool EspNegativo = j < n && Testo[j] == u'-';
        if (j < n && Segno(Testo[j])) {
            ++j;
        }
        if (j < n && Cifra(Testo[j])) {
            Numero[Lunghezza++] = 'e';
            if (EspNegativo) {
                Numero[Lunghezza++] = '-';
            }
            std::int64_t Esponente = 0;
            for (; j < n && Cifra(Testo[j]); ++j) {
                Numero[Lunghezza++] = static_cast<char>(Testo[j]);
                if (Esponente < LimiteEsponente) {
                    Esponente = Esponente * 10 + (Testo[j] - u'0');
                }
            }
            Ordine += EspNegativo ? -Esponente : Esponente;
        }
    }

    double Valore = 0.0;
    const auto Esito = std::from_chars(Numero, Numero + Lunghezza, Valore);
    if (Esito.ec == std::errc::result_out_of_range) {
        if (Ordine > 0) {
            return std::nullopt;  // beyond the largest double
        }
        return 0.0;  // below the smallest subnormal
    }
    return Negativo ? -Valore : Valore;
}

}  // namespace calcolo
