// The calculation behind "Calcola": four entry texts in, either a refusal
// (its message already shown) or the eight results of the line out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace calcolo {

// Shows one message and returns once the user has dismissed it. The caller
// supplies it: the window shows a box, a test records the text.
using MostraMessaggio = std::function<void(const std::string& Testo)>;

// The four entries exactly as typed, in entry order.
struct DatiLinea {
    std::u16string ReZL;  // ohm
    std::u16string ImZL;  // ohm
    std::u16string Z0;    // ohm
    std::u16string XL;    // x/λ, in wavelengths
};

// One of the four, as a member of DatiLinea.
using MembroDati = std::u16string DatiLinea::*;

struct Risultato {
    float Valore = 0.0F;
    std::string Testo;
};

// The numbers the calculation worked with: the load and the line as read,
// and the electrical distance βx = 2·π′·x/λ in radians, with the program's π′.
struct LineaLetta {
    double R = 0, X = 0, Z0 = 0;
    double bx = 0;
};

struct RisultatiLinea {
    Risultato ReZn, ImZn;  // Zn(x) = Z(x)/Z0
    Risultato ReZ, ImZ;    // Z(x), ohm
    Risultato ReY, ImY;    // Y(x) = 1/Z(x), siemens
    Risultato ReYn, ImYn;  // Yn(x) = Y(x)·Z0
    LineaLetta Linea;      // what they were worked out from
};

// One of the eight, as a member of RisultatiLinea.
using MembroRisultato = Risultato RisultatiLinea::*;

// Every result with its name, in the order above: what callers and tests go
// through rather than list the eight by hand.
struct CampoRisultato {
    MembroRisultato Campo;
    const char* Nome;
};
inline constexpr std::array<CampoRisultato, 8> CampiRisultato{{
    {&RisultatiLinea::ReZn, "ReZn"},
    {&RisultatiLinea::ImZn, "ImZn"},
    {&RisultatiLinea::ReZ, "ReZ"},
    {&RisultatiLinea::ImZ, "ImZ"},
    {&RisultatiLinea::ReY, "ReY"},
    {&RisultatiLinea::ImY, "ImY"},
    {&RisultatiLinea::ReYn, "ReYn"},
    {&RisultatiLinea::ImYn, "ImYn"},
}};

// How an entry must be written, in the words of the refusal of a malformed
// one: for whatever tells the user beforehand.
const std::string& RegolaNumeri();

// Empty when the entries were refused; the message has been shown then.
using EsitoCalcolo = std::optional<RisultatiLinea>;

// Bandierina is the caller's refusal flag, left by the entry checks as
// 0 (accepted) or 1 (refused). Separatore is the decimal separator of the
// result texts, the user's regional one; entries always take the point.
// Rifiutata, where given, is left naming the entry a refusal is about, for
// the window to put the user back there; none (nullptr) when accepted, or
// when the message is about the line as a whole.
EsitoCalcolo CalcoloLinea(const DatiLinea& Dati, std::int16_t& Bandierina,
                          const MostraMessaggio& Mostra, std::string_view Separatore = ".",
                          MembroDati* Rifiutata = nullptr);

// What an engineer reads next, as short Italian texts of one or more lines:
// each quantity on show in both forms, and beside the impedances the
// reflection coefficient at x and at the load, the standing-wave ratio ROS
// and the return loss, all four from the entries. Four significant digits, the
// user's decimal separator; a value with no number (an infinite ROS, say)
// is said in words.
struct LettureLinea {
    std::string Z, Y, Zn, Yn;
    // The main answer in one line, "Z(x) = 69,89 − j 55,67 Ω, ROS 2,618",
    // for telling a screen-reader user.
    std::string Sintesi;
};

// The readings of an accepted calculation, from what CalcoloLinea returned:
// its results and the numbers it worked with, so that Γ(x) is turned by the
// very distance the results were.
LettureLinea CalcolaLetture(const RisultatiLinea& Risultati, std::string_view Separatore = ".");

// The reading that belongs beside a result field: Z for Re Z and Im Z, and so on.
const std::string& LetturaDi(const LettureLinea& Letture, MembroRisultato Campo);

}  // namespace calcolo
