#include "ControlloCasellaTesto.h"

#include <algorithm>

namespace calcolo {

namespace {

bool Ammesso(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' ||
           c == u'+';
}

}  // namespace

void ControlloCasellaTesto(const std::u16string& Q, const std::string& Frase,
                           const std::string& Frase1, std::int16_t& Bandierina,
                           const MostraMessaggio& Mostra) {
    Bandierina = 0;
    if (Q.empty()) {
        Mostra(Frase);
        Bandierina = 1;
        return;
    }
    // The bad characters themselves are never shown, so knowing that one
    // exists is enough.
    if (!std::ranges::all_of(Q, Ammesso)) {
        Mostra(Frase1);
        Bandierina = 1;
    }
}

}  // namespace calcolo
