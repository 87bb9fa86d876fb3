// Feeds the calculation four arbitrary entries and checks what any user could
// get back: one message and no results, or eight well-formed result texts,
// their readings, and no message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/CalcoloLinea.h"

namespace {

// Bytes below 0x80 are characters of their own, so entries look typed; a
// higher byte joins the next one into any 16-bit character.
std::u16string Voce(const std::uint8_t* Da, const std::uint8_t* A) {
    std::u16string Testo;
    while (Da < A) {
        if (*Da < 0x80 || Da + 1 == A) {
            Testo.push_back(static_cast<char16_t>(*Da++));
        } else {
            Testo.push_back(static_cast<char16_t>((*Da << 8) | *(Da + 1)));
            Da += 2;
        }
    }
    return Testo;
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// -? digits (separator digits)? (E sign digit digit+)?
bool BenFormato(const std::string& T, const std::string& Separatore) {
    std::size_t i = 0;
    if (i < T.size() && T[i] == '-') {
        ++i;
    }
    const std::size_t Inizio = i;
    while (i < T.size() && Cifra(T[i])) {
        ++i;
    }
    if (i == Inizio) {
        return false;
    }
    if (T.compare(i, Separatore.size(), Separatore) == 0) {
        i += Separatore.size();
        const std::size_t Frazione = i;
        while (i < T.size() && Cifra(T[i])) {
            ++i;
        }
        if (i == Frazione) {
            return false;
        }
    }
    if (i < T.size() && T[i] == 'E') {
        ++i;
        if (i == T.size() || (T[i] != '+' && T[i] != '-')) {
            return false;
        }
        const std::size_t Esponente = ++i;
        while (i < T.size() && Cifra(T[i])) {
            ++i;
        }
        if (i - Esponente < 2) {
            return false;
        }
    }
    return i == T.size();
}

void Verifica(bool Condizione) {
    if (!Condizione) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t Misura) {
    // Four entries separated by zero bytes; the length's parity picks the separator.
    std::vector<std::u16string> Voci;
    const std::uint8_t* Inizio = Dati;
    for (std::size_t i = 0; i <= Misura && Voci.size() < 4; ++i) {
        if (i == Misura || Dati[i] == 0) {
            Voci.push_back(Voce(Inizio, Dati + i));
            Inizio = Dati + i + 1;
        }
    }
    Voci.resize(4);
    const std::string Separatore = Misura % 2 == 0 ? "." : ",";

    std::vector<std::string> Messaggi;
    std::int16_t Bandierina = 0;
    const calcolo::EsitoCalcolo Esito = calcolo::CalcoloLinea(
        {Voci[0], Voci[1], Voci[2], Voci[3]}, Bandierina,
        [&](const std::string& M) { Messaggi.push_back(M); }, Separatore);
    if (!Esito) {
        Verifica(Messaggi.size() == 1 && !Messaggi.front().empty());
        return 0;
    }
    Verifica(Messaggi.empty() && Bandierina == 0);
    const auto& R = *Esito;
    for (const calcolo::CampoRisultato& Campo : calcolo::CampiRisultato) {
        Verifica(BenFormato((R.*Campo.Campo).Testo, Separatore));
    }
    // The readings beside them: never a number the C library could not write.
    const calcolo::LettureLinea L = calcolo::CalcolaLetture(R, Separatore);
    for (const std::string* Lettura : {&L.Z, &L.Y, &L.Zn, &L.Yn}) {
        Verifica(!Lettura->empty() && Lettura->find("nan") == std::string::npos);
        for (auto i = Lettura->find("inf"); i != std::string::npos;
             i = Lettura->find("inf", i + 1)) {
            Verifica(Lettura->compare(i, 6, "infini") == 0);  // the words infinito, infinita
        }
    }
    // ROS and return loss as the sign of R·Z0 says: |Γ| below 1 where it is
    // above 0, 1 where R is 0, beyond 1 where it is below 0.
    const int Segno = R.Linea.R == 0 ? 0 : (R.Linea.R > 0) == (R.Linea.Z0 > 0) ? 1 : -1;
    const std::string Onde = L.Z.substr(L.Z.find("\nROS"));
    const bool Infinito = Onde == "\nROS non definito\nPerdita di ritorno non definita";
    if (Segno < 0) {
        Verifica(Onde.starts_with("\nROS non definito\n"));
    } else if (Segno == 0) {
        Verifica(Onde == "\nROS infinito\nPerdita di ritorno = 0 dB");
    } else {
        Verifica(Onde.starts_with("\nROS = ") || Onde.starts_with("\nROS infinito\n"));
    }
    constexpr std::string_view Perdita = "Perdita di ritorno = ";
    const auto Dove = Onde.find(Perdita);
    if (Dove != std::string::npos && !Infinito) {
        // Its digits' sign: positive only below 1, negative only beyond;
        // 0 where |Γ| is 1 within a double.
        const std::string Valore = Onde.substr(Dove + Perdita.size());
        const bool Zero = Valore == "0 dB";
        const bool Negativa = Valore.starts_with("−");
        Verifica(Zero || (Negativa ? Segno < 0 : Segno > 0));
    }
    return 0;
}
