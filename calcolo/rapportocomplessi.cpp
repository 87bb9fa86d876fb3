#include "rapportocomplessi.h"

#include <cmath>

namespace calcolo {

void rapportocomplessi(const double& a, const double& b, const double& c, const double& d,
                       double& Reale, double& Immaginaria) {
    // The denominator is evaluated afresh for each part, as squares.
    Reale = (a * c + b * d) / (std::pow(c, 2) + std::pow(d, 2));
    Immaginaria = (b * c - a * d) / (std::pow(c, 2) + std::pow(d, 2));
}

}  // namespace calcolo
