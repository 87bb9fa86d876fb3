// Result to text, at the calculation's output edge.
#pragma once

#include <string>
#include <string_view>

namespace calcolo {

// Writes a finite single value with seven significant digits: plain for
// decimal exponents -4 to 6, otherwise as 1.5E-06; -0 as 0; no grouping.
std::string ScriviNumero(float Valore, std::string_view Separatore);

}  // namespace calcolo
