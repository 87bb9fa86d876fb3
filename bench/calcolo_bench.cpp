// The calculation beside a floor: the same arithmetic on ready numbers and
// eight plain conversions to text, with no checks and no messages.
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

struct Numeri {
    double R, X, Z0, xl;
};

const std::array<Numeri, 8> MiscelaLetta{{
    {50, 0, 50, 0.3},
    {100, 50, 50, 0.125},
    {0, 0, 50, 2.25},
    {75.5, -12.25, 300, 0.17},
    {1e3, 2.5e2, 600, 0.4},
    {22, 0, 50, 0.25},
    {50, 0, 50, 0.3},
    {0, 0, 50, 0.75},
}};

void CalcoloLinea(benchmark::State& Stato) {
    std::size_t i = 0;
    std::size_t Messaggi = 0;
    const calcolo::MostraMessaggio Mostra = [&Messaggi](const std::string&) { ++Messaggi; };
    while (Stato.KeepRunning()) {
        std::int16_t Bandierina = 0;
        auto Esito = calcolo::CalcoloLinea(Miscela[i], Bandierina, Mostra, ",");
        benchmark::DoNotOptimize(Esito);
        i = (i + 1) % Miscela.size();
    }
    benchmark::DoNotOptimize(Messaggi);
}

void Pavimento(benchmark::State& Stato) {
    std::size_t i = 0;
    std::array<char, 32> Testo{};
    while (Stato.KeepRunning()) {
        const Numeri& N = MiscelaLetta[i];
        const double PiPrimo = 3.141592654;
        const double t = std::tan((2 * PiPrimo) * N.xl);
        const double rn = N.R / N.Z0;
        const double xn = N.X / N.Z0;
        const double a = rn, b = xn + t, c = 1 - xn * t, d = rn * t;
        const auto ReZn = static_cast<float>((a * c + b * d) / (c * c + d * d));
        const auto ImZn = static_cast<float>((b * c - a * d) / (c * c + d * d));
        const auto ReZ = static_cast<float>(ReZn * N.Z0);
        const auto ImZ = static_cast<float>(ImZn * N.Z0);
        const double m = double{ReZ} * ReZ + double{ImZ} * ImZ;
        const auto ReY = static_cast<float>(ReZ / m);
        const auto ImY = static_cast<float>(-ImZ / m);
        for (const float v : {ReZn, ImZn, ReZ, ImZ, ReY, ImY, static_cast<float>(ReY * N.Z0),
                              static_cast<float>(ImY * N.Z0)}) {
            auto Fine = std::to_chars(Testo.data(), Testo.data() + Testo.size(), v,
                                      std::chars_format::general, 7);
            benchmark::DoNotOptimize(Fine);
        }
        benchmark::ClobberMemory();
        i = (i + 1) % MiscelaLetta.size();
    }
}

}  // namespace

BENCHMARK(CalcoloLinea);
BENCHMARK(Pavimento);
BENCHMARK_MAIN();
