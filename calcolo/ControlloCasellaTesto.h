#pragma once

#include <cstdint>
#include <string>

#include "calcolo/CalcoloLinea.h"

namespace calcolo {

// Refuses an empty entry (shows Frase) or one holding any character but
// digits, ".", "e", "E", "-" and "+" (shows Frase1). Only the characters are
// judged, not their arrangement. Bandierina ends as 0 or 1.
void ControlloCasellaTesto(const std::u16string& Q, const std::string& Frase,
                           const std::string& Frase1, std::int16_t& Bandierina,
                           const MostraMessaggio& Mostra);

}  // namespace calcolo
