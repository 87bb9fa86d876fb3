// Checks the line formula from another side: the textbook impedance
// transformation in complex arithmetic, over many random lines.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>

#include "LineeCasuali.h"
#include "calcolo/CalcoloLinea.h"

namespace {

using Complesso = std::complex<double>;

// The distance is divided by the modulus of the whole expected value, so a real or imaginary part
// near zero is judged against the full magnitude and not its own. Atteso must not be zero.
double ScartoRelativo(Complesso Ottenuto, Complesso Atteso) {
    return std::abs(Ottenuto - Atteso) / std::abs(Atteso);
}

TEST(ConfrontoComplesso, AgreesWithTheTextbookFormula) {
    LineeCasuali Linee(20261222, {0.0, 500.0}, {-500.0, 500.0}, {10.0, 600.0}, {0.0, 3.0});
    // About 4.1e-10 above π. At the longest line here, 3 wavelengths, the angle 2·π·3 shifts by
    // only about 2.5e-9, far inside the tolerance below.
    const double PiPrimo = 3.141592654;
    const Complesso j(0.0, 1.0);

    for (int i = 0; i < 5000; ++i) {
        const calcolo::DatiLinea Dati = Linee.Prossima();
        const double Z0 = Letto(Dati.Z0);
        const Complesso ZL(Letto(Dati.ReZL), Letto(Dati.ImZL));
        const double t = std::tan(2.0 * PiPrimo * Letto(Dati.XL));
        const Complesso Z = Z0 * (ZL + j * Z0 * t) / (Z0 + j * ZL * t);

        std::int16_t Bandierina = 0;
        std::string Messaggio;
        const auto Esito =
            calcolo::CalcoloLinea(Dati, Bandierina, [&](const std::string& m) { Messaggio = m; });
        // An assertion, because the checks below dereference Esito; a refused line ends the test
        // here with its message.
        ASSERT_TRUE(Esito) << Messaggio;

        // Wide enough for results rounded to single precision, about 6e-8 relative.
        const double Tolleranza = 1e-5;
        const auto& R = *Esito;
        EXPECT_LT(ScartoRelativo({R.ReZ.Valore, R.ImZ.Valore}, Z), Tolleranza) << i;
        EXPECT_LT(ScartoRelativo({R.ReZn.Valore, R.ImZn.Valore}, Z / Z0), Tolleranza) << i;
        EXPECT_LT(ScartoRelativo({R.ReY.Valore, R.ImY.Valore}, 1.0 / Z), Tolleranza) << i;
        EXPECT_LT(ScartoRelativo({R.ReYn.Valore, R.ImYn.Valore}, Z0 / Z), Tolleranza) << i;
    }
}

}  // namespace
