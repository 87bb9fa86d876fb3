// Prints the results and readings of many random lines, one line each, with
// the tangent the calculation takes for it: run on two systems, the two tables must
// agree wherever their C libraries' tangents do (confronta-tabelle.sh).
#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LineeCasuali.h"
#include "calcolo/CalcoloLinea.h"

int main(int argc, char* argv[]) {
    const long Casi = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    LineeCasuali Linee(20261225, {0.0, 1000.0}, {-1000.0, 1000.0}, {1.0, 600.0}, {0.0, 2.0});
    for (long i = 0; i < Casi; ++i) {
        const calcolo::DatiLinea Dati = Linee.Prossima();
        std::int16_t Bandierina = 0;
        const auto Esito = calcolo::CalcoloLinea(Dati, Bandierina, [](const std::string&) {});
        // The tangent of the very distance the calculation worked with; none
        // for a refused line.
        if (Esito) {
            const double Tangente = std::tan(Esito->Linea.bx);
            std::printf("%ld\t%016" PRIx64, i, std::bit_cast<std::uint64_t>(Tangente));
        } else {
            std::printf("%ld\t-", i);
        }
        for (const auto* Testo : {&Dati.ReZL, &Dati.ImZL, &Dati.Z0, &Dati.XL}) {
            std::printf("\t%s", std::string(Testo->begin(), Testo->end()).c_str());
        }
        if (!Esito) {
            std::printf("\trifiutato\n");
            continue;
        }
        for (const auto* R : {&Esito->ReZn, &Esito->ImZn, &Esito->ReZ, &Esito->ImZ, &Esito->ReY,
                              &Esito->ImY, &Esito->ReYn, &Esito->ImYn}) {
            std::printf("\t%s", R->Testo.c_str());
        }
        const calcolo::LettureLinea Letture = calcolo::CalcolaLetture(*Esito);
        for (std::string Lettura : {Letture.Z, Letture.Y, Letture.Zn, Letture.Yn}) {
            std::ranges::replace(Lettura, '\n', '|');
            std::printf("\t%s", Lettura.c_str());
        }
        std::printf("\n");
    }
    return 0;
}
