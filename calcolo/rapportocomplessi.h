#pragma once

namespace calcolo {

// Reale + j·Immaginaria = (a + j·b) / (c + j·d), in double precision; the
// caller makes sure c and d are not both zero.
void rapportocomplessi(const double& a, const double& b, const double& c, const double& d,
                       double& Reale, double& Immaginaria);

}  // namespace calcolo
