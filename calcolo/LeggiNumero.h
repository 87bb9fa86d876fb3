// Entry text to number, at the calculation's input edge.
#pragma once

#include <optional>
#include <string_view>

namespace calcolo {

// Reads the longest leading decimal number of an entry, always with the point
// as decimal separator; what follows it is ignored, and a leading part with no
// mantissa digit reads as 0. Magnitudes below the double range read as zero.
// Empty only when the number lies beyond the double range.
std::optional<double> LeggiNumero(std::u16string_view Testo);

}  // namespace calcolo
