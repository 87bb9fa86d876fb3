// The calculation beside a floor: reading the four entries with
// std::from_chars, the same arithmetic and eight plain conversions to text,
// with no checks and no messages.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "calcolo/CalcoloLinea.h"

namespace {

// A fixed mix of what users type: mostly good lines, some refusals.
const std::array<calcolo::DatiLinea, 8> Miscela{{
    {u"50", u"0", u"50", u"0.3"},
    {u"100", u"50", u"50", u"0.125"},
    {u"0", u"0", u"50", u"2.25"},
    {u"75.5", u"-12.25", u"300", u"1.7E-1"},
    {u"1E3", u"2.5E2", u"600", u"0.4"},
    {u"22", u"0", u"50", u"0.25"},
    {u"50 ohm", u"0", u"50", u"0.3"},  // refused: bad characters
    {u"0", u"0", u"50", u"0.75"},      // refused: quarter-wave short
}};

// The same entries as 8-bit text, for the floor's std::from_chars.
using Voci = std::array<std::string, 4>;
// The conversion from char16_t to char narrows each unit, so it loses nothing only while Miscela
// holds plain ASCII.
std::array<Voci, 8> MiscelaAscii() {
    std::array<Voci, 8> Tutte;
    for (std::size_t i = 0; i < Miscela.size(); ++i) {
        const calcolo::DatiLinea& D = Miscela[i];
        std::size_t k = 0;
        // This order fixes the indices Pavimento reads: 0 and 1 the load, 2 Z0, 3 the length.
        for (const std::u16string* T : {&D.ReZL, &D.ImZL, &D.Z0, &D.XL}) {
            Tutte[i][k++] = std::string(T->begin(), T->end());
        }
    }
    return Tutte;
}

// Parsing stops at the first character that doesn't fit, so "50 ohm" gives 50; text with no
// leading number leaves v at 0.
double Leggi(const std::string& T) {
    double v = 0;
    std::from_chars(T.data(), T.data() + T.size(), v);
    return v;
}

void CalcoloLinea(benchmark::State& Stato) {
    std::size_t i = 0;
    std::size_t Messaggi = 0;
    // Counts refusals instead of showing them, so the callback costs almost nothing: two calls for
    // each full pass over Miscela.
    const calcolo::MostraMessaggio Mostra = [&Messaggi](const std::string&) { ++Messaggi; };
    while (Stato.KeepRunning()) {
        std::int16_t Bandierina = 0;
        auto Esito = calcolo::CalcoloLinea(Miscela[i], Bandierina, Mostra, ",");
        benchmark::DoNotOptimize(Esito);
        i = (i + 1) % Miscela.size();
    }
    benchmark::DoNotOptimize(Messaggi);
}

// All eight entries run the full arithmetic here, including the two that CalcoloLinea refuses
// early. The text is converted before the loop, so that work is not timed.
void Pavimento(benchmark::State& Stato) {
    const std::array<Voci, 8> Ascii = MiscelaAscii();
    std::size_t i = 0;
    std::array<char, 32> Testo{};
    while (Stato.KeepRunning()) {
        struct {
            double R, X, Z0, xl;
        } const N{Leggi(Ascii[i][0]), Leggi(Ascii[i][1]), Leggi(Ascii[i][2]), Leggi(Ascii[i][3])};
        const double PiPrimo = 3.141592654;
        const double t = std::tan((2 * PiPrimo) * N.xl);
        const double rn = N.R / N.Z0;
        const double xn = N.X / N.Z0;
        // With the first entry, 50 + j0 on 50 at 0.3, a = c = 1 and b = d = t, so Zn is 1 + j0 and
        // ReY is 50 / 2500 = 0.02.
        const double a = rn, b = xn + t, c = 1 - xn * t, d = rn * t;
        const auto ReZn = static_cast<float>((a * c + b * d) / (c * c + d * d));
        const auto ImZn = static_cast<float>((b * c - a * d) / (c * c + d * d));
        const auto ReZ = static_cast<float>(ReZn * N.Z0);
        const auto ImZ = static_cast<float>(ImZn * N.Z0);
        // Widened before multiplying: the square of a float is exact in double.
        const double m = double{ReZ} * ReZ + double{ImZ} * ImZ;
        const auto ReY = static_cast<float>(ReZ / m);
        const auto ImY = static_cast<float>(-ImZ / m);
        for (const float v : {ReZn, ImZn, ReZ, ImZ, ReY, ImY, static_cast<float>(ReY * N.Z0),
                              static_cast<float>(ImY * N.Z0)}) {
            auto Fine = std::to_chars(Testo.data(), Testo.data() + Testo.size(), v,
                                      std::chars_format::general, 7);
            benchmark::DoNotOptimize(Fine);
        }
        // Makes the digits written to Testo count as used, so the conversions can't be dropped.
        benchmark::ClobberMemory();
        i = (i + 1) % Ascii.size();
    }
}

}  // namespace

// One iteration is one entry in both benchmarks, so their times compare directly.
BENCHMARK(CalcoloLinea);
BENCHMARK(Pavimento);
BENCHMARK_MAIN();
