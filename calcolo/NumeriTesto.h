// The two conversions at the edges of the calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calcolo {

// Reads the longest leading decimal number of an entry, always with the point
// as decimal separator; what follows it is ignored, and a leading part with no
// mantissa digit reads as 0. Magnitudes below the double range read as zero.
// Empty only when the number lies beyond the double range.
std::optional<double> LeggiNumero(std::u16string_view Testo);

// Writes a finite single value with seven significant digits: plain for
// decimal exponents -4 to 6, otherwise as 1.5E-06; -0 as 0; no grouping.
std::string ScriviNumero(float Valore, std::string_view Separatore);

}  // namespace calcolo
